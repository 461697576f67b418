#include "results_dialog.h"

#include <utility>

#include "interface_texts.h"
#include "line_ends.h"
#include "save_to_file.h"
#include "string_printf.h"
#include "win_app.h"

namespace {

// While a run goes on: the rows it has handed over are shown at each tick.
constexpr UINT_PTR kArrivedRowsTimer = 1;

}  // namespace

CResultsDialog::CResultsDialog(UINT templateId, CWnd* parent, const ResultsControls& controls, const ResultsTexts& texts,
                               std::string machineSetting, MainWindowFields start)
    : CDialog(templateId, parent), m_language(WindowLanguage()), m_machineChooser(std::move(machineSetting)),
      m_controls(controls), m_texts(texts), m_start(std::move(start))
{
}

void CResultsDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {m_controls.start, &m_startButton}, {m_controls.list, &m_list},     {m_controls.status, &m_status},
        {m_controls.progress, &m_progress}, {m_controls.copy, &m_copyButton}, {m_controls.saveCsv, &m_csvButton},
        {m_controls.saveHtml, &m_htmlButton}, {IDCANCEL, &m_closeButton},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    m_machineChooser.Bind(pDX, m_controls.machineLabel, m_controls.machineList, m_controls.machinesButton);
}

BOOL CResultsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A row is picked anywhere along it (the main window's table keeps its own way).
    m_list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const std::pair<CWnd*, const char*> labels[] = {
        {&m_copyButton, m_texts.copy}, {&m_csvButton, m_texts.saveCsv},
        {&m_htmlButton, m_texts.saveHtml}, {&m_closeButton, m_texts.close},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(text);
    ShowInputs();
    // The main window's fields as typed there; while it shows the texts it
    // opened with, the window's own from its last run, if it keeps them.
    if (!m_start.AtStart() || FieldOf(JobField::Numerator).GetWindowText().empty()) {
        FieldOf(JobField::Numerator).SetWindowText(m_start.numerator);
        FieldOf(JobField::Lowest).SetWindowText(m_start.lowest);
        FieldOf(JobField::Highest).SetWindowText(m_start.highest);
        FieldOf(JobField::Places).SetWindowText(m_start.places);
    }
    // The machine chosen last fills what it has over the rest.
    m_machineChooser.Init();
    ShowMachine(m_machineChooser.Chosen());
    m_status.SetWindowText(m_texts.idle);
    SetRunning(false);
    GotoDlgCtrl(FirstField());
    return FALSE;
}

std::string CResultsDialog::FieldText(const CWnd& field)
{
    const std::string text = field.GetWindowText();
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void CResultsDialog::ShowPlacesUsed(const JobWork& work)
{
    if (const std::optional<std::int32_t> places = WorkPlaces(work))
        FieldOf(JobField::Places).SetWindowText(std::to_string(*places));
}

void CResultsDialog::Reject(const std::string& message, CWnd& field)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(field);
}

void CResultsDialog::ShowStarted(int steps)
{
    m_list.DeleteAllItems();
    // The new rows come in the run's order: no arrow until they are sorted.
    m_list.SetSortArrow(-1, true);
    m_progress.SetRange32(0, steps);
    m_progress.SetPos(0);
    m_status.SetWindowText(StringPrintf(m_texts.running, 0, steps));
    // Before the fields are disabled, or the keyboard goes with the focus.
    GotoDlgCtrl(m_startButton);
    SetRunning(true);
    // A timer's turn comes after the user's keys and clicks.
    ::SetTimer(m_hWnd, kArrivedRowsTimer, 100, nullptr);
}

void CResultsDialog::SetRunning(bool running)
{
    m_running = running;
    m_startButton.SetWindowText(running ? m_texts.cancel : m_texts.start);
    m_progress.ShowWindow(running ? SW_SHOW : SW_HIDE);
    ShowEnabled();
    const bool shown = !running && HasResult();
    m_copyButton.EnableWindow(shown && m_list.GetItemCount() > 0);
    m_csvButton.EnableWindow(shown);
    m_htmlButton.EnableWindow(shown);
}

void CResultsDialog::StartOrCancel()
{
    // The window changes when the run reports its end.
    if (m_running) Run().RequestStop();
    else StartRun();
}

void CResultsDialog::SaveCsv()
{
    if (m_running || !HasResult()) return;
    SaveToChosenFile(this, "csv", "zembix.csv", Text(TextId::ChartCsvFilter, m_language),
                     [this] { return WithWindowsLineEnds(CsvBytes()); });
}

void CResultsDialog::SaveHtml()
{
    if (m_running || !HasResult()) return;
    SaveToChosenFile(this, "html", "zembix.html", Text(TextId::ChartHtmlFilter, m_language),
                     [this] { return WithWindowsLineEnds(HtmlBytes()); });
}

void CResultsDialog::OnRunDone()
{
    ::KillTimer(m_hWnd, kArrivedRowsTimer);
    const std::string status = ShowFinishedRun();
    m_status.SetWindowText(status);
    SetRunning(false);
    m_listTools.Sort(false);
}

MessageResult CResultsDialog::OnControlCommand(WPARAM wParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && id == m_controls.machineList) {
        ShowMachine(m_machineChooser.OnChosen());
        return 0;
    }
    if (HIWORD(wParam) != BN_CLICKED) return std::nullopt;
    if (id == m_controls.machinesButton) ShowMachine(m_machineChooser.OnEditMachines(*this));
    else if (id == m_controls.start) StartOrCancel();
    else if (id == m_controls.copy) m_listTools.Copy(m_hWnd);
    else if (id == m_controls.saveCsv) SaveCsv();
    else if (id == m_controls.saveHtml) SaveHtml();
    else return std::nullopt;
    return 0;
}

MessageResult CResultsDialog::OnListNotice(LPARAM notice)
{
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(notice);
    if (header.idFrom != static_cast<UINT_PTR>(m_controls.list)) return std::nullopt;
    if (header.code == LVN_COLUMNCLICK) {
        // The rows come all at once at the end: a click meanwhile waits for them.
        m_listTools.ClickHeading(notice, m_running);
        return 0;
    }
    if (header.code == LVN_KEYDOWN && m_listTools.HandleKey(notice, m_hWnd)) return 0;
    return std::nullopt;
}

MessageResult CResultsDialog::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: return OnControlCommand(wParam);
    case WM_NOTIFY: return OnListNotice(lParam);
    case WM_RUN_PROGRESS:
        if (!m_running) break;
        m_progress.SetPos(static_cast<int>(wParam));
        m_status.SetWindowText(StringPrintf(m_texts.running, static_cast<int>(wParam), static_cast<int>(lParam)));
        Run().ProgressShown();
        return 0;
    case WM_TIMER:
        if (wParam != kArrivedRowsTimer) break;
        if (m_running) ShowArrivedRows();
        return 0;
    case WM_RUN_DONE:
        if (!m_running) break;
        OnRunDone();
        return 0;
    case WM_DESTROY:
        // The run only posts to the window, so it ends without the window's help.
        Run().StopAndJoin();
        break;
    default: break;
    }
    return CDialog::DefaultProcessing(message, wParam, lParam);
}
