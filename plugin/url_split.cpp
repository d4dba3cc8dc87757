#include "url_split.h"

std::optional<UrlTarget> SplitUrl(const CString& url)
{
    // Length 1 with a null pointer: the splitter points the part into the URL itself.
    URL_COMPONENTSA parts = {};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = 1;
    parts.dwUrlPathLength = 1;
    if (!InternetCrackUrlA(url, static_cast<DWORD>(url.GetLength()), 0, &parts)) return std::nullopt;
    UrlTarget target;
    target.host = CString(parts.lpszHostName, static_cast<int>(parts.dwHostNameLength));
    target.path = CString(parts.lpszUrlPath, static_cast<int>(parts.dwUrlPathLength));
    target.port = parts.nPort;
    target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return target;
}
