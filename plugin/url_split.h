// Splitting a package file's URL into what the request needs.
#pragma once
#include <windows.h>
#include <wininet.h>

#include <optional>

#include "classlib/string.h"

struct UrlTarget {
    CString host;
    CString path;
    INTERNET_PORT port = 0;  // the explicit port, else the scheme's default
    bool secure = false;     // https: the request goes over TLS
};

// Nothing when the text is no absolute URL. The URL is neither decoded nor escaped.
std::optional<UrlTarget> SplitUrl(const CString& url);
