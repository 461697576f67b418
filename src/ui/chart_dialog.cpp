#include "chart_dialog.h"

#include <algorithm>
#include <clocale>
#include <initializer_list>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "blocking_primes.h"
#include "chart_cells.h"
#include "chart_window_texts.h"
#include "gear_list.h"
#include "list_items.h"
#include "toolkit_texts.h"
#include "user_settings.h"
#include "denominator_list.h"
#include "dpi.h"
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

struct ChartColumn {
    const char* heading;  // null: the text below
    TextId text;
    int widthPixels;  // at 96 DPI
};
// M, the best set (or train), the counts of acceptable and of exact sets of
// the M, whether the set is exact; with a clearance, how the set is mounted;
// last, when an M can have no exact set, why.
constexpr ChartColumn kColumns[] = {
    {"M", {}, 56},
    {"a", {}, 36},
    {"b", {}, 36},
    {"c", {}, 36},
    {"d", {}, 36},
    {"e", {}, 36},
    {"f", {}, 36},
    {"i", {}, 100},
    {"r", {}, 84},
    {nullptr, TextId::ChartSetsHeading, 64},
    {nullptr, TextId::ChartExactCountHeading, 80},
    {nullptr, TextId::ChartExactHeading, 64},
    {nullptr, TextId::ChartMountHeading, 100},
    {nullptr, TextId::ChartNoteHeading, 560},
};
constexpr std::size_t kFirstThreePairsColumn = 5;  // e and f, of trains only
constexpr std::size_t kMountColumn = 12;
constexpr std::size_t kNoteColumn = 13;

// Where a column's text stands among a chart line's cells (the note is the
// window's own, after the mounting's cell).
std::size_t CellOfColumn(std::size_t column, std::int32_t pairs)
{
    // Of two pairs; e and f have none, and three pairs move what follows d by two.
    constexpr std::size_t kTwoPairsCell[] = {0, 3, 4, 5, 6, 0, 0, 7, 8, 1, 2, 9, 10, 11};
    if (column == kFirstThreePairsColumn || column == kFirstThreePairsColumn + 1) return column + 2;
    const std::size_t cell = kTwoPairsCell[column];
    return cell >= 7 && pairs == 3 ? cell + 2 : cell;
}

// What the window remembers for the user: the last chart's list of M, gears,
// best count, closest count, pairs and clearance.
constexpr const char* kDenominatorsKey = "ChartDenominators";
constexpr const char* kGearModeKey = "ChartGearMode";  // 0 a range, 1 the gears owned
constexpr const char* kGearListKey = "ChartOwnedGears";
constexpr const char* kBestCountKey = "ChartBestCount";
constexpr const char* kUseClosestKey = "ChartUseClosest";
constexpr const char* kClosestCountKey = "ChartClosestCount";
constexpr const char* kPairsKey = "ChartPairs";  // 2 or 3
constexpr const char* kUseClearanceKey = "ChartUseClearance";
constexpr const char* kClearanceKey = "ChartClearance";  // teeth
constexpr DWORD kMostCount = std::numeric_limits<std::int32_t>::max();

constexpr ResultsControls kResultsControls{IDC_CHART_START,    IDC_CHART_LIST,     IDC_CHART_STATUS, IDC_CHART_PROGRESS,
                                           IDC_CHART_COPY,     IDC_CHART_SAVE_CSV, IDC_CHART_SAVE_HTML};

ResultsTexts ChartResultsTexts()
{
    return {Text(TextId::StatusIdle),      Text(TextId::ChartStartButton),    Text(TextId::ChartCancelButton),
            Text(TextId::ChartStatusRunning), Text(TextId::ChartCopyButton),  Text(TextId::ChartSaveCsvButton),
            Text(TextId::ChartSaveHtmlButton), Text(TextId::ChartCloseButton)};
}

}  // namespace

CChartDialog::CChartDialog(CWnd* parent, MainWindowFields start)
    : CResultsDialog(IDD_CHART, parent, kResultsControls, ChartResultsTexts()), m_start(std::move(start))
{
}

CChartDialog::~CChartDialog() = default;

std::span<const MessageMapEntry> CChartDialog::GetMessageMap() const
{
    static constexpr MessageMapEntry kMap[] = {
        OnCommand<&CChartDialog::OnMachineChosen>(IDC_CHART_MACHINE, CBN_SELCHANGE),
        OnCommand<&CChartDialog::OnEditMachines>(IDC_CHART_MACHINES, BN_CLICKED),
        OnCommand<&CChartDialog::ShowEnabled>(IDC_CHART_USE_CLOSEST, BN_CLICKED),
    };
    return kMap;
}

void CChartDialog::DoDataExchange(CDataExchange* pDX)
{
    CResultsDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {IDC_CHART_LBL_L, &m_numeratorLabel},     {IDC_CHART_L, &m_numerator},
        {IDC_CHART_LBL_M, &m_denominatorsLabel},  {IDC_CHART_M, &m_denominators},
        {IDC_CHART_GRP_GEARS, &m_gearsGroup},     {IDC_CHART_RANGE, &m_rangeChoice},
        {IDC_CHART_OWNED, &m_ownedChoice},        {IDC_CHART_LBL_MIN, &m_fromLabel},
        {IDC_CHART_MIN, &m_lowest},               {IDC_CHART_LBL_MAX, &m_toLabel},
        {IDC_CHART_MAX, &m_highest},              {IDC_CHART_LBL_GEARS, &m_gearListLabel},
        {IDC_CHART_GEARS, &m_gearList},           {IDC_CHART_LBL_PLACES, &m_placesLabel},
        {IDC_CHART_PLACES, &m_places},            {IDC_CHART_LBL_BEST, &m_bestLabel},
        {IDC_CHART_BEST, &m_best},                {IDC_CHART_USE_CLOSEST, &m_useClosest},
        {IDC_CHART_LBL_CLOSEST, &m_closestLabel}, {IDC_CHART_CLOSEST, &m_closest},
        {IDC_CHART_PAIRS_2, &m_twoPairs},         {IDC_CHART_PAIRS_3, &m_threePairs},
        {IDC_CHART_USE_CLEARANCE, &m_useClearance},
        {IDC_CHART_LBL_CLEARANCE, &m_teethLabel}, {IDC_CHART_CLEARANCE, &m_clearance},
        {IDC_CHART_LBL_LIST, &m_resultsLabel},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    m_machineChooser.Bind(pDX, IDC_CHART_LBL_MACHINE, IDC_CHART_MACHINE, IDC_CHART_MACHINES);
}

void CChartDialog::ShowInputs()
{
    ShowTexts();
    InitColumns(false, false, 2);
    m_numerator.SetWindowText(m_start.numerator);
    m_lowest.SetWindowText(m_start.lowest);
    m_highest.SetWindowText(m_start.highest);
    m_places.SetWindowText(m_start.places);
    ShowSettings();
    // The machine chosen last fills what it has over the rest.
    m_machineChooser.Init();
    ShowMachine(m_machineChooser.Chosen());
}

void CChartDialog::ShowTexts()
{
    SetWindowText(Text(TextId::ChartCaption));
    const std::pair<CWnd*, TextId> labels[] = {
        {&m_numeratorLabel, TextId::ChartNumeratorLabel}, {&m_denominatorsLabel, TextId::ChartDenominatorsLabel},
        {&m_gearsGroup, TextId::ChartGearsGroup},         {&m_rangeChoice, TextId::ChartRangeChoice},
        {&m_fromLabel, TextId::ChartFromLabel},           {&m_toLabel, TextId::ChartToLabel},
        {&m_ownedChoice, TextId::ChartOwnedChoice},       {&m_gearListLabel, TextId::ChartGearListLabel},
        {&m_placesLabel, TextId::ChartPlacesLabel},       {&m_bestLabel, TextId::ChartBestLabel},
        {&m_useClearance, TextId::ChartClearanceChoice},  {&m_teethLabel, TextId::ChartTeethLabel},
        {&m_resultsLabel, TextId::ChartResultsLabel},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
    m_useClosest.SetWindowText(ChartWindowText(ChartWindowTextId::ClosestChoice, WindowLanguage()));
    m_closestLabel.SetWindowText(ChartWindowText(ChartWindowTextId::ClosestCountLabel, WindowLanguage()));
    m_twoPairs.SetWindowText(ChartWindowText(ChartWindowTextId::TwoPairsChoice, WindowLanguage()));
    m_threePairs.SetWindowText(ChartWindowText(ChartWindowTextId::ThreePairsChoice, WindowLanguage()));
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
        m_columns.push_back(index);
    }
}

void CChartDialog::OnDpiChanged()
{
    for (std::size_t shown = 0; shown < m_columns.size(); ++shown)
        m_list.SetColumnWidth(static_cast<int>(shown), ScaleForDpi(kColumns[m_columns[shown]].widthPixels, Dpi()));
}

void CChartDialog::ShowSettings()
{
    // A list the window would refuse is no list to start from.
    std::string denominators = RememberedText(kDenominatorsKey).value_or("");
    if (!std::holds_alternative<std::vector<TypedNumber>>(ParseDenominatorList(denominators, UserListLocale())))
        denominators.clear();
    m_denominators.SetWindowText(denominators);
    std::string gearList = RememberedText(kGearListKey).value_or("");
    if (!std::holds_alternative<GearInventory>(ParseGearList(gearList, UserListLocale()))) gearList.clear();
    const bool owned = RememberedNumber(kGearModeKey, 0, 1).value_or(0) == 1;
    m_rangeChoice.SetCheck(!owned);
    m_ownedChoice.SetCheck(owned);
    m_gearList.SetWindowText(gearList);
    m_best.SetWindowText(std::to_string(RememberedNumber(kBestCountKey, 1, 10).value_or(1)));
    m_useClosest.SetCheck(RememberedNumber(kUseClosestKey, 0, 1).value_or(0) == 1);
    m_closest.SetWindowText(std::to_string(RememberedNumber(kClosestCountKey, 1, kMostCount).value_or(3)));
    const bool threePairs = RememberedNumber(kPairsKey, 2, 3).value_or(2) == 3;
    m_twoPairs.SetCheck(!threePairs);
    m_threePairs.SetCheck(threePairs);
    m_useClearance.SetCheck(RememberedNumber(kUseClearanceKey, 0, 1).value_or(0) == 1);
    m_clearance.SetWindowText(std::to_string(RememberedNumber(kClearanceKey, 0, kMostCount).value_or(15)));
}

void CChartDialog::ShowMachine(const Machine* machine)
{
    if (machine == nullptr) return;
    const MachineFieldTexts texts = FieldTextsOf(*machine);
    if (texts.indexConstant) m_numerator.SetWindowText(*texts.indexConstant);
    if (texts.ownedGears) {
        m_rangeChoice.SetCheck(!*texts.ownedGears);
        m_ownedChoice.SetCheck(*texts.ownedGears);
    }
    if (texts.lowest) m_lowest.SetWindowText(*texts.lowest);
    if (texts.highest) m_highest.SetWindowText(*texts.highest);
    if (texts.gearList) m_gearList.SetWindowText(*texts.gearList);
    if (texts.pairs) {
        m_twoPairs.SetCheck(*texts.pairs != "3");
        m_threePairs.SetCheck(*texts.pairs == "3");
    }
    if (texts.clearance) {
        m_useClearance.SetCheck(true);
        m_clearance.SetWindowText(*texts.clearance);
    }
}

void CChartDialog::OnMachineChosen()
{
    ShowMachine(m_machineChooser.OnChosen());
}

void CChartDialog::OnEditMachines()
{
    ShowMachine(m_machineChooser.OnEditMachines(*this));
}

void CChartDialog::ShowEnabled()
{
    const bool running = Running();
    for (CWnd* input : std::initializer_list<CWnd*>{&m_numerator, &m_denominators, &m_rangeChoice, &m_ownedChoice,
                                                   &m_lowest, &m_highest, &m_gearList, &m_useClosest,
                                                   &m_twoPairs, &m_threePairs, &m_useClearance, &m_clearance})
        input->EnableWindow(!running);
    m_machineChooser.Enable(!running);
    const bool closest = m_useClosest.IsChecked();
    m_places.EnableWindow(!running && !closest);
    m_best.EnableWindow(!running && !closest);
    m_closest.EnableWindow(!running && closest);
}

std::string CChartDialog::NumberText(const CEdit& field)
{
    std::string text = FieldText(field);
    if (text.size() > 1 && text.front() == '+') text.erase(0, 1);
    return text;
}

void CChartDialog::Reject(const std::string& message, CWnd& field)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(field);
}

CWnd& CChartDialog::FieldOf(JobField field)
{
    switch (field) {
    case JobField::Numerator: return m_numerator;
    case JobField::Denominators: return m_denominators;
    case JobField::Lowest: return m_lowest;
    case JobField::Highest: return m_highest;
    case JobField::Gears: return m_gearList;
    case JobField::Places: return m_places;
    case JobField::Closest: return m_closest;
    case JobField::Best: return m_best;
    case JobField::Pairs: return m_twoPairs;
    default: break;
    }
    return m_clearance;
}

std::optional<IndexWork> CChartDialog::ReadChartWork()
{
    const bool owned = m_ownedChoice.IsChecked();
    const bool useClosest = m_useClosest.IsChecked();
    const std::int32_t pairs = m_threePairs.IsChecked() ? 3 : 2;
    const bool useClearance = m_useClearance.IsChecked();
    FieldTexts texts;
    texts.lists = UserListLocale();
    texts.Set(JobField::Numerator, FieldText(m_numerator));
    const std::string denominators = m_denominators.GetWindowText();
    texts.Set(JobField::Denominators, denominators);
    const std::string gearList = m_gearList.GetWindowText();
    if (owned) {
        texts.Set(JobField::Gears, gearList);
    } else {
        texts.Set(JobField::Lowest, NumberText(m_lowest));
        texts.Set(JobField::Highest, NumberText(m_highest));
    }
    // The closest sets take the place of the places and of the best count.
    const std::string closest = NumberText(m_closest);
    if (useClosest) {
        texts.Set(JobField::Closest, closest);
    } else {
        texts.Set(JobField::Places, NumberText(m_places));
        texts.Set(JobField::Best, NumberText(m_best));
    }
    texts.Set(JobField::Pairs, std::to_string(pairs));
    const std::string clearance = NumberText(m_clearance);
    if (useClearance) texts.Set(JobField::Clearance, clearance);

    auto read = ReadWork(JobKind::Index, texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) {
        Reject(ChartFieldMessage(*problem, WindowLanguage()), FieldOf(problem->field));
        return std::nullopt;
    }
    IndexWork work = std::get<IndexWork>(std::get<JobWork>(std::move(read)));
    const ChartInputs& inputs = work.inputs;
    // What is remembered for the next time: every field that reads, used or
    // not; the others keep what was remembered before. Each value on its own:
    // one that cannot be written leaves the others.
    WriteUserText(kDenominatorsKey, denominators);
    WriteUserNumber(kGearModeKey, owned ? 1 : 0);
    if (std::holds_alternative<GearInventory>(ParseGearList(gearList, texts.lists))) WriteUserText(kGearListKey, gearList);
    if (!inputs.closest) WriteUserNumber(kBestCountKey, static_cast<DWORD>(inputs.bestCount));
    WriteUserNumber(kUseClosestKey, useClosest ? 1 : 0);
    std::int32_t closestCount = 0;
    if (inputs.closest) WriteUserNumber(kClosestCountKey, static_cast<DWORD>(*inputs.closest));
    else if (ParseInt32(closest, closestCount) == NumberError::None && closestCount >= 1)
        WriteUserNumber(kClosestCountKey, static_cast<DWORD>(closestCount));
    WriteUserNumber(kPairsKey, static_cast<DWORD>(pairs));
    WriteUserNumber(kUseClearanceKey, useClearance ? 1 : 0);
    std::int32_t unusedClearance = 0;
    if (inputs.clearance) WriteUserNumber(kClearanceKey, static_cast<DWORD>(*inputs.clearance));
    else if (ParseInt32(clearance, unusedClearance) == NumberError::None && unusedClearance >= 0)
        WriteUserNumber(kClearanceKey, static_cast<DWORD>(unusedClearance));
    return work;
}

void CChartDialog::StartRun()
{
    std::optional<IndexWork> work = ReadChartWork();
    if (!work) return;
    // As the main window does: the field shows the places the chart uses.
    if (!work->inputs.closest) m_places.SetWindowText(std::to_string(ClampDecimalPlaces(work->inputs.decimalPlaces)));
    const bool started = m_run.Start(m_hWnd, [job = JobWork(*work)](const ChartProgress& progress) mutable {
        RunWork(job, progress);
        return std::move(job);
    });
    if (!started) return;
    m_work = JobWork(std::move(*work));
    ShowStarted(static_cast<int>(Inputs().denominators.size()));
}

std::string CChartDialog::ShowFinishedRun()
{
    m_work = m_run.Finish();
    ShowChart();
    const auto rows = static_cast<int>(Shown().rows.size());
    const auto all = static_cast<int>(Inputs().denominators.size());
    return Shown().complete ? StringPrintf(Text(TextId::ChartStatusDone), rows)
                            : StringPrintf(Text(TextId::ChartStatusCancelled), rows, all);
}

std::vector<std::string> CChartDialog::ExactSetNotes() const
{
    std::vector<std::string> notes(Shown().rows.size());
    for (std::size_t row = 0; row < notes.size(); ++row) {
        if (Shown().rows[row].exactCount > 0) continue;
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
    const bool withClearance = Inputs().clearance.has_value();
    const std::vector<std::string> notes = ExactSetNotes();
    InitColumns(withClearance, std::any_of(notes.begin(), notes.end(), [](const std::string& note) { return !note.empty(); }),
                chart.pairs);
    // As the main window's table shows numbers: with the locale's separator.
    const ChartCellStyle style{std::localeconv()->decimal_point[0], Text(TextId::ChartYes), Text(TextId::ChartNo),
                               "\u2013", true};
    m_list.SendMessage(WM_SETREDRAW, FALSE);
    int index = 0;
    for (const ChartLine& line : ChartLines(chart)) {
        std::vector<std::string> cells = ChartLineCells(line, style, withClearance);
        // What belongs to the M, once, on its first line.
        if (!line.firstOfRow) std::fill(cells.begin() + 1, cells.begin() + kChartRowCells, std::string());
        if (!withClearance) cells.emplace_back();
        const auto row = static_cast<std::size_t>(line.row - chart.rows.data());
        cells.push_back(line.firstOfRow ? notes[row] : std::string());
        const int item = m_list.InsertItem(index, cells[CellOfColumn(m_columns.front(), chart.pairs)], index);
        for (std::size_t shown = 1; shown < m_columns.size(); ++shown)
            m_list.SetItemText(item, static_cast<int>(shown), cells[CellOfColumn(m_columns[shown], chart.pairs)]);
        ++index;
    }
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
