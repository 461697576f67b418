// Saving the results table as a text report.
#include "gear_calc_dialog.h"
#include "list_view_table.h"
#include "report.h"
#include "save_to_file.h"
#include "search_params.h"

namespace {

// Polish in both languages.
constexpr const char* kReportFilter = "Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*||";

}  // namespace

void CGearCalcDialog::SaveReport()
{
    // The context menu sends the button's command too; only a finished search
    // has a report.
    if (m_state != UiState::STATE_DONE) return;
    SaveToChosenFile(nullptr, "txt", "zembix.txt", kReportFilter, [this] {
        ListViewTable table(m_results);
        const Language language = WindowLanguage();
        return BuildReport(g_params, language, table);
    });
}
