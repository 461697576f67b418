#include "trains_dialog.h"

#include <algorithm>
#include <clocale>
#include <utility>

#include "advice_dialog.h"
#include "dpi.h"
#include "interface_texts.h"
#include "label_text.h"
#include "line_ends.h"
#include "machine_field_texts.h"
#include "resource.h"
#include "save_to_file.h"
#include "string_printf.h"
#include "utf16.h"
#include "win_app.h"

namespace {

// The thread kinds in the order of the drop-down list.
constexpr ThreadKind kKinds[] = {ThreadKind::Pitch, ThreadKind::Tpi, ThreadKind::Module, ThreadKind::DiametralPitch};
constexpr TrainsText kKindTexts[] = {TrainsText::KindPitch, TrainsText::KindTpi, TrainsText::KindModule, TrainsText::KindDp};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string FieldText(const CEdit& field)
{
    return Trimmed(field.GetWindowText());
}

void AddChoice(CWnd& list, const char* text)
{
    ::SendMessageW(list.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToUtf16(text).c_str()));
}

int Chosen(const CWnd& list)
{
    return static_cast<int>(::SendMessageW(list.m_hWnd, CB_GETCURSEL, 0, 0));
}

}  // namespace

CTrainsDialog::CTrainsDialog(CWnd* parent, TrainsStart start)
    : CDialog(IDD_TRAINS, parent), m_start(std::move(start)), m_language(WindowLanguage())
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
        OnCommand<&CTrainsDialog::StartOrCancel>(IDC_TRAINS_START, BN_CLICKED),
        OnCommand<&CTrainsDialog::Advise>(IDC_TRAINS_ADVISE, BN_CLICKED),
        OnCommand<&CTrainsDialog::CopyRows>(IDC_TRAINS_COPY, BN_CLICKED),
        OnCommand<&CTrainsDialog::SaveCsv>(IDC_TRAINS_SAVE_CSV, BN_CLICKED),
        OnCommand<&CTrainsDialog::SaveHtml>(IDC_TRAINS_SAVE_HTML, BN_CLICKED),
        OnNotify<&CTrainsDialog::OnColumnClick>(IDC_TRAINS_LIST, LVN_COLUMNCLICK),
        OnNotify<&CTrainsDialog::OnListKey>(IDC_TRAINS_LIST, LVN_KEYDOWN),
        OnMessage<&CTrainsDialog::OnDestroy>(WM_DESTROY),
    };
    return kMap;
}

void CTrainsDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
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
        {IDC_TRAINS_START, &m_startButton},
        {IDC_TRAINS_ADVISE, &m_adviseButton},
        {IDC_TRAINS_LBL_LIST, &m_resultsLabel},
        {IDC_TRAINS_LIST, &m_list},
        {IDC_TRAINS_NOTES, &m_notes},
        {IDC_TRAINS_STATUS, &m_status},
        {IDC_TRAINS_PROGRESS, &m_progress},
        {IDC_TRAINS_COPY, &m_copyButton},
        {IDC_TRAINS_SAVE_CSV, &m_csvButton},
        {IDC_TRAINS_SAVE_HTML, &m_htmlButton},
        {IDCANCEL, &m_closeButton},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    m_machineChooser.Bind(pDX, IDC_TRAINS_LBL_MACHINE, IDC_TRAINS_MACHINE, IDC_TRAINS_MACHINES);
}

BOOL CTrainsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowTexts();
    FillChoices();
    // A row is picked anywhere along it.
    m_list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    m_numerator.SetWindowText(m_start.numerator);
    m_lowest.SetWindowText(m_start.lowest);
    m_highest.SetWindowText(m_start.highest);
    m_places.SetWindowText(m_start.places);
    ShowSettings(LoadTrainsSettings());
    // The machine chosen last fills what it has over the rest.
    m_machineChooser.Init();
    ShowMachine(m_machineChooser.Chosen());
    m_status.SetWindowText(Text(TrainsText::StatusIdle));
    SetRunning(false);
    // The focus goes to the job's choice, the first field of the job itself.
    const Job job = ChosenJob();
    GotoDlgCtrl(job == Job::Index ? m_indexChoice : job == Job::Thread ? m_threadChoice : m_helixChoice);
    return FALSE;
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
        {&m_copyButton, TrainsText::CopyButton},
        {&m_csvButton, TrainsText::SaveCsvButton},
        {&m_htmlButton, TrainsText::SaveHtmlButton},
        {&m_closeButton, TrainsText::CloseButton},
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

void CTrainsDialog::SetRunning(bool running)
{
    m_running = running;
    m_startButton.SetWindowText(Text(running ? TrainsText::CancelButton : TrainsText::StartButton));
    m_progress.ShowWindow(running ? SW_SHOW : SW_HIDE);
    ShowEnabled();
}

void CTrainsDialog::ShowEnabled()
{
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
        for (CWnd* control : controls) control->EnableWindow(!m_running && read);
    m_machineChooser.Enable(!m_running);
    // A helical gear's ratio is irrational: no gear makes it exact.
    m_adviseButton.EnableWindow(!m_running && job != Job::Helix);
    const bool shown = !m_running && m_work.has_value();
    m_copyButton.EnableWindow(shown && m_list.GetItemCount() > 0);
    m_csvButton.EnableWindow(shown);
    m_htmlButton.EnableWindow(shown);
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

void CTrainsDialog::StartOrCancel()
{
    if (m_running) {
        // The window changes when the run reports its end.
        m_run.RequestStop();
        return;
    }
    std::optional<TrainsWork> work = ReadJob();
    if (!work) return;
    RememberSettings();
    Run(std::move(*work));
}

void CTrainsDialog::Advise()
{
    // A helical gear's ratio is irrational: no gear makes it exact, and the button is off.
    if (m_running || ChosenJob() == Job::Helix) return;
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
    Run(TrainsWork(std::move(*work)));
}

void CTrainsDialog::Run(TrainsWork work)
{
    const auto steps = static_cast<int>(WorkSteps(work));
    const bool started = m_run.Start(m_hWnd, [work = std::move(work)](const ChartProgress& progress) mutable {
        RunWork(work, progress);
        return std::move(work);
    });
    if (!started) return;
    m_work.reset();
    m_list.DeleteAllItems();
    m_notes.SetWindowText("");
    // The new rows come in the work's order: no arrow until they are sorted.
    m_list.SetSortArrow(-1, true);
    m_progress.SetRange32(0, steps);
    m_progress.SetPos(0);
    m_status.SetWindowText(StringPrintf(Text(TrainsText::StatusRunning), 0, steps));
    // Before the fields are disabled, or the keyboard goes with the focus.
    GotoDlgCtrl(m_startButton);
    SetRunning(true);
}

MessageResult CTrainsDialog::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RUN_PROGRESS && m_running) {
        m_progress.SetPos(static_cast<int>(wParam));
        m_status.SetWindowText(StringPrintf(Text(TrainsText::StatusRunning), static_cast<int>(wParam), static_cast<int>(lParam)));
        m_run.ProgressShown();
        return 0;
    }
    if (message == WM_RUN_DONE && m_running) {
        m_work = m_run.Finish();
        const auto done = static_cast<int>(WorkDone(*m_work));
        const auto steps = static_cast<int>(WorkSteps(*m_work));
        const bool complete = WorkComplete(*m_work);
        if (std::holds_alternative<AdviceWork>(*m_work))
            m_status.SetWindowText(complete ? StringPrintf(Text(TrainsText::StatusAdviceDone), done)
                                            : std::string(Text(TrainsText::StatusAdviceCancelled)));
        else
            m_status.SetWindowText(complete ? StringPrintf(Text(TrainsText::StatusDone), done)
                                            : StringPrintf(Text(TrainsText::StatusCancelled), done, steps));
        ShowWork();
        SetRunning(false);
        m_listTools.Sort(false);
        return 0;
    }
    return CDialog::DefaultProcessing(message, wParam, lParam);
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

void CTrainsDialog::CopyRows()
{
    m_listTools.Copy(m_hWnd);
}

void CTrainsDialog::SaveCsv()
{
    if (m_running || !m_work) return;
    SaveToChosenFile(this, "csv", "zembix.csv", ::Text(TextId::ChartCsvFilter, m_language),
                     [this] { return WithWindowsLineEnds(WorkCsv(*m_work)); });
}

void CTrainsDialog::SaveHtml()
{
    if (m_running || !m_work) return;
    SaveToChosenFile(this, "html", "zembix.html", ::Text(TextId::ChartHtmlFilter, m_language),
                     [this] { return WithWindowsLineEnds(WorkHtml(*m_work, m_language)); });
}

MessageResult CTrainsDialog::OnColumnClick(WPARAM, LPARAM notice)
{
    m_listTools.ClickHeading(notice, m_running);
    return 0;
}

MessageResult CTrainsDialog::OnListKey(WPARAM, LPARAM notice)
{
    if (m_listTools.HandleKey(notice, m_hWnd)) return 0;
    return std::nullopt;
}

MessageResult CTrainsDialog::OnDestroy(WPARAM, LPARAM)
{
    // The run only posts to the window, so it ends without the window's help.
    m_run.RequestStop();
    if (m_run.Running()) m_run.Finish();
    return std::nullopt;
}
