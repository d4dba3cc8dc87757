// The thread's message pump: one message per call, the quit message ends it, the idle
// message is dropped, every other message is translated and dispatched.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "classlib/module_title.h"
#include "classlib/win_thread.h"

namespace {

std::vector<UINT> g_received;

__attribute__((force_align_arg_pointer)) LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam,
                                                                        LPARAM lParam)
{
    g_received.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden window that records the messages dispatched to it.
class RecordingWindow {
public:
    RecordingWindow()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "PumpTestWindow";
        RegisterClassA(&windowClass);
        handle = CreateWindowExA(0, "PumpTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(handle, nullptr) << GetLastError();
        g_received.clear();
    }
    ~RecordingWindow() { DestroyWindow(handle); }

    HWND handle = nullptr;
};

bool QueueEmpty()
{
    MSG message;
    return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
}

void DrainQueue()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

class PumpMessage : public ::testing::Test {
protected:
    void SetUp() override { DrainQueue(); }

    CWinThread thread;
    RecordingWindow window;
};

TEST_F(PumpMessage, QuitMessageIsConsumedAndEndsThePump)
{
    PostQuitMessage(0);
    EXPECT_FALSE(thread.PumpMessage());
    EXPECT_TRUE(QueueEmpty());
}

TEST_F(PumpMessage, IdleMessageIsRemovedWithoutDispatch)
{
    PostMessageA(window.handle, WM_KICKIDLE, 0, 0);
    PostMessageA(window.handle, WM_USER + 5, 0, 0);
    EXPECT_TRUE(thread.PumpMessage());
    EXPECT_TRUE(g_received.empty());
    EXPECT_TRUE(thread.PumpMessage());
    EXPECT_EQ(g_received, std::vector<UINT>{WM_USER + 5});
    EXPECT_TRUE(QueueEmpty());
}

TEST_F(PumpMessage, KeyMessagesAreTranslatedBeforeDispatch)
{
    PostMessageA(window.handle, WM_KEYDOWN, 'A', 0x001E0001);
    EXPECT_TRUE(thread.PumpMessage());
    EXPECT_EQ(g_received, std::vector<UINT>{WM_KEYDOWN});
    EXPECT_TRUE(thread.PumpMessage());
    EXPECT_EQ(g_received, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
}

TEST(FileTitle, IsTheFileNameWithoutFolderAndLastExtension)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\Program Files\\ordovan\\quillon.dll", "quillon"},
        {"C:\\a.b\\spell.checker.dll", "spell.checker"},
        {"C:\\plugins\\noextension", "noextension"},
        {"D:name.dll", "name"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
}

}  // namespace
