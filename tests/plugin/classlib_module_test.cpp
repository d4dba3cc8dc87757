// The start-up of a library module that links the class library: application name,
// instance handle, InitInstance, thread object and activation context.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "temp_folder.h"

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The probe library, copied under another file name and loaded from there.
class RenamedProbe {
public:
    explicit RenamedProbe(const std::string& fileName, const char* probe = "classlib_probe.dll")
    {
        path = folder.path() + "\\" + fileName;
        CopyFileA(ProbePath(probe).c_str(), path.c_str(), FALSE);
        module = LoadLibraryA(path.c_str());
    }
    ~RenamedProbe()
    {
        if (module != nullptr)
            FreeLibrary(module);
    }

    template <typename Result>
    Result Call(const char* name) const
    {
        return Export<Result(__cdecl*)()>(module, name)();
    }

    TempFolder folder;
    std::string path;
    HMODULE module = nullptr;

private:
    static std::string ProbePath(const char* probe)
    {
        char exe[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, exe, MAX_PATH);
        std::string folderPath(exe);
        return folderPath.substr(0, folderPath.rfind('\\')) + "\\" + probe;
    }
};

TEST(ModuleStartUp, NamesTheApplicationAfterTheFileAsItIsNamedOnDisk)
{
    for (const char* name : {"classlib_probe.dll", "Other Name.dll", "spell.checker.v2.dll"}) {
        const RenamedProbe probe(name);
        ASSERT_NE(probe.module, nullptr) << name;
        const std::string fileName(name);
        EXPECT_EQ(probe.Call<const char*>("ProbeAppName"), fileName.substr(0, fileName.rfind('.')));
    }
}

TEST(ModuleStartUp, RecordsTheModuleHandleAndRunsInitInstanceOnce)
{
    const RenamedProbe probe("probe.dll");
    ASSERT_NE(probe.module, nullptr);
    EXPECT_EQ(probe.Call<HINSTANCE>("ProbeAppInstance"), probe.module);
    EXPECT_EQ(probe.Call<int>("ProbeInitInstanceCount"), 1);
}

TEST(ModuleStartUp, AModuleWhoseApplicationFailsToStartDoesNotLoad)
{
    const RenamedProbe probe("failing.dll", "classlib_probe_failing.dll");
    EXPECT_EQ(probe.module, nullptr);
}

TEST(ModuleStartUp, TheApplicationIsTheThreadObjectOfTheLoadingThreadOnly)
{
    const RenamedProbe probe("probe.dll");
    ASSERT_NE(probe.module, nullptr);
    const void* const app = probe.Call<const void*>("ProbeApplication");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(probe.Call<const void*>("ProbeThreadObject"), app);
    const void* onOtherThread = app;
    std::thread([&] { onOtherThread = probe.Call<const void*>("ProbeThreadObject"); }).join();
    EXPECT_EQ(onOtherThread, nullptr);
}

TEST(ModuleStateGuard, ActivatesTheModulesManifestContextForTheCallOnly)
{
    const RenamedProbe probe("probe.dll");
    ASSERT_NE(probe.module, nullptr);
    const HANDLE context = probe.Call<HANDLE>("ProbeModuleContext");
    ASSERT_NE(context, nullptr) << "no activation context from the manifest resource";
    EXPECT_EQ(probe.Call<HANDLE>("ProbeContextInsideGuard"), context);
    HANDLE outside = nullptr;
    GetCurrentActCtx(&outside);
    EXPECT_NE(outside, context);
    ReleaseActCtx(outside);
}

}  // namespace
