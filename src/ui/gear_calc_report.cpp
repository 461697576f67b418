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
    // The context menu sends the button's command too; only a finished search
    // has a report.
    if (m_state != UiState::STATE_DONE) return;
    CFileDialog chooser("txt", "zembix.txt", kSaveDialogFlags, kReportFilter);
    if (chooser.DoModal() != IDOK) return;
    const std::string path = chooser.GetPathName();

    ListViewTable table(m_results);
    const ReportLanguage language = g_english == 1 ? ReportLanguage::English : ReportLanguage::Polish;
    // An existing file is replaced only by a complete report, never truncated.
    switch (ReplaceFileContents(path, BuildReport(g_params, language, table))) {
    case FileReplaceResult::Written:
        return;
    case FileReplaceResult::CannotCreate:
        AfxMessageBox(StringPrintf(Text(TextId::CannotCreateReport), path.c_str()), MB_OK | MB_ICONERROR);
        return;
    case FileReplaceResult::WriteFailed:
        AfxMessageBox(StringPrintf(Text(TextId::ReportIncomplete), path.c_str()), MB_OK | MB_ICONERROR);
        return;
    }
}
