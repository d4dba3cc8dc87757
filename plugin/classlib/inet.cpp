/*
 * Wraps WinINet session, connection and request handles in owning objects. A session makes
 * connections and a connection makes requests; on a request, SendRequest comes first, then
 * QueryInfo and Read. Failing to open, send or read throws, while QueryInfo returns FALSE.
 * Connections and requests are returned as new objects that the caller must delete.
 */
#include "classlib/inet.h"

#include "classlib/win_app.h"

namespace {

// The agent a session sends when it is given none.
const char* ApplicationName()
{
    const CWinApp* const app = AfxGetApp();
    return app && app->m_pszAppName ? app->m_pszAppName : "";
}

[[noreturn]] void ThrowLastError(DWORD_PTR context) { throw new CInternetException(GetLastError(), context); }

// Takes the handle by reference and clears it, so an explicit Close followed by the destructor
// closes it once.
void CloseHandleOnce(HINTERNET& handle)
{
    if (handle) {
        InternetCloseHandle(handle);
        handle = nullptr;
    }
}

}  // namespace

CInternetSession::CInternetSession(const char* agent, DWORD_PTR context, DWORD accessType, const char* proxyName,
                                   const char* proxyBypass, DWORD flags)
    : m_dwContext(context)
{
    m_hSession = InternetOpenA(agent ? agent : ApplicationName(), accessType, proxyName, proxyBypass, flags);
    // The destructor does not run when a constructor throws, but here there is no handle to close.
    if (!m_hSession) ThrowLastError(m_dwContext);
}

// A virtual call in a destructor resolves to this class's own Close; a derived override is not
// reached.
CInternetSession::~CInternetSession() { Close(); }

void CInternetSession::Close() { CloseHandleOnce(m_hSession); }

CHttpConnection* CInternetSession::GetHttpConnection(const char* server, DWORD flags, INTERNET_PORT port,
                                                     const char* userName, const char* password)
{
    return new CHttpConnection(m_hSession, server, port, userName, password, m_dwContext, flags);
}

CHttpConnection::CHttpConnection(HINTERNET session, const char* server, INTERNET_PORT port, const char* userName,
                                 const char* password, DWORD_PTR context, DWORD flags)
    : m_dwContext(context)
{
    m_hConnection = InternetConnectA(session, server, port, userName, password, INTERNET_SERVICE_HTTP, flags, context);
    if (!m_hConnection) ThrowLastError(m_dwContext);
}

CHttpConnection::~CHttpConnection() { Close(); }

void CHttpConnection::Close() { CloseHandleOnce(m_hConnection); }

CHttpFile* CHttpConnection::OpenRequest(const char* verb, const char* objectName, const char* referer,
                                        DWORD_PTR context, const char** acceptTypes, const char* version,
                                        DWORD flags)
{
    HINTERNET request = HttpOpenRequestA(m_hConnection, verb, objectName, version ? version : "HTTP/1.0", referer,
                                         acceptTypes, flags, context);
    if (!request) ThrowLastError(context);
    return new CHttpFile(request, context);
}

CInternetFile::~CInternetFile() { CloseHandleOnce(m_hFile); }

void CInternetFile::Close() { CloseHandleOnce(m_hFile); }

UINT CInternetFile::Read(void* buffer, UINT count)
{
    // A single WinINet read may return less than is already on its way; keep reading
    // until the buffer is full or the body has ended.
    UINT filled = 0;
    // Each pass asks only for the space left: with count 1000 and a first read of 600, the next
    // call writes at offset 600 and asks for 400.
    while (filled < count) {
        DWORD got = 0;
        if (!InternetReadFile(m_hFile, static_cast<char*>(buffer) + filled, count - filled, &got))
            ThrowLastError(m_dwContext);
        // A successful read of zero bytes is how WinINet marks the end of the body, so this yields
        // a short count, not an error.
        if (got == 0) break;
        filled += got;
    }
    return filled;
}

BOOL CHttpFile::SendRequest(const char* headers, DWORD headersLength, void* optional, DWORD optionalLength)
{
    // Failure leaves by exception, so a caller that gets a return value gets TRUE.
    if (!HttpSendRequestA(m_hFile, headers, headersLength, optional, optionalLength)) ThrowLastError(m_dwContext);
    return TRUE;
}

BOOL CHttpFile::QueryInfo(DWORD infoLevel, DWORD& result, DWORD* index) const
{
    DWORD value = 0;
    DWORD size = sizeof value;
    // The number flag makes WinINet convert the field to a binary DWORD, which is why the buffer
    // is four bytes and not text.
    if (!HttpQueryInfoA(m_hFile, infoLevel | HTTP_QUERY_FLAG_NUMBER, &value, &size, index)) return FALSE;
    result = value;
    return TRUE;
}
