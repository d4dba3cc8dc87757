#pragma once

#include <windows.h>
#include <wininet.h>

// The class library's internet classes over WinINet. Failures are thrown as
// CInternetException objects by pointer; the catcher calls Delete().

class CInternetException {
public:
    CInternetException(DWORD error, DWORD_PTR context) : m_dwError(error), m_dwContext(context) {}
    virtual ~CInternetException() = default;
    CInternetException(const CInternetException&) = delete;
    CInternetException& operator=(const CInternetException&) = delete;

    void Delete() { delete this; }

    const DWORD m_dwError;
    const DWORD_PTR m_dwContext;
};

class CHttpConnection;
class CHttpFile;

class CInternetSession {
public:
    // A null agent sends the module's application name.
    explicit CInternetSession(const char* agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG, const char* proxyName = nullptr,
                              const char* proxyBypass = nullptr, DWORD flags = 0);
    virtual ~CInternetSession();
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    CHttpConnection* GetHttpConnection(const char* server, DWORD flags = 0,
                                       INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER,
                                       const char* userName = nullptr, const char* password = nullptr);
    virtual void Close();

private:
    HINTERNET m_hSession = nullptr;
    const DWORD_PTR m_dwContext;
};

class CHttpConnection {
public:
    virtual ~CHttpConnection();
    CHttpConnection(const CHttpConnection&) = delete;
    CHttpConnection& operator=(const CHttpConnection&) = delete;

    // A null version asks for HTTP/1.0.
    CHttpFile* OpenRequest(const char* verb, const char* objectName, const char* referer = nullptr,
                           DWORD_PTR context = 1, const char** acceptTypes = nullptr, const char* version = nullptr,
                           DWORD flags = INTERNET_FLAG_EXISTING_CONNECT);
    virtual void Close();

private:
    friend class CInternetSession;
    CHttpConnection(HINTERNET session, const char* server, INTERNET_PORT port, const char* userName,
                    const char* password, DWORD_PTR context, DWORD flags);

    HINTERNET m_hConnection = nullptr;
    const DWORD_PTR m_dwContext;
};

class CInternetFile {
public:
    virtual ~CInternetFile();
    CInternetFile(const CInternetFile&) = delete;
    CInternetFile& operator=(const CInternetFile&) = delete;

    // Fills the buffer unless the body ends first: fewer bytes than asked mean the end.
    UINT Read(void* buffer, UINT count);
    virtual void Close();

protected:
    CInternetFile(HINTERNET file, DWORD_PTR context) : m_hFile(file), m_dwContext(context) {}

    HINTERNET m_hFile = nullptr;
    const DWORD_PTR m_dwContext;
};

class CHttpFile : public CInternetFile {
public:
    BOOL SendRequest(const char* headers = nullptr, DWORD headersLength = 0, void* optional = nullptr,
                     DWORD optionalLength = 0);
    // The field as a number; result is left unchanged when the response has no such field.
    BOOL QueryInfo(DWORD infoLevel, DWORD& result, DWORD* index = nullptr) const;

private:
    friend class CHttpConnection;
    CHttpFile(HINTERNET file, DWORD_PTR context) : CInternetFile(file, context) {}
};
