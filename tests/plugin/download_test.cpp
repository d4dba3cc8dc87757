// The download of one file on its own, with a recording stand-in for the dialog, against
// the scripted server. The server string carries the script; the package path and the file
// name ride behind it in the query.
#include "download.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host_api.h"
#include "temp_folder.h"

namespace {

std::string g_server;  // what the host hands out

constexpr char kUrlPath[] = "/download/plugins/quillon/";
constexpr char kName[] = "words.dic";

class RecordingProgress final : public FileProgress {
public:
    explicit RecordingProgress(int cancelAt = 0) : m_cancelAt(cancelAt) {}

    void SetFileProgress(int percent) override { bars.push_back(percent); }
    // Cancel is pressed before the cancelAt-th question (from 1) and stays pressed.
    bool IsCancelled() override { return m_cancelAt != 0 && ++m_questions >= m_cancelAt; }

    std::vector<int> bars;

private:
    int m_cancelAt;
    int m_questions = 0;
};

std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::string Contents(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[65536];
        for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, n);
        std::fclose(file);
    }
    return bytes;
}

int Download(const std::string& script, const std::string& folder, const char* name, FileProgress* progress)
{
    const char* port = std::getenv("QUILLON_TEST_PORT");
    g_server = std::string("http://127.0.0.1:") + (port ? port : "0") + "/script?" + script + "&file=";
    return DownloadPackageFile(kUrlPath, (folder + "\\").c_str(), name, progress);
}

TEST(Download, TheFileBarFollowsTheAnnouncedLength)
{
    struct Case {
        const char* script;
        int result;
        std::vector<int> bars;
    };
    const Case cases[] = {
        {"size=200000", 200000, {32, 65, 98, 100}},
        {"size=200000&length=none", 200000, {}},
        {"size=131072", 131072, {50, 100}},
        {"size=65536", 65536, {100}},
        {"size=65536&length=none", 65536, {}},
        {"size=0", 0, {}},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        RecordingProgress progress;
        EXPECT_EQ(Download(c.script, folder.path(), kName, &progress), c.result) << c.script;
        EXPECT_EQ(progress.bars, c.bars) << c.script;
        EXPECT_EQ(Contents(folder.path() + "\\" + kName), Pattern(static_cast<size_t>(c.result))) << c.script;
    }
}

TEST(Download, CancelAfterTheLastChunkStillFails)
{
    const TempFolder folder;
    RecordingProgress progress(4);
    EXPECT_EQ(Download("size=200000", folder.path(), kName, &progress), -1);
    EXPECT_EQ(progress.bars, (std::vector<int>{32, 65, 98}));
    // Every chunk read was written before the cancel was seen.
    EXPECT_EQ(Contents(folder.path() + "\\" + kName), Pattern(200000));
}

TEST(Download, WithoutProgressTheTransferRunsToItsEnd)
{
    const TempFolder folder;
    EXPECT_EQ(Download("size=200000", folder.path(), kName, nullptr), 200000);
    EXPECT_EQ(Contents(folder.path() + "\\" + kName), Pattern(200000));
}

TEST(Download, ALocalNameThatOpensADeviceFails)
{
    const TempFolder folder;
    EXPECT_EQ(Download("size=1000", folder.path(), "NUL", nullptr), -1);
}

}  // namespace

extern "C" char* __cdecl OVGetCurrentServer()
{
    char* const copy = static_cast<char*>(std::malloc(g_server.size() + 1));
    if (copy) std::memcpy(copy, g_server.c_str(), g_server.size() + 1);
    return copy;
}

extern "C" void __cdecl OVFree(void* block) { std::free(block); }
