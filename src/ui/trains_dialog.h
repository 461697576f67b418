#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls.h"
#include "language.h"
#include "machine_chooser.h"
#include "results_dialog.h"
#include "trains_inputs.h"
#include "job_work.h"
#include "trains_form.h"
#include "trains_window_texts.h"
#include "background_run.h"

// The gear-trains window: a job (an index chart, a thread chart or a helical
// gear's differential train), the machine it is done on, the gears and how
// they are searched in; the sets
// as zembix-cli's text shows them out, built on a worker thread, to copy and to
// save as zembix-cli writes them; and which gear to buy for the jobs. Its texts
// are in the language shown when it opens.
class CTrainsDialog final : public CResultsDialog {
public:
    CTrainsDialog(CWnd* parent, MainWindowFields start);
    ~CTrainsDialog() override;

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDpiChanged() override;

private:
    // Remembered by number: the order is kept.
    enum class Job { Index = 0, Thread = 1, Helix = 2 };

    void ShowInputs() override;
    // The job's choice, the first field of the job itself.
    const CWnd& FirstField() const override;
    void StartRun() override;
    BackgroundRunThread& Run() override { return m_run; }
    std::string ShowFinishedRun() override;
    // Only the fields the choices read take input, each with its label: the
    // dialog manager then skips the others' access keys.
    void ShowEnabled() override;
    bool HasResult() const override { return m_work.has_value(); }
    std::string CsvBytes() const override;
    std::string HtmlBytes() const override;

    const char* Text(TrainsText text) const { return TrainsWindowText(text, m_language); }
    void ShowTexts();
    void FillChoices();
    // What the last job run left, each field as typed; the defaults where nothing is remembered.
    void ShowSettings();
    // What the next start shows: the inputs of the job about to run.
    void RememberSettings();
    // Whether a field of this use takes input, with the choices made.
    bool Reads(TrainsFieldUse use) const;
    // The field of TrainsForm() with that control id.
    const CWnd& FormControl(int control) const;
    // A field's text as its reader takes it.
    std::string Typed(JobField field) const;
    // The entry chosen in the drop-down list with that control id.
    int Chosen(int control) const;
    Job ChosenJob() const;
    void ChooseJob(Job job);
    void OnJobChoice();
    void ShowMachine(const Machine* machine) override;
    void Advise();
    // The chosen job as read from the fields; nullopt after telling the user
    // what is wrong, with the focus in the field at fault.
    std::optional<JobWork> ReadJob();
    std::optional<JobWork> Accepted(TrainsRead<JobWork> read);
    JobKind ChosenKind() const;
    // The texts of the fields the chosen job reads, each under the reader's
    // field: a thread's sizes under their kind, the leadscrew under its unit;
    // for the advice without the range of gears.
    FieldTexts JobTexts(bool advice) const;
    std::string FieldName(JobField field) const;
    CWnd& FieldOf(JobField field) override;
    void Start(JobWork work);
    void ShowWork();
    void ShowColumns(const std::vector<std::string>& headings);
    void FitColumns();

    TrainsAdviceTexts m_buying;  // what the last advice bought, asked again next time
    CButton m_jobGroup, m_indexChoice, m_threadChoice, m_helixChoice;
    // TrainsForm()'s fields and their labels, in its order.
    std::vector<CWnd> m_fields, m_labels;
    CButton m_gearsGroup, m_rangeChoice, m_ownedChoice;
    CStatic m_resultsLabel;
    CButton m_useClosest, m_useClearance;
    CButton m_adviseButton;
    std::vector<std::string> m_headings;  // of the list's columns
    CEdit m_notes;
    // The work shown, for the saves.
    std::optional<JobWork> m_work;
    BackgroundRun<JobWork> m_run;
};
