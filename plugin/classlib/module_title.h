// The name that a module gives its application: its title string, else its file name.
#pragma once
#include <windows.h>

#include <string>

// The string resource that holds a module's application title.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

// The final part of a path without its extension: "C:\a\b.c.dll" gives "b.c".
std::string FileTitle(const std::string& path);

// The module's title string where it has one, otherwise the title of its file as the
// file is named now.
std::string ModuleTitle(HMODULE module);
