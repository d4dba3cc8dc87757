#include "download.h"

#include <io.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "classlib/inet.h"
#include "host_api.h"
#include "host_string.h"
#include "local_file.h"
#include "url_split.h"

namespace {

constexpr UINT kChunkSize = 65536;
constexpr DWORD kFailed = 0xFFFFFFFF;  // -1 as the result
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT;
// The status before it is read: no HTTP status at all (they run from 100 to 599), so a
// response whose status cannot be read never passes for 200.
constexpr DWORD kStatusUnread = 666;

// A device or pipe that a name happens to open must never stand in for a package file.
bool IsDiskFile(std::FILE* file)
{
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) == FILE_TYPE_DISK;
}

// Copies the body into the file chunk by chunk; gives the byte count or kFailed.
DWORD CopyBody(CHttpFile& request, std::FILE* file, DWORD contentLength, FileProgress* progress)
{
    std::vector<char> chunk(kChunkSize);
    DWORD total = 0;
    for (;;) {
        if (contentLength != 0 && total >= contentLength) return contentLength;
        const UINT n = request.Read(chunk.data(), kChunkSize);
        total += n;
        if (std::fwrite(chunk.data(), 1, n, file) < n) return kFailed;
        if (progress) {
            if (progress->IsCancelled()) return kFailed;
            if (contentLength != 0)
                progress->SetFileProgress(static_cast<int>(std::uint64_t{total} * 100 / contentLength));
        }
        if (n < kChunkSize) {
            // A body that ends before its announced length is incomplete.
            return contentLength != 0 && total < contentLength ? kFailed : total;
        }
    }
}

// The GET and the transfer; every internet object and the file are released on return.
DWORD Fetch(const UrlTarget& target, const CString& localPath, FileProgress* progress)
{
    CInternetSession session(nullptr, 1, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, INTERNET_FLAG_DONT_CACHE);
    const std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(target.host, 0, target.port));
    const std::unique_ptr<CHttpFile> request(connection->OpenRequest(
        "GET", target.path, nullptr, 1, nullptr, nullptr, kRequestFlags | (target.secure ? INTERNET_FLAG_SECURE : 0)));
    request->SendRequest();

    DWORD contentLength = 0;
    request->QueryInfo(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, contentLength);
    DWORD status = kStatusUnread;
    request->QueryInfo(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, status);
    if (status != 200) return kFailed;

    LocalFile file(std::fopen(localPath, "wb"));
    if (!file || !IsDiskFile(file.get())) return kFailed;
    const DWORD result = CopyBody(*request, file.get(), contentLength, progress);
    // Data still buffered at the close must reach the disk too.
    return std::fclose(file.release()) == 0 ? result : kFailed;
}

}  // namespace

int DownloadPackageFile(const CString& urlPath, const CString& localDir, const char* fileName, FileProgress* progress)
{
    const CString name(fileName);
    const CString serverName = urlPath + name;
    const CString localPath = localDir + name;
    // Declared first, so the string goes back to the host after every internet object.
    const HostString server(OVGetCurrentServer());
    if (!server.get()) return -1;
    CString url;
    url.Format("%s%s", server.get(), static_cast<const char*>(serverName));
    const std::optional<UrlTarget> target = SplitUrl(url);
    if (!target) return -1;
    try {
        return static_cast<int>(Fetch(*target, localPath, progress));
    } catch (CInternetException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return -1;
}
