// The progress dialog in a real window system: bars, Cancel, owner, placement.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "classlib/module_state.h"
#include "dialog_placement.h"
#include "dialog_test_support.h"
#include "progress_dialog.h"
#include "resources/resource.h"

namespace {

// The host member is constructed before SetUp runs, so it is already the active window when a test
// makes its dialog. SetUp then empties the queue, so that leftovers from creating the host are not
// handled by the dialog's own pump.
class ProgressDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseModule();
        HandlePendingMessages();
    }

    static int BarPosition(HWND dialog, int id)
    {
        // Asks the control itself, so the tests see what is displayed and not a value the dialog
        // may keep.
        return static_cast<int>(SendMessageA(GetDlgItem(dialog, id), WM_USER + 8, 0, 0));
    }

    TestHostWindow host{true};
};

TEST_F(ProgressDialog, BarsClampThePercentageToZeroToHundred)
{
    const struct {
        int percent;
        int shown;
    } cases[] = {{-7, 0}, {250, 100}, {INT_MIN, 0}, {INT_MAX, 100}, {0, 0}, {100, 100}};
    CProgress dialog;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        dialog.SetFileProgress(c.percent);
        EXPECT_EQ(BarPosition(dialog.m_hWnd, IDC_FILE_PROGRESS), c.shown);
        dialog.SetTotalProgress(c.percent);
        EXPECT_EQ(BarPosition(dialog.m_hWnd, IDC_TOTAL_PROGRESS), c.shown);
    }
}

TEST_F(ProgressDialog, BarsAreSetOnlyWhenTheValueChanges)
{
    // The counter must exist before the dialog, or the messages of its construction would be
    // missed.
    const BarMessageCounter counter;
    CProgress dialog;
    // Construction reads the new file bar, already at 0, and sets nothing.
    EXPECT_EQ(counter.counts[IDC_FILE_PROGRESS].gets, 1);
    // Indexing the map creates a zero entry for a bar that got no message, so these checks work
    // either way.
    EXPECT_TRUE(counter.counts[IDC_FILE_PROGRESS].sets.empty());
    EXPECT_EQ(counter.counts[IDC_TOTAL_PROGRESS].gets, 0);

    dialog.SetFileProgress(40);
    dialog.SetFileProgress(40);
    // One read from construction and one from each call. The second call reads 40, finds it equal
    // and sends no set message.
    EXPECT_EQ(counter.counts[IDC_FILE_PROGRESS].gets, 3);
    EXPECT_EQ(counter.counts[IDC_FILE_PROGRESS].sets, std::vector<int>{40});

    // 300 is clamped to 100 before the comparison, so the following 100 is no change and only one
    // set is seen.
    dialog.SetTotalProgress(300);
    dialog.SetTotalProgress(100);
    EXPECT_EQ(counter.counts[IDC_TOTAL_PROGRESS].sets, std::vector<int>{100});
}

TEST_F(ProgressDialog, CancelIsNotedAndTheDialogStaysUsable)
{
    CProgress dialog;
    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_FALSE(dialog.IsCancelled());
    const HWND button = GetDlgItem(dialog.m_hWnd, IDCANCEL);
    // A click that waits in the queue is seen by the very next question.
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(dialog.IsCancelled());
    // The queue holds no click any more, so this answer comes from what the dialog has remembered.
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(dialog.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(button));
}

TEST_F(ProgressDialog, EveryWayOfCancellingCancels)
{
    const struct {
        const char* way;
        // The messages are only posted, so nothing happens until IsCancelled pumps the queue.
        std::function<void(HWND dialog, HWND button)> post;
    } ways[] = {
        {"space on the button",
         [](HWND, HWND button) {
             PostMessageA(button, WM_KEYDOWN, VK_SPACE, 0x00390001);
             // The two top bits of the key data mark a key that was down and is now released; the
             // button clicks on this release.
             PostMessageA(button, WM_KEYUP, VK_SPACE, 0xC0390001);
         }},
        {"Esc", [](HWND, HWND button) { PostMessageA(button, WM_KEYDOWN, VK_ESCAPE, 0x00010001); }},
        {"close box and system menu",
         [](HWND dialog, HWND) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4", [](HWND, HWND button) { PostMessageA(button, WM_SYSKEYDOWN, VK_F4, 0x203E0001); }},
    };
    // Each way gets a new dialog, because a cancelled one keeps answering true.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        CProgress dialog;
        ASSERT_FALSE(dialog.IsCancelled());
        way.post(dialog.m_hWnd, GetDlgItem(dialog.m_hWnd, IDCANCEL));
        EXPECT_TRUE(dialog.IsCancelled());
        EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
    }
}

// A real click at a point of the screen, through the system's input queue.
void ClickAt(POINT point)
{
    // The button events carry no position and act wherever the cursor is, so it is moved first.
    SetCursorPos(point.x, point.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

TEST_F(ProgressDialog, RealClicksOnCancelAndOnTheCloseBoxCancel)
{
    for (const bool onCloseBox : {false, true}) {
        SCOPED_TRACE(onCloseBox ? "close box" : "Cancel button");
        CProgress dialog;
        ASSERT_FALSE(dialog.IsCancelled());
        RECT rect;
        POINT target;
        if (onCloseBox) {
            // The close box is the caption's rightmost button.
            GetWindowRect(dialog.m_hWnd, &rect);
            target.x = rect.right - GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CXSIZE) / 2;
            target.y = rect.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
            // Confirms that the computed point really lies on the close box, so a different frame
            // layout fails here and not as a missing cancellation.
            ASSERT_EQ(SendMessageA(dialog.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(target.x, target.y)), HTCLOSE);
        } else {
            GetWindowRect(GetDlgItem(dialog.m_hWnd, IDCANCEL), &rect);
            target = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
        ClickAt(target);
        bool cancelled = false;
        // Injected input reaches the queue with some delay, so the dialog is asked up to 100
        // times, 10 ms apart, for about a second in all.
        for (int attempt = 0; attempt < 100 && !cancelled; ++attempt) {
            Sleep(10);
            cancelled = dialog.IsCancelled();
        }
        EXPECT_TRUE(cancelled);
    }
}

TEST_F(ProgressDialog, IsShownTopMostWithTheActiveWindowAsDisabledOwner)
{
    // Declared outside the block so that the handle can still be tested after the dialog is
    // destroyed.
    HWND window = nullptr;
    {
        CProgress dialog;
        window = dialog.m_hWnd;
        ASSERT_NE(window, nullptr);
        // For a top-level window with an owner, GetParent returns that owner.
        EXPECT_EQ(GetParent(window), host.handle());
        EXPECT_FALSE(IsWindowEnabled(host.handle()));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        dialog.m_currentFile.SetWindowText("files.txt");
        char text[32] = {};
        GetDlgItemTextA(window, IDC_CURRENT_FILE, text, sizeof text);
        EXPECT_STREQ(text, "files.txt");
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(IsWindowEnabled(host.handle()));
}

TEST_F(ProgressDialog, AnOwnerDisabledBeforehandIsEnabledAfterwards)
{
    // The dialog does not restore the owner's earlier state: its end enables the owner even if it
    // was disabled before.
    EnableWindow(host.handle(), FALSE);
    ASSERT_EQ(GetActiveWindow(), host.handle());
    { CProgress dialog; }
    EXPECT_TRUE(IsWindowEnabled(host.handle()));
}

TEST_F(ProgressDialog, IsCentredOnTheScreen)
{
    CProgress dialog;
    RECT screen, window;
    GetClientRect(GetDesktopWindow(), &screen);
    GetWindowRect(dialog.m_hWnd, &window);
    // Left plus right is twice the centre, and the desktop starts at 0, so the sum should equal
    // the screen's width. One pixel of slack covers rounding: a dialog 281 wide at 260 on a screen
    // of 800 gives 260 + 541 = 801.
    EXPECT_LE(std::abs((window.left + window.right) - screen.right), 1);
    EXPECT_LE(std::abs((window.top + window.bottom) - screen.bottom), 1);
}

TEST(CentredPlacement, KeepsTheSizeAndTruncatesTowardZero)
{
    const RECT screen = {0, 0, 800, 600};
    // The dialog's centre is (100 + 381) / 2 = 240 and the screen's is 400, so left moves by 160
    // to 260. Down the screen, 300 - 294 moves 200 to 206.
    const Placement placed = CentredPlacement(screen, RECT{100, 200, 381, 389});
    EXPECT_EQ((std::vector<int>{placed.left, placed.top, placed.width, placed.height}),
              (std::vector<int>{260, 206, 281, 189}));
    // The same size at negative coordinates ends one pixel earlier: -281 / 2 truncates to -140,
    // and -281 + 400 + 140 = 259. Rounding downwards would use -141 and give 260.
    const Placement negative = CentredPlacement(screen, RECT{-281, -189, 0, 0});
    EXPECT_EQ((std::vector<int>{negative.left, negative.top, negative.width, negative.height}),
              (std::vector<int>{259, 205, 281, 189}));
}

// The host here is neither shown nor activated, so the dialog finds no active window to take as
// its owner.
class ProgressDialogWithoutActiveWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseModule();
        HandlePendingMessages();
    }

    TestHostWindow hidden{false};
};

TEST_F(ProgressDialogWithoutActiveWindow, HasNoOwnerAndLeavesOtherWindowsAlone)
{
    ASSERT_EQ(GetActiveWindow(), nullptr);
    // Disabled beforehand so that a dialog which enabled it by mistake would be noticed at the
    // end.
    EnableWindow(hidden.handle(), FALSE);
    {
        CProgress dialog;
        ASSERT_NE(dialog.m_hWnd, nullptr);
        EXPECT_EQ(GetParent(dialog.m_hWnd), nullptr);
    }
    EXPECT_FALSE(IsWindowEnabled(hidden.handle()));
}

TEST_F(ProgressDialog, WithoutItsTemplateTheObjectStillWorksWithoutAWindow)
{
    CModuleState* const state = AfxGetModuleState();
    const HINSTANCE resources = state->m_hCurrentResourceHandle;
    // This module does not contain the dialog's template, so creating the window fails. The real
    // handle was saved first, because the module state is shared with the other tests.
    state->m_hCurrentResourceHandle = GetModuleHandleA("kernel32.dll");
    {
        CProgress dialog;
        // Restored as soon as the constructor has done its lookup, before any check.
        state->m_hCurrentResourceHandle = resources;
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
        dialog.SetFileProgress(50);
        dialog.SetTotalProgress(50);
        EXPECT_FALSE(dialog.IsCancelled());
        // With no dialog window to show, the owner must not be disabled, or the user would be left
        // with a host that takes no input.
        EXPECT_TRUE(IsWindowEnabled(host.handle()));
    }
    EXPECT_TRUE(IsWindowEnabled(host.handle()));
}

}  // namespace
