// Row addressing with row steps in bytes.
#pragma once

#include <cstddef>
#include <type_traits>

namespace kit {

template <typename T>
T* row(T* origin, int step, int y)
{
    using byte = std::conditional_t<std::is_const_v<T>, const unsigned char, unsigned char>;
    return reinterpret_cast<T*>(reinterpret_cast<byte*>(origin) + std::ptrdiff_t{step} * y);
}

}  // namespace kit
