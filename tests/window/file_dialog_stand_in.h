#pragma once

#include <windows.h>

#include <string>

// Stands in for the file dialog of the saves while it lives: the person picks
// the file Choose named last, or cancels when none is named.
class FileDialogStandIn {
public:
    FileDialogStandIn();
    ~FileDialogStandIn();
    FileDialogStandIn(const FileDialogStandIn&) = delete;
    FileDialogStandIn& operator=(const FileDialogStandIn&) = delete;

    // The file picked from now on (UTF-8); empty: the person cancels.
    void Choose(const std::string& path);
    // The window the last file dialog was shown over.
    HWND Owner() const;
};
