/*
 * Drives the change-gear chart window. It fills the form from remembered values or a chosen
 * machine, and enables only the fields the choices read. It reads those fields into an index job
 * and runs it on a background thread. That thread pushes rows into m_arrivingRows, which the
 * window shows in batches of up to 100. When the run ends, those rows give way to the whole chart,
 * with notes on why some M can have no exact set. Each layout rebuilds the list's columns from
 * kColumns, and m_columns maps each list column back to its kColumns entry so that AppendLines can
 * pick its cell.
 */
#include "chart_dialog.h"

#include <algorithm>
#include <clocale>
#include <initializer_list>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "blocking_primes.h"
#include "chart_cells.h"
#include "field_texts.h"
#include "chart_window_texts.h"
#include "gear_list.h"
#include "list_items.h"
#include "toolkit_texts.h"
#include "user_settings.h"
#include "denominator_list.h"
#include "dpi.h"
#include "form_fields.h"
#include "exact_ratio.h"
#include "gear_search.h"
#include "input_problem_texts.h"
#include "job_reading.h"
#include "machine_field_texts.h"
#include "number_parsing.h"
#include "remembered_values.h"
#include "resource.h"
#include "string_printf.h"
#include "win_app.h"

namespace {

// A column has either a fixed heading or a text id that is translated when the columns are built.
struct ChartColumn {
    const char* heading;  // null: the text below
    TextId text;
    int widthPixels;  // at 96 DPI
};
// In the order of a chart line's cells, as the CSV and zembix-cli have them: M,
// the counts of acceptable and of exact sets of the M, the best set (or train),
// whether the set is exact; with a clearance, how the set is mounted; last,
// when an M can have no exact set, why.
constexpr ChartColumn kColumns[] = {
    {"M", {}, 56},
    {nullptr, TextId::ChartSetsHeading, 64},
    {nullptr, TextId::ChartExactCountHeading, 80},
    {"a", {}, 36},
    {"b", {}, 36},
    {"c", {}, 36},
    {"d", {}, 36},
    {"e", {}, 36},
    {"f", {}, 36},
    {"i", {}, 100},
    {"r", {}, 84},
    {nullptr, TextId::ChartExactHeading, 64},
    {nullptr, TextId::ChartMountHeading, 100},
    {nullptr, TextId::ChartNoteHeading, 560},
};
// kColumns indices 7 and 8 (e and f) are left out of the list with two pairs.
constexpr std::size_t kFirstThreePairsColumn = 7;  // e and f, of trains only
// InitColumns drops these two indices when there is no clearance or no note to show.
constexpr std::size_t kMountColumn = 12;
constexpr std::size_t kNoteColumn = 13;

// Where a column's text stands among a chart line's cells (the note is the
// window's own, after the mounting's cell): two pairs have no e and f, so
// what follows d stands two cells before its column.
std::size_t CellOfColumn(std::size_t column, std::int32_t pairs)
{
    // With two pairs, column 9 (i) reads cell 7, and with three pairs it reads cell 9. Columns 7
    // and 8 never reach here with two pairs, because InitColumns leaves them out then.
    return column > kFirstThreePairsColumn + 1 && pairs == 2 ? column - 2 : column;
}

// The choices remembered beside the form's fields, as switches.
constexpr const char* kGearModeKey = "ChartGearMode";  // 0 a range, 1 the gears owned
constexpr const char* kUseClosestKey = "ChartUseClosest";
constexpr const char* kPairsKey = "ChartPairs";  // 2 or 3
constexpr const char* kUseClearanceKey = "ChartUseClearance";

// Whether a remembered list still reads: one the window would refuse is no
// list to start from.
bool ListReads(JobField field, const std::string& text)
{
    // Denominators are parsed as a denominator list; any other list field is parsed as a gear
    // list, both in the user's list locale.
    if (field == JobField::Denominators)
        return std::holds_alternative<std::vector<TypedNumber>>(ParseDenominatorList(text, UserListLocale()));
    return std::holds_alternative<GearInventory>(ParseGearList(text, UserListLocale()));
}

// A count's text as a number the field takes, if it is one.
std::optional<std::int32_t> CountOf(const ChartFormField& field, const std::string& text)
{
    std::int32_t count = 0;
    // Text that is not a 32-bit integer, or that falls outside the field's least..most, gives
    // nullopt. With a range of 1..10, "12" fails.
    if (ParseInt32(text, count) != NumberError::None || count < field.least || count > field.most) return std::nullopt;
    return count;
}

constexpr ResultsControls kResultsControls{IDC_CHART_START,    IDC_CHART_LIST,     IDC_CHART_STATUS, IDC_CHART_PROGRESS,
                                           IDC_CHART_COPY,     IDC_CHART_SAVE_CSV, IDC_CHART_SAVE_HTML,
                                           IDC_CHART_LBL_MACHINE, IDC_CHART_MACHINE,  IDC_CHART_MACHINES};

ResultsTexts ChartResultsTexts()
{
    return {Text(TextId::StatusIdle),      Text(TextId::ChartStartButton),    Text(TextId::ChartCancelButton),
            Text(TextId::ChartStatusRunning), Text(TextId::ChartCopyButton),  Text(TextId::ChartSaveCsvButton),
            Text(TextId::ChartSaveHtmlButton), Text(TextId::ChartCloseButton)};
}

}  // namespace

// One field control and one label control per place in ChartForm(); BindForm attaches them.
CChartDialog::CChartDialog(CWnd* parent, MainWindowFields start)
    : CResultsDialog(IDD_CHART, parent, kResultsControls, ChartResultsTexts(), "ChartMachine", std::move(start)),
      m_fields(ChartForm().size()), m_labels(ChartForm().size())
{
}

CChartDialog::~CChartDialog() = default;

std::span<const MessageMapEntry> CChartDialog::GetMessageMap() const
{
    // Switching the gear mode or the closest choice changes which fields are read, so the enabled
    // state is recomputed.
    static constexpr MessageMapEntry kMap[] = {
        OnCommand<&CChartDialog::ShowEnabled>(IDC_CHART_RANGE, BN_CLICKED),
        OnCommand<&CChartDialog::ShowEnabled>(IDC_CHART_OWNED, BN_CLICKED),
        OnCommand<&CChartDialog::ShowEnabled>(IDC_CHART_USE_CLOSEST, BN_CLICKED),
    };
    return kMap;
}

void CChartDialog::DoDataExchange(CDataExchange* pDX)
{
    CResultsDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {IDC_CHART_GRP_GEARS, &m_gearsGroup},        {IDC_CHART_RANGE, &m_rangeChoice},
        {IDC_CHART_OWNED, &m_ownedChoice},           {IDC_CHART_USE_CLOSEST, &m_useClosest},
        {IDC_CHART_PAIRS_2, &m_twoPairs},            {IDC_CHART_PAIRS_3, &m_threePairs},
        {IDC_CHART_USE_CLEARANCE, &m_useClearance},  {IDC_CHART_LBL_LIST, &m_resultsLabel},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    BindForm(pDX, ChartForm(), m_fields, m_labels);
}

const CWnd& CChartDialog::FirstField() const
{
    return m_fields.front();
}

void CChartDialog::ShowInputs()
{
    ShowTexts();
    // Before any run the list has the two-pair layout, with no mounting or note columns.
    InitColumns(false, false, 2);
    ShowSettings();
}

void CChartDialog::ShowTexts()
{
    SetWindowText(Text(TextId::ChartCaption));
    const std::pair<CWnd*, TextId> labels[] = {
        {&m_gearsGroup, TextId::ChartGearsGroup},        {&m_rangeChoice, TextId::ChartRangeChoice},
        {&m_ownedChoice, TextId::ChartOwnedChoice},      {&m_useClearance, TextId::ChartClearanceChoice},
        {&m_resultsLabel, TextId::ChartResultsLabel},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
    m_useClosest.SetWindowText(ChartWindowText(ChartWindowTextId::ClosestChoice, WindowLanguage()));
    m_twoPairs.SetWindowText(ChartWindowText(ChartWindowTextId::TwoPairsChoice, WindowLanguage()));
    m_threePairs.SetWindowText(ChartWindowText(ChartWindowTextId::ThreePairsChoice, WindowLanguage()));
    const std::span<const ChartFormField> form = ChartForm();
    for (std::size_t place = 0; place < form.size(); ++place)
        m_labels[place].SetWindowText(ChartLabelText(form[place], WindowLanguage()));
}

void CChartDialog::InitColumns(bool withMounting, bool withNotes, std::int32_t pairs)
{
    while (m_list.GetColumnCount() > 0) m_list.SendMessage(LVM_DELETECOLUMN, 0);
    m_columns.clear();
    for (std::size_t index = 0; index < std::size(kColumns); ++index) {
        if ((index == kMountColumn && !withMounting) || (index == kNoteColumn && !withNotes)) continue;
        if (pairs == 2 && (index == kFirstThreePairsColumn || index == kFirstThreePairsColumn + 1)) continue;
        const ChartColumn& column = kColumns[index];
        m_list.InsertColumn(static_cast<int>(m_columns.size()), column.heading != nullptr ? column.heading : Text(column.text),
                            LVCFMT_LEFT, ScaleForDpi(column.widthPixels, Dpi()));
        // m_columns holds, in list order, the kColumns index shown by each list column: list
        // column n shows kColumns[m_columns[n]].
        m_columns.push_back(index);
    }
}

void CChartDialog::OnDpiChanged()
{
    // Rescales each shown column from its 96-DPI width, then refits the notes.
    for (std::size_t shown = 0; shown < m_columns.size(); ++shown)
        m_list.SetColumnWidth(static_cast<int>(shown), ScaleForDpi(kColumns[m_columns[shown]].widthPixels, Dpi()));
    FitNotes();
}

// The notes grow with the primes they name: their column takes the longest
// whole, never less than its usual width.
void CChartDialog::FitNotes()
{
    // Notes are always the last list column when shown, because kNoteColumn is last in kColumns.
    if (m_columns.empty() || m_columns.back() != kNoteColumn) return;
    const int column = static_cast<int>(m_columns.size()) - 1;
    m_list.SetColumnWidth(column, LVSCW_AUTOSIZE);
    const int fitted = static_cast<int>(m_list.SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
    // The autosized width is read back and raised to the scaled default if smaller. A fit of 200
    // at 96 DPI becomes 560.
    m_list.SetColumnWidth(column, std::max(fitted, ScaleForDpi(kColumns[kNoteColumn].widthPixels, Dpi())));
}

void CChartDialog::ShowSettings()
{
    const std::span<const ChartFormField> form = ChartForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const ChartFormField& field = form[place];
        if (field.remembered == ChartRemembered::List) {
            std::string text = RememberedText(field.key).value_or("");
            // A remembered list that no longer parses is shown as an empty field.
            if (!ListReads(field.field, text)) text.clear();
            m_fields[place].SetWindowText(text);
        } else if (field.remembered == ChartRemembered::Count) {
            const auto least = static_cast<DWORD>(field.least), most = static_cast<DWORD>(field.most);
            // A remembered count outside least..most, or a missing one, gives the field's
            // fallback.
            const DWORD count = RememberedNumber(field.key, least, most).value_or(static_cast<DWORD>(field.fallback));
            m_fields[place].SetWindowText(std::to_string(count));
        }
    }
    // Each radio pair is set from one switch, so exactly one button of each pair is checked.
    const bool owned = RememberedNumber(kGearModeKey, 0, 1).value_or(0) == 1;
    m_rangeChoice.SetCheck(!owned);
    m_ownedChoice.SetCheck(owned);
    m_useClosest.SetCheck(RememberedNumber(kUseClosestKey, 0, 1).value_or(0) == 1);
    // Two pairs unless 3 is remembered; a missing or out-of-range value counts as 2.
    const bool threePairs = RememberedNumber(kPairsKey, 2, 3).value_or(2) == 3;
    m_twoPairs.SetCheck(!threePairs);
    m_threePairs.SetCheck(threePairs);
    m_useClearance.SetCheck(RememberedNumber(kUseClearanceKey, 0, 1).value_or(0) == 1);
}

void CChartDialog::RememberSettings()
{
    // Every field that reads, used or not; the others keep what was remembered
    // before. Each value on its own: one that cannot be written leaves the others.
    const std::span<const ChartFormField> form = ChartForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const ChartFormField& field = form[place];
        const std::string text = Typed(place);
        // A list that does not parse and a count that CountOf refuses are not written.
        if (field.remembered == ChartRemembered::List && ListReads(field.field, text)) {
            WriteUserText(field.key, text);
        } else if (field.remembered == ChartRemembered::Count) {
            if (const std::optional<std::int32_t> count = CountOf(field, text))
                WriteUserNumber(field.key, static_cast<DWORD>(*count));
        }
    }
    // The four switches are written on every call.
    WriteUserNumber(kGearModeKey, m_ownedChoice.IsChecked() ? 1 : 0);
    WriteUserNumber(kUseClosestKey, m_useClosest.IsChecked() ? 1 : 0);
    WriteUserNumber(kPairsKey, m_threePairs.IsChecked() ? 3 : 2);
    WriteUserNumber(kUseClearanceKey, m_useClearance.IsChecked() ? 1 : 0);
}

void CChartDialog::ShowMachine(const Machine* machine)
{
    // A null machine leaves the form as it is.
    if (machine == nullptr) return;
    const MachineFieldTexts texts = UserFieldTextsOf(*machine);
    ShowMachineTexts(ChartForm(), m_fields, texts);
    // A choice changes only when the machine's texts carry its value. A clearance turns its
    // checkbox on, but its absence never turns it off. Any pairs text but "3" selects two pairs.
    if (texts.ownedGears) {
        m_rangeChoice.SetCheck(!*texts.ownedGears);
        m_ownedChoice.SetCheck(*texts.ownedGears);
    }
    if (texts.pairs) {
        m_twoPairs.SetCheck(*texts.pairs != "3");
        m_threePairs.SetCheck(*texts.pairs == "3");
    }
    if (texts.clearance) m_useClearance.SetCheck(true);
    // The gear mode may have changed, so the enabled fields are refreshed.
    ShowEnabled();
}

void CChartDialog::ShowEnabled()
{
    const bool running = Running();
    // Only the fields the choices read take input, each with its label: the
    // dialog manager then skips the others' access keys. The clearance keeps
    // its count while its choice is off.
    const std::span<const ChartFormField> form = ChartForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const ChartFieldUse use = form[place].use;
        // Clearance fields stay enabled whenever no run is going, even with their checkbox off;
        // the other fields follow Reads.
        const bool reads = !running && (use == ChartFieldUse::Clearance || Reads(use));
        m_fields[place].EnableWindow(reads);
        m_labels[place].EnableWindow(reads);
    }
    // Every choice is disabled while a run goes on.
    for (CWnd* choice : std::initializer_list<CWnd*>{&m_rangeChoice, &m_ownedChoice, &m_useClosest, &m_twoPairs,
                                                    &m_threePairs, &m_useClearance})
        choice->EnableWindow(!running);
    m_machineChooser.Enable(!running);
}

bool CChartDialog::Reads(ChartFieldUse use) const
{
    switch (use) {
    case ChartFieldUse::Always: return true;
    case ChartFieldUse::Range: return !m_ownedChoice.IsChecked();
    case ChartFieldUse::Owned: return m_ownedChoice.IsChecked();
    case ChartFieldUse::Places: return !m_useClosest.IsChecked();
    case ChartFieldUse::Closest: return m_useClosest.IsChecked();
    // The Clearance case falls through to the clearance checkbox.
    case ChartFieldUse::Clearance: break;
    }
    return m_useClearance.IsChecked();
}

std::string CChartDialog::Typed(std::size_t place) const
{
    const CWnd& control = m_fields[place];
    switch (ChartForm()[place].kind) {
    // A list is taken as typed. A number goes through FieldText. A count also drops a leading plus
    // when something follows it: "+5" becomes "5", but "+" stays "+".
    case ChartFieldKind::List: return control.GetWindowText();
    case ChartFieldKind::Number: return FieldText(control);
    case ChartFieldKind::Count: break;
    }
    std::string text = FieldText(control);
    if (text.size() > 1 && text.front() == '+') text.erase(0, 1);
    return text;
}

CWnd& CChartDialog::FieldOf(JobField field)
{
    // A field outside the form falls back to the two-pairs button, which then takes the focus for
    // that problem.
    if (const std::optional<std::size_t> place = ChartFormPlaceOf(field)) return m_fields[*place];
    return m_twoPairs;
}

std::optional<IndexWork> CChartDialog::ReadChartWork()
{
    FieldTexts texts;
    texts.lists = UserListLocale();
    const std::span<const ChartFormField> form = ChartForm();
    for (std::size_t place = 0; place < form.size(); ++place)
        if (Reads(form[place].use)) texts.Set(form[place].field, Typed(place));
    texts.Set(JobField::Pairs, m_threePairs.IsChecked() ? "3" : "2");
    auto read = ReadWork(JobKind::Index, texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) {
        // Reject tells the message and focuses the field at fault; nothing is remembered then.
        Reject(ChartFieldMessage(*problem, WindowLanguage()), FieldOf(problem->field));
        return std::nullopt;
    }
    // Settings are written only once the whole job reads, so a refused form leaves the stored ones
    // untouched.
    RememberSettings();
    return std::get<IndexWork>(std::get<JobWork>(std::move(read)));
}

void CChartDialog::StartRun()
{
    std::optional<IndexWork> read = ReadChartWork();
    if (!read) return;
    // The work is moved out of the optional so that the lambda below can capture it by copy.
    JobWork work = std::move(*read);
    ShowPlacesUsed(work);
    // Rows a run before left untaken are not this chart's.
    m_arrivingRows.Clear();
    // The thread fills its own copy of the job and returns it as the run's result. Rows reach the
    // window only through m_arrivingRows.
    const bool started = m_run.Start(m_hWnd, [job = work, rows = &m_arrivingRows](const ChartProgress& progress) mutable {
        RunWork(job, progress, [rows](const ChartRow& row) { rows->Push(row); });
        return std::move(job);
    });
    // If the thread did not start, m_work and the columns stay as they were.
    if (!started) return;
    // m_work holds the new inputs during the run so that Inputs() serves the batches. Its chart
    // stays empty until Finish replaces the whole job.
    m_work = std::move(work);
    ShowStarted(static_cast<int>(Inputs().denominators.size()));
    // The notes are told once the chart is whole.
    InitColumns(Inputs().clearance.has_value(), false, Inputs().pairs);
}

void CChartDialog::ShowArrivedRows()
{
    Chart arrived;
    arrived.pairs = Inputs().pairs;
    // A few at a time, so that the window stays quick to answer.
    arrived.rows = m_arrivingRows.Take(100);
    if (arrived.rows.empty()) return;
    // Rows shown during the run carry empty notes; notes are worked out only for the whole chart.
    AppendLines(arrived, std::vector<std::string>(arrived.rows.size()));
}

std::string CChartDialog::ShowFinishedRun()
{
    // Finish joins the thread and returns the job with its chart filled.
    m_work = m_run.Finish();
    ShowChart();
    const auto rows = static_cast<int>(Shown().rows.size());
    const auto all = static_cast<int>(Inputs().denominators.size());
    // A cancelled run reports the rows made out of all the M asked for.
    return Shown().complete ? StringPrintf(Text(TextId::ChartStatusDone), rows)
                            : StringPrintf(Text(TextId::ChartStatusCancelled), rows, all);
}

std::vector<std::string> CChartDialog::ExactSetNotes() const
{
    std::vector<std::string> notes(Shown().rows.size());
    for (std::size_t row = 0; row < notes.size(); ++row) {
        // Rows with an exact set need no note. Neither do rows whose ratio cannot be formed, or
        // rows where WhatBlocksExactSets names no prime.
        if (Shown().rows[row].exactCount > 0) continue;
        // Row n is paired with the nth denominator of the inputs.
        const std::optional<ExactRatio> ratio = ExactRatio::Of(Inputs().numeratorL.exact, Inputs().denominators[row].exact);
        if (!ratio) continue;
        const std::vector<std::uint64_t> primes = WhatBlocksExactSets(*ratio, Inputs().inventory).primes;
        if (!primes.empty()) notes[row] = NoExactSetReason(primes, WindowLanguage());
    }
    return notes;
}

void CChartDialog::ShowChart()
{
    const Chart& chart = Shown();
    const std::vector<std::string> notes = ExactSetNotes();
    // The rows shown while the chart was made give way to the whole chart.
    m_list.DeleteAllItems();
    // The note column appears only if at least one note is non-empty.
    InitColumns(Inputs().clearance.has_value(),
                std::any_of(notes.begin(), notes.end(), [](const std::string& note) { return !note.empty(); }), chart.pairs);
    AppendLines(chart, notes);
}

void CChartDialog::AppendLines(const Chart& chart, const std::vector<std::string>& notes)
{
    const bool withClearance = Inputs().clearance.has_value();
    // As the main window's table shows numbers: with the locale's separator.
    const ChartCellStyle style{std::localeconv()->decimal_point[0], Text(TextId::ChartYes), Text(TextId::ChartNo),
                               "\u2013", true};
    // Redraw is off during the bulk insert; it is turned back on and the list repainted after.
    m_list.SendMessage(WM_SETREDRAW, FALSE);
    // New lines go after the existing items, so batches during a run accumulate.
    int index = m_list.GetItemCount();
    for (const ChartLine& line : ChartLines(chart)) {
        std::vector<std::string> cells = ChartLineCells(line, style, withClearance);
        // What belongs to the M, once, on its first line.
        if (!line.firstOfRow) std::fill(cells.begin() + 1, cells.begin() + kChartRowCells, std::string());
        // Without a clearance an empty mounting cell is appended, so the note always follows the
        // mounting's place, as CellOfColumn expects.
        if (!withClearance) cells.emplace_back();
        // line.row points into chart.rows, so the difference is that row's index, which picks its
        // note.
        const auto row = static_cast<std::size_t>(line.row - chart.rows.data());
        cells.push_back(line.firstOfRow ? notes[row] : std::string());
        // Each list column takes its cell through CellOfColumn. With two pairs, the list column
        // showing i (kColumns 9) takes cells[7].
        const int item = m_list.InsertItem(index, cells[CellOfColumn(m_columns.front(), chart.pairs)], index);
        for (std::size_t shown = 1; shown < m_columns.size(); ++shown)
            m_list.SetItemText(item, static_cast<int>(shown), cells[CellOfColumn(m_columns[shown], chart.pairs)]);
        ++index;
    }
    // The note column is refitted before redraw resumes, so the list is painted once at its final
    // width.
    FitNotes();
    m_list.SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_list.m_hWnd, nullptr, TRUE);
}

std::string CChartDialog::CsvBytes() const
{
    return WorkCsv(*m_work);
}

std::string CChartDialog::HtmlBytes() const
{
    return WorkHtml(*m_work, m_language);
}
