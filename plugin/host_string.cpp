/*
 * Moves a host string between owners by nulling the source, so that one owner remains to call
 * OVFree.
 */
#include "host_string.h"

#include <utility>

#include "host_api.h"

HostString::~HostString()
{
    reset();
}

HostString::HostString(HostString&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}

HostString& HostString::operator=(HostString&& other) noexcept
{
    // Without this test a self-move would free the string and leave null.
    if (this != &other) {
        reset();
        m_text = std::exchange(other.m_text, nullptr);
    }
    return *this;
}

void HostString::reset()
{
    if (m_text != nullptr)
        OVFree(std::exchange(m_text, nullptr));
}
