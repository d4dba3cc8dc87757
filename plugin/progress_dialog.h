// The download-progress dialog, as far as the download and the update run drive it.
// Stand-in until the dialog itself is built: no run creates one yet.
#pragma once

class CStatic {
public:
    void SetWindowText(const char*) {}
};

class CProgress {
public:
    CStatic m_currentFile;

    void SetFileProgress(int) {}
    void SetTotalProgress(int) {}
    bool IsCancelled() { return false; }
};
