#include "file_dialog_stand_in.h"

#include <commdlg.h>

#include <algorithm>

#include "file_dialog.h"
#include "utf16.h"

namespace {

std::wstring g_choice;
HWND g_owner = nullptr;

BOOL ChooseFile(OPENFILENAMEW* request)
{
    g_owner = request->hwndOwner;
    // An empty choice cancels. So does a path that would not fit in the caller's buffer together
    // with its terminator; the copy below includes that terminator.
    if (g_choice.empty() || g_choice.size() >= request->nMaxFile) return FALSE;
    std::copy(g_choice.c_str(), g_choice.c_str() + g_choice.size() + 1, request->lpstrFile);
    return TRUE;
}

}  // namespace

FileDialogStandIn::FileDialogStandIn()
{
    g_choice.clear();
    g_owner = nullptr;
    CFileDialog::SetRunner(&ChooseFile);
}

FileDialogStandIn::~FileDialogStandIn()
{
    CFileDialog::SetRunner(nullptr);
}

void FileDialogStandIn::Choose(const std::string& path)
{
    g_choice = Utf8ToUtf16(path);
}

HWND FileDialogStandIn::Owner() const
{
    return g_owner;
}
