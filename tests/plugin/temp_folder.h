// A fresh folder under the temporary folder, removed with its files when released.
#pragma once
#include <windows.h>

#include <string>

// Reserves a unique name under the temporary folder on construction and keeps it in m_path until
// the destructor clears the folder away.
class TempFolder {
public:
    TempFolder()
    {
        char base[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, base);
        char name[MAX_PATH] = {};
        GetTempFileNameA(base, "qlt", 0, name);
        // With a unique number of 0, GetTempFileNameA creates an empty file under the name, which
        // must go before a folder can take it.
        DeleteFileA(name);
        CreateDirectoryA(name, nullptr);
        m_path = name;
    }
    ~TempFolder()
    {
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA((m_path + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                DeleteFileA((m_path + "\\" + found.cFileName).c_str());
            } while (FindNextFileA(search, &found));
            // The search goes first, as its open handle would hold the folder.
            FindClose(search);
        }
        RemoveDirectoryA(m_path.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
