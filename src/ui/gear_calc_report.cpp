// Saving the results table as a text report.
#include <string>

#include "file_dialog.h"
#include "file_replace.h"
#include "gear_calc_dialog.h"
#include "interface_texts.h"
#include "list_view_table.h"
#include "report.h"
#include "search_params.h"
#include "string_printf.h"
#include "win_app.h"

namespace {

// Explorer style, resizable, no read-only box, and a question before an
// existing file is replaced.
constexpr DWORD kSaveDialogFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_LONGNAMES | OFN_ENABLESIZING;

// Polish in both languages.
constexpr const char* kReportFilter = "Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*||";

}  // namespace

void CGearCalcDialog::SaveReport()
{
    CFileDialog chooser("txt", "zembix.txt", kSaveDialogFlags, kReportFilter);
    if (chooser.DoModal() != IDOK) return;
    const std::string path = chooser.GetPathName();

    ListViewTable table(m_results);
    const ReportLanguage language = g_english == 1 ? ReportLanguage::English : ReportLanguage::Polish;
    // An existing file is replaced only by a complete report, never truncated.
    switch (ReplaceFileContents(path, BuildReport(g_params, language, table)).result) {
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
