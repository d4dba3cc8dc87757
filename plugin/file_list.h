// The package's file list "files.txt": one file name per line, lines ended by LF, CR LF
// or CR, the last line break optional.
#pragma once
#include <vector>

#include "classlib/string.h"

// 1 + the number of lines, a line ended by LF or by the end of the text; CR plays no part.
// It only scales the total bar.
int CountListLines(const CString& text);

// The names in order; an empty line gives an empty name, a final line break none.
std::vector<CString> ListedNames(const CString& text);
