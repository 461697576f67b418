#include "save_to_file.h"

#include "file_dialog.h"
#include "file_replace.h"
#include "interface_texts.h"
#include "string_printf.h"
#include "win_app.h"

namespace {

// Explorer style, resizable, no read-only box, and a question before an
// existing file is replaced.
constexpr DWORD kSaveDialogFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_LONGNAMES | OFN_ENABLESIZING;

}  // namespace

void SaveToChosenFile(CWnd* owner, std::string_view defaultExtension, std::string_view fileName,
                      std::string_view filter, const std::function<std::string()>& bytes)
{
    CFileDialog chooser(defaultExtension, fileName, kSaveDialogFlags, filter, owner);
    if (chooser.DoModal() != IDOK) return;
    const std::string path = chooser.GetPathName();
    // An existing file is replaced only by a complete one, never truncated.
    switch (ReplaceFileContents(path, bytes()).result) {
    case FileReplaceResult::Written:
        return;
    case FileReplaceResult::CannotCreate:
    case FileReplaceResult::ReadOnly:  // as the file could not be opened for writing
        AfxMessageBox(StringPrintf(Text(TextId::CannotCreateReport), path.c_str()), MB_OK | MB_ICONERROR);
        return;
    case FileReplaceResult::WriteFailed:
    case FileReplaceResult::RenameFailed:
        AfxMessageBox(StringPrintf(Text(TextId::ReportIncomplete), path.c_str()), MB_OK | MB_ICONERROR);
        return;
    }
}
