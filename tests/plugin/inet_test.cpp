// Winsock first: it must come before the Windows header that inet.h brings.
#include <winsock2.h>

#include "classlib/inet.h"
#include "classlib/win_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A session given no agent sends the application's name.
CWinApp application("inet-test-agent");

// An unset variable gives port 0.
INTERNET_PORT ServerPort()
{
    const char* port = std::getenv("QUILLON_TEST_PORT");
    return static_cast<INTERNET_PORT>(port ? std::atoi(port) : 0);
}

// The library's exceptions are released through their own Delete, not the delete operator, so the
// smart pointer needs this deleter.
struct ExceptionDeleter {
    void operator()(CInternetException* e) const { e->Delete(); }
};
using CaughtException = std::unique_ptr<CInternetException, ExceptionDeleter>;

// One GET through the three classes, the way the plug-in makes it.
class Exchange {
public:
    // The members are built in the order of their declaration, each from the one before: session,
    // connection, file. They are destroyed in reverse, so a file never outlives its connection,
    // nor a connection its session. Nothing is sent yet; the caller must call SendRequest on the
    // file. Redirects are not followed, which lets a test see a 301 or 302 itself.
    explicit Exchange(const char* object, INTERNET_PORT port = ServerPort())
        : m_session(nullptr, 1, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, INTERNET_FLAG_DONT_CACHE),
          m_connection(m_session.GetHttpConnection("127.0.0.1", 0, port)),
          m_file(m_connection->OpenRequest("GET", object, nullptr, 1, nullptr, nullptr,
                                           INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                               INTERNET_FLAG_NO_AUTO_REDIRECT))
    {
    }

    CHttpFile& File() { return *m_file; }

    // The preset is what the caller gets back if the header is absent, since value is then left as
    // it was.
    DWORD Query(DWORD level, DWORD preset)
    {
        DWORD value = preset;
        m_file->QueryInfo(level | HTTP_QUERY_FLAG_NUMBER, value);
        return value;
    }

    // Reads until a read gives 0 bytes. That final 0 is recorded in reads too, so an empty body
    // yields one entry.
    std::string ReadAll(std::vector<UINT>* reads = nullptr)
    {
        std::string body;
        std::vector<char> chunk(65536);
        for (;;) {
            const UINT n = m_file->Read(chunk.data(), static_cast<UINT>(chunk.size()));
            if (reads) reads->push_back(n);
            body.append(chunk.data(), n);
            if (n == 0) return body;
        }
    }

private:
    CInternetSession m_session;
    std::unique_ptr<CHttpConnection> m_connection;
    std::unique_ptr<CHttpFile> m_file;
};

// The period 251 does not divide the 65536-byte read size: the second chunk starts with 65536 %
// 251 = 25, not 0. A chunk that is lost, repeated or swapped therefore changes the comparison.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

TEST(HttpQuery, StatusCodeIsReadAsNumber)
{
    for (const DWORD status : {200u, 301u, 302u, 404u}) {
        // The preset 666 is none of the statuses asked for, so a query that left the value alone
        // would fail the test.
        Exchange get(("/script?status=" + std::to_string(status)).c_str());
        get.File().SendRequest();
        EXPECT_EQ(get.Query(HTTP_QUERY_STATUS_CODE, 666), status);
    }
}

TEST(HttpQuery, ContentLengthKeepsThePresetWhenAbsent)
{
    struct Case {
        const char* object;
        DWORD preset;
        DWORD expected;
    };
    // The second and third cases differ only in the preset, which shows that 0 is not written for
    // a missing header. In the fourth a real length of 0 replaces the preset, and the last shows
    // that the header's figure is reported, not the size of the body.
    const Case cases[] = {
        {"/script?size=1234", 0, 1234},
        {"/script?size=1234&length=none", 0, 0},
        {"/script?size=1234&length=none", 777, 777},
        {"/script?size=0", 777, 0},
        {"/script?size=10&length=99999", 0, 99999},
    };
    for (const Case& c : cases) {
        Exchange get(c.object);
        get.File().SendRequest();
        EXPECT_EQ(get.Query(HTTP_QUERY_CONTENT_LENGTH, c.preset), c.expected) << c.object;
    }
}

TEST(HttpRead, FillsTheBufferUntilTheBodyEnds)
{
    // A slow body arrives in small pieces; every read but the last still fills the buffer.
    for (const char* object : {"/script?size=200000&delay=0.005", "/script?size=200000&length=none&delay=0.005"}) {
        Exchange get(object);
        get.File().SendRequest();
        std::vector<UINT> reads;
        EXPECT_EQ(get.ReadAll(&reads), Pattern(200000)) << object;
        // 3 * 65536 = 196608, which leaves 3392 of the 200000 bytes for the fourth read; the fifth
        // finds the end.
        EXPECT_EQ(reads, (std::vector<UINT>{65536, 65536, 65536, 3392, 0})) << object;
    }
}

TEST(HttpRead, BodyClosedEarlyEndsWithAShortRead)
{
    Exchange get("/script?size=200000&close_after=70000");
    get.File().SendRequest();
    std::vector<UINT> reads;
    EXPECT_EQ(get.ReadAll(&reads), Pattern(70000));
    // 70000 - 65536 = 4464. The missing 130000 bytes raise no exception here, so a caller notices
    // them only by comparing the total with the announced length.
    EXPECT_EQ(reads, (std::vector<UINT>{65536, 4464, 0}));
}

TEST(HttpRequest, SendsHttp10WithTheApplicationNameAsAgent)
{
    Exchange get("/script?echo=1");
    get.File().SendRequest();
    const std::string head = get.ReadAll();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(head.rfind("GET /script?echo=1 HTTP/1.0\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("\r\nUser-Agent: inet-test-agent\r\n"), std::string::npos) << head;
}

// A loopback port that refuses connections: bound, never listening.
class RefusingPort {
public:
    RefusingPort()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in address is still 0, which asks the system for a free one; getsockname then
        // tells which it chose. The socket stays open for the object's lifetime so that no other
        // program can take the port.
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int size = sizeof address;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~RefusingPort()
    {
        closesocket(m_socket);
        WSACleanup();
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    INTERNET_PORT Port() const { return m_port; }

private:
    SOCKET m_socket = INVALID_SOCKET;
    INTERNET_PORT m_port = 0;
};

TEST(HttpRequest, RefusedConnectionThrowsAnInternetException)
{
    RefusingPort refusing;
    // A failed bind would leave the port 0, and the test would then prove nothing about refusal.
    ASSERT_NE(refusing.Port(), 0);
    CaughtException caught;
    try {
        // Both the constructor and SendRequest stand inside the try block, so it does not matter
        // which of them throws.
        Exchange get("/files.txt", refusing.Port());
        get.File().SendRequest();
    } catch (CInternetException* e) {
        // The exception arrives as a pointer the catcher owns; handing it to caught frees it even
        // if a later assertion leaves the test.
        caught.reset(e);
    }
    ASSERT_TRUE(caught);
    EXPECT_NE(caught->m_dwError, 0u);
}

}  // namespace
