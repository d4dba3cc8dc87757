// What the progress-dialog tests need around the dialog: the module set up as the plug-in's
// is, a host window of the test's own, and a count of the messages that reach the bars.
#pragma once
#include <windows.h>

#include <map>
#include <vector>

// Initialises the class library for this program, as the plug-in's entry routine does.
void InitialiseModule();

// Handles every message that waits in the calling thread's queue (removing a paint
// message alone would leave it there).
void HandlePendingMessages();

// The dialog window, found by its caption, or null.
HWND FindProgressDialog();

// A top-level window standing for the host's; it records the messages dispatched to it
// from WM_USER on, and for kProbe the dialog's state at that moment.
class TestHostWindow {
public:
    static constexpr UINT kProbe = WM_APP + 1;

    struct ProbeSeen {
        bool dialogExists;
        bool dialogVisible;
        bool hostEnabled;
    };

    explicit TestHostWindow(bool visibleAndActive);
    ~TestHostWindow();
    TestHostWindow(const TestHostWindow&) = delete;
    TestHostWindow& operator=(const TestHostWindow&) = delete;

    HWND handle() const { return m_window; }
    static std::vector<UINT> received;
    static std::vector<ProbeSeen> probes;

private:
    HWND m_window = nullptr;
};

// Counts the bars' get-position and set-position messages, by control id, for its lifetime.
class BarMessageCounter {
public:
    struct Counts {
        int gets = 0;
        std::vector<int> sets;
    };

    BarMessageCounter();
    ~BarMessageCounter();
    BarMessageCounter(const BarMessageCounter&) = delete;
    BarMessageCounter& operator=(const BarMessageCounter&) = delete;

    static std::map<int, Counts> counts;

private:
    HHOOK m_hook = nullptr;
};
