#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <string_view>
#include <vector>

class CWnd;

// The system's dialog for choosing the file to save to, with texts in UTF-8.
// The filter is written "Name|pattern|Name|pattern||"; the first entry is
// selected at first.
class CFileDialog {
public:
    // Runs the system's dialog on the prepared structure; TRUE when the user
    // chose a file. Tests put their own choice here.
    using Runner = BOOL (*)(OPENFILENAMEW* request);

    CFileDialog(std::string_view defaultExtension, std::string_view fileName, DWORD flags,
                std::string_view filter, CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when a file was chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The chosen file's full path.
    std::string GetPathName() const;

    // Null restores the system's dialog.
    static void SetRunner(Runner runner);

private:
    std::wstring m_defaultExtension;
    std::wstring m_filter;  // NUL-separated, ending in two NULs
    std::vector<wchar_t> m_path;
    DWORD m_flags;
    CWnd* m_parent;
};
