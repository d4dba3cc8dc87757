#include "folder_tree.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A fresh folder under the temporary folder, removed again after each test.
class FolderTreeTest : public testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        static int serial = 0;
        m_root = std::string(temp) + "folder_tree_" + std::to_string(GetCurrentProcessId()) + "_" +
                 std::to_string(GetTickCount64()) + "_" + std::to_string(++serial);
        ASSERT_TRUE(CreateDirectoryA(m_root.c_str(), nullptr));
    }

    void TearDown() override { RemoveScratch(); }

    std::string Path(const std::string& relative) const { return m_root + "\\" + relative; }

    // Names ending in a backslash are folders, the others files.
    void Make(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries) {
            if (entry.back() == '\\') {
                ASSERT_TRUE(CreateDirectoryA(Path(entry).c_str(), nullptr)) << entry;
            } else {
                const HANDLE file = CreateFileA(Path(entry).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr);
                ASSERT_NE(file, INVALID_HANDLE_VALUE) << entry;
                CloseHandle(file);
            }
        }
    }

    void MakeReadOnly(const std::string& file)
    {
        ASSERT_TRUE(SetFileAttributesA(Path(file).c_str(), FILE_ATTRIBUTE_READONLY));
        m_readOnly.push_back(file);
    }

    bool Exists(const std::string& relative) const { return PathExists(Path(relative)); }
    bool RootExists() const { return PathExists(m_root); }

    // The names of a folder in the order the enumeration gives them.
    std::vector<std::string> Listing(const std::string& folder) const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA entry;
        const HANDLE find = FindFirstFileA(Path(folder + "\\*.*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            const std::string name = entry.cFileName;
            if (name != "." && name != "..") names.push_back(name);
        } while (FindNextFileA(find, &entry));
        FindClose(find);
        return names;
    }

    // A symbolic link to a folder. Wine offers no link creation of its own, so the
    // link is made on the host side of its file system.
    static void MakeFolderLink(const std::string& link, const std::string& target)
    {
        if (!OnWine()) {
            ASSERT_TRUE(CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY));
            return;
        }
        RunOnHost("/bin/ln -s " + HostPath(target) + " " + HostPath(link), [&] { return PathExists(link); });
        const DWORD attributes = GetFileAttributesA(link.c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
        ASSERT_NE(attributes & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    }

private:
    using UnixName = char*(CDECL*)(const WCHAR*);

    static UnixName WineUnixName()
    {
        return reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    }
    static bool OnWine() { return WineUnixName() != nullptr; }

    // The host's name of a path, quoted for its command line.
    static std::string HostPath(const std::string& path)
    {
        const std::wstring wide(path.begin(), path.end());
        char* name = WineUnixName()(wide.c_str());
        const std::string quoted = "\"" + std::string(name ? name : "") + "\"";
        HeapFree(GetProcessHeap(), 0, name);
        return quoted;
    }

    // Wine does not let a Windows process wait for a host process, so the caller says
    // what shows that the command has done its work.
    template <typename Done>
    static void RunOnHost(std::string command, Done done)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        for (int i = 0; i < 1000 && !done(); ++i) Sleep(10);
    }

    // Links left behind under Wine go on the host side.
    void RemoveScratch()
    {
        for (const std::string& file : m_readOnly) SetFileAttributesA(Path(file).c_str(), FILE_ATTRIBUTE_NORMAL);
        if (OnWine()) {
            RunOnHost("/bin/rm -rf " + HostPath(m_root) + " " + HostPath(m_root + "_outside"),
                      [&] { return !PathExists(m_root) && !PathExists(m_root + "_outside"); });
        } else {
            DeleteFolderTree(m_root.c_str());
            DeleteFolderTree((m_root + "_outside").c_str());
        }
    }

protected:
    std::string m_root;

private:
    std::vector<std::string> m_readOnly;
};

TEST_F(FolderTreeTest, RemovesANestedTreeWithOrWithoutTrailingBackslash)
{
    for (const char* suffix : {"", "\\"}) {
        Make({"a\\", "a\\one", "a\\b\\", "a\\b\\two.txt", "a\\b\\c\\", "a\\b\\c\\three", "top",
              // Only "." and ".." are skipped; other dotted names are ordinary entries.
              "..dots\\", "..dots\\in.side", ".x\\", "a..b", "...c"});
        EXPECT_TRUE(DeleteFolderTree((m_root + suffix).c_str())) << suffix;
        EXPECT_FALSE(RootExists()) << suffix;
        ASSERT_TRUE(CreateDirectoryA(m_root.c_str(), nullptr));
    }
}

TEST_F(FolderTreeTest, RemovesAnEmptyFolder)
{
    EXPECT_TRUE(DeleteFolderTree(m_root.c_str()));
    EXPECT_FALSE(RootExists());
}

TEST_F(FolderTreeTest, MissingFolderOrFileGivesFalseAndChangesNothing)
{
    Make({"file"});
    EXPECT_FALSE(DeleteFolderTree(Path("missing").c_str()));
    EXPECT_FALSE(DeleteFolderTree(Path("missing\\").c_str()));
    EXPECT_FALSE(Exists("missing"));
    EXPECT_FALSE(DeleteFolderTree(Path("file").c_str()));
    EXPECT_TRUE(Exists("file"));
}

TEST_F(FolderTreeTest, ReadOnlyFileStopsTheDeletionWhereItStands)
{
    Make({"sub\\", "sub\\f1", "sub\\f2", "sub\\f3", "sub\\f4", "sub\\f5"});
    const std::vector<std::string> order = Listing("sub");
    ASSERT_EQ(order.size(), 5u);
    MakeReadOnly("sub\\" + order[2]);

    EXPECT_FALSE(DeleteFolderTree(m_root.c_str()));
    EXPECT_TRUE(RootExists());
    EXPECT_FALSE(Exists("sub\\" + order[0]));
    EXPECT_FALSE(Exists("sub\\" + order[1]));
    for (size_t i = 2; i < order.size(); ++i) EXPECT_TRUE(Exists("sub\\" + order[i])) << order[i];
}

TEST_F(FolderTreeTest, FolderLinksAreRemovedWithoutEnteringThem)
{
    const std::string outside = m_root + "_outside";
    ASSERT_TRUE(CreateDirectoryA(outside.c_str(), nullptr));
    const std::string kept = outside + "\\kept";
    const HANDLE file = CreateFileA(kept.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    // A link inside the tree, and a link given as the tree itself.
    Make({"sub\\"});
    ASSERT_NO_FATAL_FAILURE(MakeFolderLink(Path("sub\\link"), outside));
    ASSERT_NO_FATAL_FAILURE(MakeFolderLink(Path("given"), outside));

    // Wine cannot remove a host link through the Windows calls (the removal reaches the
    // target, which is not empty); the result must then say so, and nothing is entered.
    const bool givenRemoved = DeleteFolderTree(Path("given").c_str());
    EXPECT_EQ(givenRemoved, !Exists("given"));
    const bool treeRemoved = DeleteFolderTree(m_root.c_str());
    EXPECT_EQ(treeRemoved, !RootExists());
    EXPECT_NE(GetFileAttributesA(kept.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
