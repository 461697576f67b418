/*
 * Wraps the system's save-file dialog. The constructor converts the UTF-8 texts to UTF-16 and
 * prepares the filter and a path buffer. DoModal fills an OPENFILENAMEW that points into them and
 * passes it to the current runner. GetPathName then reads back what the dialog wrote into the
 * buffer. The runner is one file-wide function pointer, shared by every instance, that SetRunner
 * replaces.
 */
#include "file_dialog.h"

#include <algorithm>
#include <cwchar>

#include "utf16.h"
#include "win_app.h"
#include "wnd.h"

namespace {

// Room for long paths, well beyond MAX_PATH.
constexpr size_t kPathCapacity = 32768;

BOOL SystemSaveDialog(OPENFILENAMEW* request)
{
    return ::GetSaveFileNameW(request);
}

CFileDialog::Runner g_runner = &SystemSaveDialog;

}  // namespace

CFileDialog::CFileDialog(std::string_view defaultExtension, std::string_view fileName, DWORD flags,
                         std::string_view filter, CWnd* parent)
    : m_defaultExtension(Utf8ToUtf16(defaultExtension)),
      m_filter(Utf8ToUtf16(filter)),
      m_path(kPathCapacity, L'\0'),
      m_flags(flags),
      m_parent(parent)
{
    // "Text|*.txt|" becomes "Text\0*.txt\0"; a pushed NUL plus the string's terminator make the
    // closing pair.
    std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
    // The list ends in two NULs; the string's own terminator is the last.
    if (!m_filter.empty() && m_filter.back() != L'\0') m_filter.push_back(L'\0');
    const std::wstring name = Utf8ToUtf16(fileName);
    // The last slot stays NUL, so the buffer is always terminated; a longer name is cut.
    std::copy_n(name.begin(), std::min(name.size(), m_path.size() - 1), m_path.begin());
}

INT_PTR CFileDialog::DoModal()
{
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = m_parent != nullptr ? m_parent->m_hWnd : AfxGetMainWindowFor(nullptr);
    request.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = m_path.data();
    request.nMaxFile = static_cast<DWORD>(m_path.size());
    request.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    request.Flags = m_flags;
    return g_runner(&request) ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetPathName() const
{
    return Utf16ToUtf8(std::wstring_view(m_path.data(), std::wcslen(m_path.data())));
}

void CFileDialog::SetRunner(Runner runner)
{
    g_runner = runner != nullptr ? runner : &SystemSaveDialog;
}
