// What the progress dialog's pump does with the calling thread's queue.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "classlib/win_thread.h"
#include "dialog_test_support.h"
#include "progress_dialog.h"

namespace {

class ProgressPump : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseModule();
        HandlePendingMessages();
    }

    TestHostWindow host{true};
};

// Looks only at the calling thread's queue and leaves the message there, so a check does not
// change what it checks.
bool Pending(UINT message)
{
    MSG found;
    return PeekMessageA(&found, nullptr, message, message, PM_NOREMOVE) != FALSE;
}

TEST_F(ProgressPump, HandlesTheHostsMessagesOnceDuringConstructionBeforeTheDialogShows)
{
    // Posted before the dialog exists, so only the pump inside the constructor can dispatch it;
    // HostProc then records the state at that moment.
    PostMessageA(host.handle(), TestHostWindow::kProbe, 0, 0);
    CProgress dialog;
    ASSERT_EQ(TestHostWindow::probes.size(), 1u);
    EXPECT_TRUE(TestHostWindow::probes[0].dialogExists);
    EXPECT_FALSE(TestHostWindow::probes[0].dialogVisible);
    EXPECT_TRUE(TestHostWindow::probes[0].hostEnabled);
}

TEST_F(ProgressPump, ConsumesAQuitMessage)
{
    CProgress dialog;
    PostQuitMessage(0);
    // The quit message neither counts as a cancellation nor remains for a later loop.
    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_FALSE(Pending(WM_QUIT));
}

TEST_F(ProgressPump, RemovesTheIdleMessageWithoutDispatchingIt)
{
    CProgress dialog;
    PostMessageA(host.handle(), WM_KICKIDLE, 0, 0);
    // Posted behind the idle message, so its arrival shows that the pump carried on past it.
    PostMessageA(host.handle(), WM_USER + 9, 0, 0);
    dialog.SetTotalProgress(10);
    EXPECT_EQ(TestHostWindow::received, std::vector<UINT>{WM_USER + 9});
    EXPECT_FALSE(Pending(WM_KICKIDLE));
}

TEST_F(ProgressPump, DoesNothingOnAThreadWithoutAThreadObject)
{
    bool stillQueued = false;
    // A plain std::thread has no thread object of the class library. Queues belong to threads, so
    // the message must be posted, pumped and looked for in here; join makes the result readable
    // outside.
    std::thread([&] {
        PostThreadMessageA(GetCurrentThreadId(), WM_USER + 3, 0, 0);
        PumpMessages();
        stillQueued = Pending(WM_USER + 3);
    }).join();
    EXPECT_TRUE(stillQueued);
}

}  // namespace
