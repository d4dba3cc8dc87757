// A process that is not the host: it only tries to load the library named on its command
// line, and says whether the system refused it.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const HMODULE module = LoadLibraryA(argv[1]);
    if (module != nullptr) {
        std::puts("loaded");
        FreeLibrary(module);
        return 1;
    }
    std::printf("refused %lu\n", GetLastError());
    return 0;
}
