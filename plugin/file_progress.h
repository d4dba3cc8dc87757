// What a download needs of whoever watches it: somewhere to show the file's progress and a
// way to learn that the user wants it to stop.
#pragma once

class FileProgress {
public:
    // The share of the file received so far, in percent.
    virtual void SetFileProgress(int percent) = 0;
    // True once the user has asked to stop; asking does not reset it.
    virtual bool IsCancelled() = 0;

protected:
    ~FileProgress() = default;
};
