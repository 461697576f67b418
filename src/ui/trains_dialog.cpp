/*
 * A results window for gear trains, with its fields laid out by TrainsForm, one control and one
 * label per form entry at the same place. The job's radio buttons and the gear mode and closest
 * switches decide, through Reads, which fields are enabled and read. StartRun and Advise gather
 * the read fields with JobTexts, have ReadTrainsWork check them, and on success remember the
 * settings and hand the work to m_run on a background thread. When the base reports the run's end,
 * ShowFinishedRun takes the work back and ShowWork fills the list and notes from it. The saves and
 * Copy then work from m_work.
 */
#include "trains_dialog.h"

#include <algorithm>
#include <clocale>
#include <utility>

#include "advice_dialog.h"
#include "dpi.h"
#include "form_fields.h"
#include "interface_texts.h"
#include "label_text.h"
#include "machine_field_texts.h"
#include "remembered_values.h"
#include "resource.h"
#include "string_printf.h"
#include "user_settings.h"
#include "utf16.h"
#include "win_app.h"

namespace {

// The thread kinds in the order of the drop-down list, as the fields of their sizes.
constexpr JobField kKinds[] = {JobField::Pitch, JobField::Tpi, JobField::Module, JobField::Dp};
// The kinds' texts, in the same order as kKinds: the entry chosen in the kind list indexes kKinds
// in JobTexts, so the two arrays must stay aligned.
constexpr TrainsText kKindTexts[] = {TrainsText::KindPitch, TrainsText::KindTpi, TrainsText::KindModule, TrainsText::KindDp};

// Sent as UTF-16 through SendMessageW; the temporary wide string lives until the send returns, at
// the end of the full expression.
void AddChoice(const CWnd& list, const char* text)
{
    ::SendMessageW(list.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToUtf16(text).c_str()));
}

// Selects an entry by its index; an index past the last entry leaves nothing selected.
void Choose(const CWnd& list, DWORD entry)
{
    ::SendMessageW(list.m_hWnd, CB_SETCURSEL, entry, 0);
}

// The choices remembered beside the form's fields, as switches or entries.
constexpr const char* kJobKey = "TrainsJob";
constexpr const char* kGearModeKey = "TrainsGearMode";  // 0 a range, 1 the gears owned
// Switches: 1 is checked, while 0, a missing value or one out of bounds reads as unchecked.
constexpr const char* kUseClosestKey = "TrainsUseClosest";
constexpr const char* kUseClearanceKey = "TrainsUseClearance";

// Aggregate order must follow ResultsControls: start, list, status, progress, copy, saveCsv,
// saveHtml, then the machine label, list and button.
constexpr ResultsControls kResultsControls{IDC_TRAINS_START,    IDC_TRAINS_LIST,     IDC_TRAINS_STATUS, IDC_TRAINS_PROGRESS,
                                           IDC_TRAINS_COPY,     IDC_TRAINS_SAVE_CSV, IDC_TRAINS_SAVE_HTML,
                                           IDC_TRAINS_LBL_MACHINE, IDC_TRAINS_MACHINE,  IDC_TRAINS_MACHINES};

// In ResultsTexts' field order: idle, start, cancel, running, copy, the two saves, close.
ResultsTexts TrainsResultsTexts(Language language)
{
    const auto text = [language](TrainsText id) { return TrainsWindowText(id, language); };
    return {text(TrainsText::StatusIdle), text(TrainsText::StartButton),    text(TrainsText::CancelButton),
            text(TrainsText::StatusRunning), text(TrainsText::CopyButton), text(TrainsText::SaveCsvButton),
            text(TrainsText::SaveHtmlButton), text(TrainsText::CloseButton)};
}

}  // namespace

// One control and one label for each form entry, so a place in TrainsForm indexes both vectors.
CTrainsDialog::CTrainsDialog(CWnd* parent, MainWindowFields start)
    : CResultsDialog(IDD_TRAINS, parent, kResultsControls, TrainsResultsTexts(WindowLanguage()), "TrainsMachine",
                     std::move(start)),
      m_fields(TrainsForm().size()), m_labels(TrainsForm().size())
{
}

CTrainsDialog::~CTrainsDialog() = default;

// The job buttons go through OnJobChoice to redo the checks and enabling; the gear mode and
// closest switches only change which fields are read.
std::span<const MessageMapEntry> CTrainsDialog::GetMessageMap() const
{
    static constexpr MessageMapEntry kMap[] = {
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

// The base binds the shared controls and the machine chooser; BindForm pairs each form entry with
// its control and label.
void CTrainsDialog::DoDataExchange(CDataExchange* pDX)
{
    CResultsDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {IDC_TRAINS_GRP_JOB, &m_jobGroup},
        {IDC_TRAINS_INDEX, &m_indexChoice},
        {IDC_TRAINS_THREAD, &m_threadChoice},
        {IDC_TRAINS_HELIX, &m_helixChoice},
        {IDC_TRAINS_GRP_GEARS, &m_gearsGroup},
        {IDC_TRAINS_RANGE, &m_rangeChoice},
        {IDC_TRAINS_OWNED, &m_ownedChoice},
        {IDC_TRAINS_USE_CLOSEST, &m_useClosest},
        {IDC_TRAINS_USE_CLEARANCE, &m_useClearance},
        {IDC_TRAINS_ADVISE, &m_adviseButton},
        {IDC_TRAINS_LBL_LIST, &m_resultsLabel},
        {IDC_TRAINS_NOTES, &m_notes},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
    BindForm(pDX, TrainsForm(), m_fields, m_labels);
}

// In this order: ShowSettings bounds a remembered entry by the entries FillChoices has added, and
// ChooseJob there needs the checks it sets.
void CTrainsDialog::ShowInputs()
{
    ShowTexts();
    FillChoices();
    ShowSettings();
}

// The focus goes to the radio button of the job that is checked.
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
        {&m_gearsGroup, TrainsText::GearsGroup},
        {&m_rangeChoice, TrainsText::RangeChoice},
        {&m_ownedChoice, TrainsText::OwnedChoice},
        {&m_useClosest, TrainsText::ClosestChoice},
        {&m_useClearance, TrainsText::ClearanceChoice},
        {&m_adviseButton, TrainsText::AdviseButton},
        {&m_resultsLabel, TrainsText::ResultsLabel},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
    const std::span<const TrainsFormField> form = TrainsForm();
    for (std::size_t place = 0; place < form.size(); ++place) m_labels[place].SetWindowText(Text(form[place].labelText));
}

// Choice fields take their remembered entry, or entry 0; text fields take their remembered text,
// or the form's own default.
void CTrainsDialog::ShowSettings()
{
    const std::span<const TrainsFormField> form = TrainsForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const TrainsFormField& field = form[place];
        if (field.kind == TrainsFieldKind::Choice) {
            // For example, the kind list has four entries, so last is 3, and a remembered 5 reads
            // as nothing, which selects entry 0.
            const auto last = static_cast<DWORD>(m_fields[place].SendMessage(CB_GETCOUNT) - 1);
            Choose(m_fields[place], RememberedNumber(field.key, 0, last).value_or(0));
        } else {
            m_fields[place].SetWindowText(RememberedText(field.key).value_or(field.remembered));
        }
    }
    // Only a stored 1 means the gears owned; anything else restores the range.
    const bool owned = RememberedNumber(kGearModeKey, 0, 1).value_or(0) == 1;
    m_rangeChoice.SetCheck(!owned);
    m_ownedChoice.SetCheck(owned);
    m_useClosest.SetCheck(RememberedNumber(kUseClosestKey, 0, 1).value_or(0) == 1);
    m_useClearance.SetCheck(RememberedNumber(kUseClearanceKey, 0, 1).value_or(0) == 1);
    // Last, as ChooseJob's ShowEnabled reads the gear mode and closest checks set above; a job
    // past Helix reads as Index.
    ChooseJob(static_cast<Job>(RememberedNumber(kJobKey, 0, static_cast<DWORD>(Job::Helix)).value_or(0)));
}

void CTrainsDialog::RememberSettings()
{
    // Each value on its own: one that cannot be written leaves the others.
    const std::span<const TrainsFormField> form = TrainsForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const TrainsFormField& field = form[place];
        // A list with nothing selected gives -1 from Chosen, which is stored as entry 0.
        if (field.kind == TrainsFieldKind::Choice)
            WriteUserNumber(field.key, static_cast<DWORD>(std::max(Chosen(field.control), 0)));
        else
            WriteUserText(field.key, m_fields[place].GetWindowText());
    }
    // Stored as the enum's value; ShowSettings reads it back bounded to Job::Helix.
    WriteUserNumber(kJobKey, static_cast<DWORD>(ChosenJob()));
    WriteUserNumber(kGearModeKey, m_ownedChoice.IsChecked() ? 1 : 0);
    WriteUserNumber(kUseClosestKey, m_useClosest.IsChecked() ? 1 : 0);
    WriteUserNumber(kUseClearanceKey, m_useClearance.IsChecked() ? 1 : 0);
}

// The kinds go in kKindTexts' order, and the units as 0 for mm and 1 for TPI, as JobTexts and
// ShowMachine take them; ShowSettings then overrides the entry 0 chosen here.
void CTrainsDialog::FillChoices()
{
    const CWnd& kinds = FormControl(IDC_TRAINS_KIND);
    for (const TrainsText kind : kKindTexts) AddChoice(kinds, Text(kind));
    Choose(kinds, 0);
    const CWnd& units = FormControl(IDC_TRAINS_UNIT);
    AddChoice(units, Text(TrainsText::UnitMm));
    AddChoice(units, Text(TrainsText::UnitTpi));
    Choose(units, 0);
}

// With no button checked, the job reads as Index.
CTrainsDialog::Job CTrainsDialog::ChosenJob() const
{
    if (m_threadChoice.IsChecked()) return Job::Thread;
    if (m_helixChoice.IsChecked()) return Job::Helix;
    return Job::Index;
}

// Checks exactly one button, then enables the fields that job reads.
void CTrainsDialog::ChooseJob(Job job)
{
    m_indexChoice.SetCheck(job == Job::Index);
    m_threadChoice.SetCheck(job == Job::Thread);
    m_helixChoice.SetCheck(job == Job::Helix);
    ShowEnabled();
}

// The click has already moved the check; choosing the job it shows again keeps one checked and
// refreshes the enabled fields.
void CTrainsDialog::OnJobChoice()
{
    ChooseJob(ChosenJob());
}

// No machine changes nothing; otherwise only what the machine has is filled in, and the rest keeps
// what was typed.
void CTrainsDialog::ShowMachine(const Machine* machine)
{
    if (machine == nullptr) return;
    const MachineFieldTexts texts = UserFieldTextsOf(*machine);
    ShowMachineTexts(TrainsForm(), m_fields, texts);
    // The unit is chosen only with a leadscrew: entry 1 for TPI, 0 for mm.
    if (texts.leadscrew) Choose(FormControl(IDC_TRAINS_UNIT), texts.leadscrewInTpi ? 1 : 0);
    if (texts.ownedGears) {
        m_rangeChoice.SetCheck(!*texts.ownedGears);
        m_ownedChoice.SetCheck(*texts.ownedGears);
    }
    // A machine with a clearance turns the switch on; one without one leaves it as the user set
    // it.
    if (texts.clearance) m_useClearance.SetCheck(true);
    ShowEnabled();
}

// While a run goes on, every field, label, switch and the machine chooser is off; otherwise each
// field follows Reads.
void CTrainsDialog::ShowEnabled()
{
    const bool running = Running();
    const Job job = ChosenJob();
    // The other jobs' fields and the settings left out keep what was typed.
    const std::span<const TrainsFormField> form = TrainsForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        // A field that is not read is only disabled, and its text stays for later.
        const bool reads = !running && Reads(form[place].use);
        m_fields[place].EnableWindow(reads);
        m_labels[place].EnableWindow(reads);
    }
    for (CButton* choice : {&m_indexChoice, &m_threadChoice, &m_helixChoice, &m_rangeChoice, &m_ownedChoice,
                            &m_useClosest, &m_useClearance})
        choice->EnableWindow(!running);
    m_machineChooser.Enable(!running);
    // A helical gear's ratio is irrational: no gear makes it exact.
    m_adviseButton.EnableWindow(!running && job != Job::Helix);
}

// Range against Owned follows the owned switch, and Places against Closest follows the closest
// switch; Closest leaves the switch and is read when that switch is on.
bool CTrainsDialog::Reads(TrainsFieldUse use) const
{
    switch (use) {
    case TrainsFieldUse::Always: return true;
    case TrainsFieldUse::Index: return ChosenJob() == Job::Index;
    case TrainsFieldUse::Thread: return ChosenJob() == Job::Thread;
    case TrainsFieldUse::Helix: return ChosenJob() == Job::Helix;
    case TrainsFieldUse::Range: return !m_ownedChoice.IsChecked();
    case TrainsFieldUse::Owned: return m_ownedChoice.IsChecked();
    case TrainsFieldUse::Places: return !m_useClosest.IsChecked();
    case TrainsFieldUse::Closest: break;
    }
    return m_useClosest.IsChecked();
}

// Buy and Candidates are not on this form, so the advice names them; any other field is named by
// its form label, looked up in the helix layout when Helix is chosen. A field with no place gets
// an empty name.
std::string CTrainsDialog::FieldName(JobField field) const
{
    if (field == JobField::Buy || field == JobField::Candidates) return AdviceFieldName(field, m_language);
    const std::optional<std::size_t> place = TrainsFormPlaceOf(field, ChosenJob() == Job::Helix);
    return place ? LabelAsName(Text(TrainsForm()[*place].name)) : std::string();
}

// A field with no place on the form gives the start button, so Reject always has a control to
// focus.
CWnd& CTrainsDialog::FieldOf(JobField field)
{
    const std::optional<std::size_t> place = TrainsFormPlaceOf(field, ChosenJob() == Job::Helix);
    return place ? m_fields[*place] : m_startButton;
}

// The control must be one of the form's: the place of the entry found is the index into m_fields.
const CWnd& CTrainsDialog::FormControl(int control) const
{
    const std::span<const TrainsFormField> form = TrainsForm();
    const auto field = std::find_if(form.begin(), form.end(), [control](const TrainsFormField& each) { return each.control == control; });
    return m_fields[static_cast<std::size_t>(field - form.begin())];
}

// A List field's text is taken whole, and any other field is trimmed of blanks around it; a field
// with no place reads as empty.
std::string CTrainsDialog::Typed(JobField field) const
{
    const std::optional<std::size_t> place = TrainsFormPlaceOf(field, ChosenJob() == Job::Helix);
    if (!place) return {};
    const CWnd& control = m_fields[*place];
    return TrainsForm()[*place].kind == TrainsFieldKind::List ? control.GetWindowText() : FieldText(control);
}

// The entry's index, or -1 when nothing is selected.
int CTrainsDialog::Chosen(int control) const
{
    return static_cast<int>(FormControl(control).SendMessage(CB_GETCURSEL));
}

// The texts of the fields read, each set under the JobField the reader expects, with lists in the
// user's list locale; for the advice, the range fields are left out.
FieldTexts CTrainsDialog::JobTexts(bool advice) const
{
    FieldTexts texts;
    texts.lists = UserListLocale();
    const std::span<const TrainsFormField> form = TrainsForm();
    for (std::size_t place = 0; place < form.size(); ++place) {
        const TrainsFormField& field = form[place];
        if (!field.field || !Reads(field.use)) continue;
        // The advice takes the gears owned only as a list.
        if (advice && field.use == TrainsFieldUse::Range) continue;
        const std::string text = Typed(*field.field);
        switch (*field.field) {
        case JobField::Pitch: {
            // The size field is set as the kind chosen: entry 2 sets Module, and -1, with nothing
            // selected, clamps to Pitch.
            const int kind = std::clamp(Chosen(IDC_TRAINS_KIND), 0, static_cast<int>(std::size(kKinds)) - 1);
            texts.Set(kKinds[kind], text);
            break;
        }
        case JobField::Leadscrew:
            // Unit entry 1 sets the leadscrew as TPI.
            texts.Set(Chosen(IDC_TRAINS_UNIT) == 1 ? JobField::LeadscrewTpi : JobField::Leadscrew, text);
            break;
        case JobField::Clearance:
            // Without the switch, no clearance is passed at all, whatever the field holds.
            if (m_useClearance.IsChecked()) texts.Set(JobField::Clearance, text);
            break;
        case JobField::Teeth:
            // No teeth: no lead.
            if (!text.empty()) texts.Set(JobField::Teeth, text);
            break;
        default:
            texts.Set(*field.field, text);
            break;
        }
    }
    return texts;
}

// Helix leaves the switch, as does any value not listed.
JobKind CTrainsDialog::ChosenKind() const
{
    switch (ChosenJob()) {
    case Job::Index: return JobKind::Index;
    case Job::Thread: return JobKind::Thread;
    case Job::Helix: break;
    }
    return JobKind::Helix;
}

// A problem is shown and its field focused, giving nullopt; otherwise the work is moved out.
std::optional<JobWork> CTrainsDialog::Accepted(TrainsRead<JobWork> read)
{
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&read)) {
        Reject(problem->message, FieldOf(problem->field));
        return std::nullopt;
    }
    return std::get<JobWork>(std::move(read));
}

// The names let the reader's messages name fields as this window labels them.
std::optional<JobWork> CTrainsDialog::ReadJob()
{
    const auto names = [this](JobField field) { return FieldName(field); };
    return Accepted(ReadTrainsWork(ChosenKind(), JobTexts(false), m_language, names));
}

// Settings are remembered only after the inputs are accepted, so a rejected input is never stored.
void CTrainsDialog::StartRun()
{
    std::optional<JobWork> work = ReadJob();
    if (!work) return;
    RememberSettings();
    Start(std::move(*work));
}

// The inputs are read twice: first with the buying texts last accepted, so that a wrong job or
// gear list is mended before the dialog opens, and then in the dialog's callback for each buying
// the user enters.
void CTrainsDialog::Advise()
{
    // A helical gear's ratio is irrational: no gear makes it exact, and the button is off.
    if (Running() || ChosenJob() == Job::Helix) return;
    const auto read = [this](const TrainsAdviceTexts& buying) {
        FieldTexts texts = JobTexts(true);
        texts.Set(JobField::Buy, buying.buy);
        texts.Set(JobField::Candidates, buying.candidates);
        const auto names = [this](JobField field) { return FieldName(field); };
        return ReadTrainsWork(JobKind::Advice, texts, m_language, names);
    };
    // The jobs and the gears owned are mended here first; then what to buy is asked.
    if (!Accepted(read(m_buying))) return;
    std::optional<JobWork> work;
    // A problem returned keeps the dialog open on it; each accepted read overwrites work, so the
    // last one accepted is the one run.
    CAdviceDialog dialog(this, m_buying, [&](const TrainsAdviceTexts& buying) -> std::optional<TrainsFieldProblem> {
        TrainsRead<JobWork> again = read(buying);
        if (auto* problem = std::get_if<TrainsFieldProblem>(&again)) return *problem;
        work = std::get<JobWork>(std::move(again));
        return std::nullopt;
    });
    // m_buying changes only when the dialog ends with OK.
    if (dialog.DoModal() != IDOK || !work) return;
    m_buying = dialog.Buying();
    RememberSettings();
    Start(std::move(*work));
}

// The places field shows the places used before the run starts, as the main window does.
void CTrainsDialog::Start(JobWork work)
{
    ShowPlacesUsed(work);
    // Taken before the work is moved into the run.
    const auto steps = static_cast<int>(WorkSteps(work));
    // The run owns the work, runs it and hands it back, which is what Finish returns.
    const bool started = m_run.Start(m_hWnd, [work = std::move(work)](const ChartProgress& progress) mutable {
        RunWork(work, progress);
        return std::move(work);
    });
    // If the run did not start, the last result and notes stay shown.
    if (!started) return;
    m_work.reset();
    m_notes.SetWindowText("");
    ShowStarted(steps);
}

// The work comes back from the run, finished or cancelled; a cancelled chart reports the steps
// done and the steps in all, and a cancelled advice reports neither.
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

// Column 0 is deleted until none are left; new columns start 0 wide, and FitColumns sizes them
// from m_headings.
void CTrainsDialog::ShowColumns(const std::vector<std::string>& headings)
{
    while (m_list.GetColumnCount() > 0) m_list.SendMessage(LVM_DELETECOLUMN, 0);
    m_headings = headings;
    for (std::size_t column = 0; column < headings.size(); ++column)
        m_list.InsertColumn(static_cast<int>(column), headings[column], LVCFMT_LEFT, 0);
}

// For example, a heading measuring 60 gets 60 plus its margin, and a cell measuring 100 plus its
// own margin widens the column if that is larger; every cell of every row is measured.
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

// Drawing is off while the rows go in, so the list is painted once.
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
            // For example, with two group cells, a job's second line leaves cells 0 and 1 empty
            // and shows its own from cell 2 on.
            return line.firstOfGroup || cell >= table.groupCells ? line.cells[cell] : std::string();
        };
        const int item = m_list.InsertItem(index, text(0), index);
        // Cells past the headings have no column and are not shown.
        for (std::size_t cell = 1; cell < line.cells.size() && cell < table.headings.size(); ++cell)
            m_list.SetItemText(item, static_cast<int>(cell), text(cell));
        ++index;
    }
    FitColumns();
    // Turning drawing back on does not repaint by itself, so the list is invalidated.
    m_list.SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_list.m_hWnd, nullptr, TRUE);
    std::string notes;
    // Joined with CRLF, which a multiline edit control needs to break lines.
    for (const std::string& note : sheet.notes) notes += (notes.empty() ? "" : "\r\n") + note;
    m_notes.SetWindowText(notes);
}

// Widths are in pixels, so they are measured again at the new DPI.
void CTrainsDialog::OnDpiChanged()
{
    FitColumns();
}

// The base asks for these only while HasResult holds, so m_work must then hold a result.
std::string CTrainsDialog::CsvBytes() const
{
    return WorkCsv(*m_work);
}

std::string CTrainsDialog::HtmlBytes() const
{
    return WorkHtml(*m_work, m_language);
}
