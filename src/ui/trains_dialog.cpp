#include "trains_dialog.h"

#include <algorithm>
#include <clocale>
#include <utility>

#include "advice_dialog.h"
#include "dpi.h"
#include "interface_texts.h"
#include "label_text.h"
#include "machine_field_texts.h"
#include "resource.h"
#include "string_printf.h"
#include "utf16.h"
#include "win_app.h"

namespace {

// The thread kinds in the order of the drop-down list.
constexpr ThreadKind kKinds[] = {ThreadKind::Pitch, ThreadKind::Tpi, ThreadKind::Module, ThreadKind::DiametralPitch};
constexpr TrainsText kKindTexts[] = {TrainsText::KindPitch, TrainsText::KindTpi, TrainsText::KindModule, TrainsText::KindDp};

void AddChoice(CWnd& list, const char* text)
{
    ::SendMessageW(list.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToUtf16(text).c_str()));
}

int Chosen(const CWnd& list)
{
    return static_cast<int>(::SendMessageW(list.m_hWnd, CB_GETCURSEL, 0, 0));
}

constexpr ResultsControls kResultsControls{IDC_TRAINS_START,    IDC_TRAINS_LIST,     IDC_TRAINS_STATUS, IDC_TRAINS_PROGRESS,
                                           IDC_TRAINS_COPY,     IDC_TRAINS_SAVE_CSV, IDC_TRAINS_SAVE_HTML};

ResultsTexts TrainsResultsTexts(Language language)
{
    const auto text = [language](TrainsText id) { return TrainsWindowText(id, language); };
    return {text(TrainsText::StatusIdle), text(TrainsText::StartButton),    text(TrainsText::CancelButton),
            text(TrainsText::StatusRunning), text(TrainsText::CopyButton), text(TrainsText::SaveCsvButton),
            text(TrainsText::SaveHtmlButton), text(TrainsText::CloseButton)};
}

}  // namespace

CTrainsDialog::CTrainsDialog(CWnd* parent, MainWindowFields start)
    : CResultsDialog(IDD_TRAINS, parent, kResultsControls, TrainsResultsTexts(WindowLanguage())),
      m_start(std::move(start))
{
}

CTrainsDialog::~CTrainsDialog() = default;

std::span<const MessageMapEntry> CTrainsDialog::GetMessageMap() const
{
    static constexpr MessageMapEntry kMap[] = {
        OnCommand<&CTrainsDialog::OnMachineChosen>(IDC_TRAINS_MACHINE, CBN_SELCHANGE),
        OnCommand<&CTrainsDialog::OnEditMachines>(IDC_TRAINS_MACHINES, BN_CLICKED),
        OnCommand<&CTrainsDialog::OnJobChoice>(IDC_TRAINS_INDEX, BN_CLICKED),
        OnCommand<&CTrainsDialog::OnJobChoice>(IDC_TRAINS_THREAD, BN_CLICKED),
        OnCommand<&CTrainsDialog::OnJobChoice>(IDC_TRAINS_HELIX, BN_CLICKED),
        OnCommand<&CTrainsDialog::ShowEnabled>(IDC_TRAINS_RANGE, BN_CLICKED),
        OnCommand<&CTrainsDialog::ShowEnabled>(IDC_TRAINS_OWNED, BN_CLICKED),
        OnCommand<&CTrainsDialog::ShowEnabled>(IDC_TRAINS_USE_CLOSEST, BN_CLICKED),
        OnCommand<&CTrainsDialog::Advise>(IDC_TRAINS_ADVISE, BN_CLICKED),
    };
    return kMap;
}

void CTrainsDialog::DoDataExchange(CDataExchange* pDX)
{
    CResultsDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {IDC_TRAINS_GRP_JOB, &m_jobGroup},
        {IDC_TRAINS_INDEX, &m_indexChoice},
        {IDC_TRAINS_THREAD, &m_threadChoice},
        {IDC_TRAINS_HELIX, &m_helixChoice},
        {IDC_TRAINS_LBL_L, &m_numeratorLabel},
        {IDC_TRAINS_L, &m_numerator},
        {IDC_TRAINS_LBL_M, &m_denominatorsLabel},
        {IDC_TRAINS_M, &m_denominators},
        {IDC_TRAINS_LBL_KIND, &m_kindLabel},
        {IDC_TRAINS_KIND, &m_kind},
        {IDC_TRAINS_LBL_SIZES, &m_sizesLabel},
        {IDC_TRAINS_SIZES, &m_sizes},
        {IDC_TRAINS_LBL_LEADSCREW, &m_leadscrewLabel},
        {IDC_TRAINS_LEADSCREW, &m_leadscrew},
        {IDC_TRAINS_LBL_UNIT, &m_unitLabel},
        {IDC_TRAINS_UNIT, &m_unit},
        {IDC_TRAINS_LBL_FIXED, &m_fixedLabel},
        {IDC_TRAINS_FIXED, &m_fixed},
        {IDC_TRAINS_LBL_LENGTH, &m_lengthLabel},
        {IDC_TRAINS_LENGTH, &m_length},
        {IDC_TRAINS_LBL_CONSTANT, &m_constantLabel},
        {IDC_TRAINS_CONSTANT, &m_constant},
        {IDC_TRAINS_LBL_MODULE, &m_moduleLabel},
        {IDC_TRAINS_MODULE, &m_module},
        {IDC_TRAINS_LBL_ANGLE, &m_angleLabel},
        {IDC_TRAINS_ANGLE, &m_angle},
        {IDC_TRAINS_LBL_STARTS, &m_startsLabel},
        {IDC_TRAINS_STARTS, &m_starts},
        {IDC_TRAINS_LBL_TEETH, &m_teethLabel},
        {IDC_TRAINS_TEETH, &m_teeth},
        {IDC_TRAINS_GRP_GEARS, &m_gearsGroup},
        {IDC_TRAINS_RANGE, &m_rangeChoice},
        {IDC_TRAINS_LBL_MIN, &m_fromLabel},
        {IDC_TRAINS_MIN, &m_lowest},
        {IDC_TRAINS_LBL_MAX, &m_toLabel},
        {IDC_TRAINS_MAX, &m_highest},
        {IDC_TRAINS_OWNED, &m_ownedChoice},
        {IDC_TRAINS_LBL_GEARS, &m_gearListLabel},
        {IDC_TRAINS_GEARS, &m_gearList},
        {IDC_TRAINS_LBL_PAIRS, &m_pairsLabel},
        {IDC_TRAINS_PAIRS, &m_pairs},
        {IDC_TRAINS_LBL_PLACES, &m_placesLabel},
        {IDC_TRAINS_PLACES, &m_places},
        {IDC_TRAINS_USE_CLOSEST, &m_useClosest},
        {IDC_TRAINS_LBL_CLOSEST, &m_closestLabel},
        {IDC_TRAINS_CLOSEST, &m_closest},
        {IDC_TRAINS_LBL_BEST, &m_bestLabel},
        {IDC_TRAINS_BEST, &m_best},
        {IDC_TRAINS_USE_CLEARANCE, &m_useClearance},
        {IDC_TRAINS_LBL_CLEARANCE, &m_clearanceLabel},
        {IDC_TRAINS_CLEARANCE, &m_clearance},
        {IDC_TRAINS_ADVISE, &m_adviseButton},
        {IDC_TRAINS_LBL_LIST, &m_resultsLabel},
        {IDC_TRAINS_NOTES, &m_notes},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    m_machineChooser.Bind(pDX, IDC_TRAINS_LBL_MACHINE, IDC_TRAINS_MACHINE, IDC_TRAINS_MACHINES);
}

void CTrainsDialog::ShowInputs()
{
    ShowTexts();
    FillChoices();
    m_numerator.SetWindowText(m_start.numerator);
    m_lowest.SetWindowText(m_start.lowest);
    m_highest.SetWindowText(m_start.highest);
    m_places.SetWindowText(m_start.places);
    ShowSettings(LoadTrainsSettings());
    // The machine chosen last fills what it has over the rest.
    m_machineChooser.Init();
    ShowMachine(m_machineChooser.Chosen());
}

const CWnd& CTrainsDialog::FirstField() const
{
    const Job job = ChosenJob();
    return job == Job::Index ? m_indexChoice : job == Job::Thread ? m_threadChoice : m_helixChoice;
}

void CTrainsDialog::ShowTexts()
{
    SetWindowText(Text(TrainsText::Caption));
    const std::pair<CWnd*, TrainsText> labels[] = {
        {&m_jobGroup, TrainsText::JobGroup},
        {&m_indexChoice, TrainsText::IndexChoice},
        {&m_threadChoice, TrainsText::ThreadChoice},
        {&m_helixChoice, TrainsText::HelixChoice},
        {&m_numeratorLabel, TrainsText::NumeratorLabel},
        {&m_denominatorsLabel, TrainsText::DenominatorsLabel},
        {&m_kindLabel, TrainsText::KindLabel},
        {&m_sizesLabel, TrainsText::SizesLabel},
        {&m_leadscrewLabel, TrainsText::LeadscrewLabel},
        {&m_unitLabel, TrainsText::UnitLabel},
        {&m_fixedLabel, TrainsText::FixedLabel},
        {&m_lengthLabel, TrainsText::LengthLabel},
        {&m_constantLabel, TrainsText::ConstantLabel},
        {&m_moduleLabel, TrainsText::ModuleLabel},
        {&m_angleLabel, TrainsText::AngleLabel},
        {&m_startsLabel, TrainsText::StartsLabel},
        {&m_teethLabel, TrainsText::TeethLabel},
        {&m_gearsGroup, TrainsText::GearsGroup},
        {&m_rangeChoice, TrainsText::RangeChoice},
        {&m_fromLabel, TrainsText::FromLabel},
        {&m_toLabel, TrainsText::ToLabel},
        {&m_ownedChoice, TrainsText::OwnedChoice},
        {&m_gearListLabel, TrainsText::GearListLabel},
        {&m_pairsLabel, TrainsText::PairsLabel},
        {&m_placesLabel, TrainsText::PlacesLabel},
        {&m_useClosest, TrainsText::ClosestChoice},
        {&m_closestLabel, TrainsText::ClosestCountLabel},
        {&m_bestLabel, TrainsText::BestLabel},
        {&m_useClearance, TrainsText::ClearanceChoice},
        {&m_clearanceLabel, TrainsText::ClearanceCountLabel},
        {&m_adviseButton, TrainsText::AdviseButton},
        {&m_resultsLabel, TrainsText::ResultsLabel},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
}

// The texts remembered, each with its field.
std::vector<std::pair<CEdit*, std::string TrainsSettings::*>> CTrainsDialog::RememberedTexts()
{
    return {
        {&m_denominators, &TrainsSettings::denominators}, {&m_starts, &TrainsSettings::starts},
        {&m_sizes, &TrainsSettings::sizes},               {&m_leadscrew, &TrainsSettings::leadscrew},
        {&m_fixed, &TrainsSettings::fixed},               {&m_length, &TrainsSettings::length},
        {&m_constant, &TrainsSettings::constant},         {&m_module, &TrainsSettings::module},
        {&m_angle, &TrainsSettings::angle},               {&m_teeth, &TrainsSettings::teeth},
        {&m_gearList, &TrainsSettings::gearList},         {&m_pairs, &TrainsSettings::pairs},
        {&m_closest, &TrainsSettings::closest},           {&m_best, &TrainsSettings::best},
        {&m_clearance, &TrainsSettings::clearance},
    };
}

void CTrainsDialog::ShowSettings(const TrainsSettings& settings)
{
    for (const auto& [field, text] : RememberedTexts()) field->SetWindowText(settings.*text);
    ::SendMessageW(m_kind.m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(settings.kind), 0);
    ::SendMessageW(m_unit.m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(settings.unit), 0);
    m_rangeChoice.SetCheck(!settings.ownedGears);
    m_ownedChoice.SetCheck(settings.ownedGears);
    m_useClosest.SetCheck(settings.useClosest);
    m_useClearance.SetCheck(settings.useClearance);
    ChooseJob(static_cast<Job>(settings.job));
}

void CTrainsDialog::RememberSettings()
{
    TrainsSettings settings;
    for (const auto& [field, text] : RememberedTexts()) settings.*text = field->GetWindowText();
    settings.kind = std::max(Chosen(m_kind), 0);
    settings.unit = std::max(Chosen(m_unit), 0);
    settings.ownedGears = m_ownedChoice.IsChecked();
    settings.useClosest = m_useClosest.IsChecked();
    settings.useClearance = m_useClearance.IsChecked();
    settings.job = static_cast<int>(ChosenJob());
    SaveTrainsSettings(settings);
}

void CTrainsDialog::FillChoices()
{
    for (const TrainsText kind : kKindTexts) AddChoice(m_kind, Text(kind));
    ::SendMessageW(m_kind.m_hWnd, CB_SETCURSEL, 0, 0);
    AddChoice(m_unit, Text(TrainsText::UnitMm));
    AddChoice(m_unit, Text(TrainsText::UnitTpi));
    ::SendMessageW(m_unit.m_hWnd, CB_SETCURSEL, 0, 0);
}

CTrainsDialog::Job CTrainsDialog::ChosenJob() const
{
    if (m_threadChoice.IsChecked()) return Job::Thread;
    if (m_helixChoice.IsChecked()) return Job::Helix;
    return Job::Index;
}

void CTrainsDialog::ChooseJob(Job job)
{
    m_indexChoice.SetCheck(job == Job::Index);
    m_threadChoice.SetCheck(job == Job::Thread);
    m_helixChoice.SetCheck(job == Job::Helix);
    ShowEnabled();
}

void CTrainsDialog::OnJobChoice()
{
    ChooseJob(ChosenJob());
}

void CTrainsDialog::ShowMachine(const Machine* machine)
{
    if (machine == nullptr) return;
    const MachineFieldTexts texts = FieldTextsOf(*machine);
    const std::pair<CEdit*, const std::optional<std::string>*> fields[] = {
        {&m_numerator, &texts.indexConstant}, {&m_constant, &texts.differentialConstant},
        {&m_leadscrew, &texts.leadscrew},     {&m_lowest, &texts.lowest},
        {&m_highest, &texts.highest},         {&m_gearList, &texts.gearList},
        {&m_pairs, &texts.pairs},             {&m_clearance, &texts.clearance},
    };
    for (const auto& [field, text] : fields)
        if (*text) field->SetWindowText(**text);
    if (texts.leadscrew) ::SendMessageW(m_unit.m_hWnd, CB_SETCURSEL, texts.leadscrewInTpi ? 1 : 0, 0);
    if (texts.ownedGears) {
        m_rangeChoice.SetCheck(!*texts.ownedGears);
        m_ownedChoice.SetCheck(*texts.ownedGears);
    }
    if (texts.clearance) m_useClearance.SetCheck(true);
    ShowEnabled();
}

void CTrainsDialog::OnMachineChosen()
{
    ShowMachine(m_machineChooser.OnChosen());
}

void CTrainsDialog::OnEditMachines()
{
    ShowMachine(m_machineChooser.OnEditMachines(*this));
}

void CTrainsDialog::ShowEnabled()
{
    const bool running = Running();
    const Job job = ChosenJob();
    const bool owned = m_ownedChoice.IsChecked();
    const bool closest = m_useClosest.IsChecked();
    // The other jobs' fields and the settings left out keep what was typed.
    const std::pair<bool, std::vector<CWnd*>> inputs[] = {
        {job == Job::Index, {&m_numeratorLabel, &m_numerator, &m_denominatorsLabel, &m_denominators}},
        {job == Job::Thread, {&m_kindLabel, &m_kind, &m_sizesLabel, &m_sizes, &m_leadscrewLabel, &m_leadscrew,
                              &m_unitLabel, &m_unit, &m_fixedLabel, &m_fixed, &m_lengthLabel, &m_length}},
        {job == Job::Helix, {&m_constantLabel, &m_constant, &m_moduleLabel, &m_module, &m_angleLabel, &m_angle,
                             &m_teethLabel, &m_teeth}},
        {true, {&m_indexChoice, &m_threadChoice, &m_helixChoice, &m_startsLabel, &m_starts, &m_rangeChoice,
                &m_ownedChoice, &m_pairsLabel, &m_pairs, &m_useClosest, &m_useClearance, &m_clearanceLabel,
                &m_clearance}},
        {!owned, {&m_fromLabel, &m_lowest, &m_toLabel, &m_highest}},
        {owned, {&m_gearListLabel, &m_gearList}},
        {!closest, {&m_placesLabel, &m_places, &m_bestLabel, &m_best}},
        {closest, {&m_closestLabel, &m_closest}},
    };
    for (const auto& [read, controls] : inputs)
        for (CWnd* control : controls) control->EnableWindow(!running && read);
    m_machineChooser.Enable(!running);
    // A helical gear's ratio is irrational: no gear makes it exact.
    m_adviseButton.EnableWindow(!running && job != Job::Helix);
}

std::string CTrainsDialog::FieldName(JobField field) const
{
    TrainsText label = TrainsText::StartsLabel;
    switch (field) {
    case JobField::Numerator: label = TrainsText::NumeratorLabel; break;
    case JobField::Denominators: label = TrainsText::DenominatorsLabel; break;
    case JobField::Pitch:
    case JobField::Tpi:
    case JobField::Dp: label = TrainsText::SizesLabel; break;
    case JobField::Module: label = ChosenJob() == Job::Helix ? TrainsText::ModuleLabel : TrainsText::SizesLabel; break;
    case JobField::Leadscrew:
    case JobField::LeadscrewTpi: label = TrainsText::LeadscrewLabel; break;
    case JobField::Fixed: label = TrainsText::FixedLabel; break;
    case JobField::Length: label = TrainsText::LengthLabel; break;
    case JobField::Constant: label = TrainsText::ConstantLabel; break;
    case JobField::Angle: label = TrainsText::AngleLabel; break;
    case JobField::Teeth: label = TrainsText::TeethLabel; break;
    case JobField::Lowest: label = TrainsText::FromLabel; break;
    case JobField::Highest: label = TrainsText::ToLabel; break;
    case JobField::Gears: label = TrainsText::OwnedChoice; break;
    case JobField::Places: label = TrainsText::PlacesLabel; break;
    case JobField::Closest: label = TrainsText::ClosestChoice; break;
    case JobField::Best: label = TrainsText::BestLabel; break;
    case JobField::Clearance: label = TrainsText::ClearanceChoice; break;
    case JobField::Pairs: label = TrainsText::PairsLabel; break;
    case JobField::Buy:
    case JobField::Candidates: return AdviceFieldName(field, m_language);
    case JobField::Starts:
    case JobField::Machine: break;
    }
    return LabelAsName(Text(label));
}

CWnd& CTrainsDialog::FieldOf(JobField field)
{
    switch (field) {
    case JobField::Numerator: return m_numerator;
    case JobField::Denominators: return m_denominators;
    case JobField::Pitch:
    case JobField::Tpi:
    case JobField::Dp: return m_sizes;
    case JobField::Module: return ChosenJob() == Job::Helix ? static_cast<CWnd&>(m_module) : m_sizes;
    case JobField::Leadscrew:
    case JobField::LeadscrewTpi: return m_leadscrew;
    case JobField::Fixed: return m_fixed;
    case JobField::Length: return m_length;
    case JobField::Constant: return m_constant;
    case JobField::Angle: return m_angle;
    case JobField::Starts: return m_starts;
    case JobField::Teeth: return m_teeth;
    case JobField::Lowest: return m_lowest;
    case JobField::Highest: return m_highest;
    case JobField::Gears: return m_gearList;
    case JobField::Places: return m_places;
    case JobField::Closest: return m_closest;
    case JobField::Best: return m_best;
    case JobField::Clearance: return m_clearance;
    case JobField::Pairs: return m_pairs;
    case JobField::Buy:
    case JobField::Candidates:
    case JobField::Machine: break;
    }
    return m_startButton;
}

void CTrainsDialog::Reject(const std::string& message, CWnd& field)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(field);
}

TrainsSearchTexts CTrainsDialog::ReadSearchTexts() const
{
    TrainsSearchTexts search;
    search.owned = m_ownedChoice.IsChecked();
    search.lowest = FieldText(m_lowest);
    search.highest = FieldText(m_highest);
    search.gearList = m_gearList.GetWindowText();
    search.pairs = FieldText(m_pairs);
    search.places = FieldText(m_places);
    search.useClosest = m_useClosest.IsChecked();
    search.closest = FieldText(m_closest);
    search.best = FieldText(m_best);
    search.useClearance = m_useClearance.IsChecked();
    search.clearance = FieldText(m_clearance);
    return search;
}

TrainsIndexTexts CTrainsDialog::IndexTexts() const
{
    return {FieldText(m_numerator), m_denominators.GetWindowText(), FieldText(m_starts)};
}

TrainsThreadTexts CTrainsDialog::ThreadTexts() const
{
    const int kind = std::clamp(Chosen(m_kind), 0, static_cast<int>(std::size(kKinds)) - 1);
    return {kKinds[kind], m_sizes.GetWindowText(), FieldText(m_starts), FieldText(m_leadscrew), Chosen(m_unit) == 1,
            FieldText(m_fixed), FieldText(m_length)};
}

template <class Work>
std::optional<TrainsWork> CTrainsDialog::Accepted(ReadWork<Work> read)
{
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&read)) {
        Reject(problem->message, FieldOf(problem->field));
        return std::nullopt;
    }
    return TrainsWork(std::get<Work>(std::move(read)));
}

std::optional<TrainsWork> CTrainsDialog::ReadJob()
{
    const TrainsSearchTexts search = ReadSearchTexts();
    const auto names = [this](JobField field) { return FieldName(field); };
    switch (ChosenJob()) {
    case Job::Index: return Accepted(ReadIndexWork(IndexTexts(), search, m_language, names));
    case Job::Thread: return Accepted(ReadThreadWork(ThreadTexts(), search, m_language, names));
    case Job::Helix: break;
    }
    return Accepted(ReadHelixWork({FieldText(m_constant), FieldText(m_module), FieldText(m_angle), FieldText(m_starts),
                                   FieldText(m_teeth)},
                                  search, m_language, names));
}

void CTrainsDialog::StartRun()
{
    std::optional<TrainsWork> work = ReadJob();
    if (!work) return;
    RememberSettings();
    Start(std::move(*work));
}

void CTrainsDialog::Advise()
{
    // A helical gear's ratio is irrational: no gear makes it exact, and the button is off.
    if (Running() || ChosenJob() == Job::Helix) return;
    const auto read = [this](const TrainsAdviceTexts& buying) {
        const TrainsSearchTexts search = ReadSearchTexts();
        const auto names = [this](JobField field) { return FieldName(field); };
        return ChosenJob() == Job::Index ? ReadIndexAdvice(IndexTexts(), search, buying, m_language, names)
                                         : ReadThreadAdvice(ThreadTexts(), search, buying, m_language, names);
    };
    // The jobs and the gears owned are mended here first; then what to buy is asked.
    if (!Accepted(read(m_buying))) return;
    std::optional<AdviceWork> work;
    CAdviceDialog dialog(this, m_buying, [&](const TrainsAdviceTexts& buying) -> std::optional<TrainsFieldProblem> {
        ReadWork<AdviceWork> again = read(buying);
        if (auto* problem = std::get_if<TrainsFieldProblem>(&again)) return *problem;
        work = std::get<AdviceWork>(std::move(again));
        return std::nullopt;
    });
    if (dialog.DoModal() != IDOK || !work) return;
    m_buying = dialog.Buying();
    RememberSettings();
    Start(TrainsWork(std::move(*work)));
}

void CTrainsDialog::Start(TrainsWork work)
{
    const auto steps = static_cast<int>(WorkSteps(work));
    const bool started = m_run.Start(m_hWnd, [work = std::move(work)](const ChartProgress& progress) mutable {
        RunWork(work, progress);
        return std::move(work);
    });
    if (!started) return;
    m_work.reset();
    m_notes.SetWindowText("");
    ShowStarted(steps);
}

std::string CTrainsDialog::ShowFinishedRun()
{
    m_work = m_run.Finish();
    ShowWork();
    const auto done = static_cast<int>(WorkDone(*m_work));
    const auto steps = static_cast<int>(WorkSteps(*m_work));
    const bool complete = WorkComplete(*m_work);
    if (std::holds_alternative<AdviceWork>(*m_work))
        return complete ? StringPrintf(Text(TrainsText::StatusAdviceDone), done)
                        : std::string(Text(TrainsText::StatusAdviceCancelled));
    return complete ? StringPrintf(Text(TrainsText::StatusDone), done)
                    : StringPrintf(Text(TrainsText::StatusCancelled), done, steps);
}

void CTrainsDialog::ShowColumns(const std::vector<std::string>& headings)
{
    while (m_list.GetColumnCount() > 0) m_list.SendMessage(LVM_DELETECOLUMN, 0);
    m_headings = headings;
    for (std::size_t column = 0; column < headings.size(); ++column)
        m_list.InsertColumn(static_cast<int>(column), headings[column], LVCFMT_LEFT, 0);
}

void CTrainsDialog::FitColumns()
{
    // Each column as wide as its heading (with room for the sort arrow) and its
    // widest cell, measured in the list's own font at its DPI.
    const auto width = [this](const std::string& text) {
        return static_cast<int>(m_list.SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(Utf8ToUtf16(text).c_str())));
    };
    const int rows = m_list.GetItemCount();
    for (std::size_t column = 0; column < m_headings.size(); ++column) {
        int widest = width(m_headings[column]) + ScaleForDpi(24, Dpi());
        for (int row = 0; row < rows; ++row)
            widest = std::max(widest, width(m_list.GetItemText(row, static_cast<int>(column))) + ScaleForDpi(14, Dpi()));
        m_list.SetColumnWidth(static_cast<int>(column), widest);
    }
}

void CTrainsDialog::ShowWork()
{
    // As the main window's table shows numbers: with the locale's separator.
    const WorkSheet sheet = PeoplesSheet(*m_work, m_language, std::localeconv()->decimal_point[0]);
    const GroupedTable& table = sheet.table;
    ShowColumns(table.headings);
    m_list.SendMessage(WM_SETREDRAW, FALSE);
    int index = 0;
    for (const GroupedTable::Line& line : table.lines) {
        // What belongs to the job, once, on its first line.
        const auto text = [&line, &table](std::size_t cell) {
            return line.firstOfGroup || cell >= table.groupCells ? line.cells[cell] : std::string();
        };
        const int item = m_list.InsertItem(index, text(0), index);
        for (std::size_t cell = 1; cell < line.cells.size() && cell < table.headings.size(); ++cell)
            m_list.SetItemText(item, static_cast<int>(cell), text(cell));
        ++index;
    }
    FitColumns();
    m_list.SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_list.m_hWnd, nullptr, TRUE);
    std::string notes;
    for (const std::string& note : sheet.notes) notes += (notes.empty() ? "" : "\r\n") + note;
    m_notes.SetWindowText(notes);
}

void CTrainsDialog::OnDpiChanged()
{
    FitColumns();
}

std::string CTrainsDialog::CsvBytes() const
{
    return WorkCsv(*m_work);
}

std::string CTrainsDialog::HtmlBytes() const
{
    return WorkHtml(*m_work, m_language);
}
