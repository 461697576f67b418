#pragma once

#include <windows.h>

#include <string>

#include "background_run.h"
#include "controls.h"
#include "dialog.h"
#include "job_input_problem.h"
#include "job_work.h"
#include "language.h"
#include "list_view_tools.h"
#include "machine_chooser.h"
#include "main_window_fields.h"


// The ids of the controls every results window has (and IDCANCEL, which closes
// it), its machine chooser's among them.
struct ResultsControls {
    int start, list, status, progress, copy, saveCsv, saveHtml;
    int machineLabel, machineList, machinesButton;
};

// The texts of a results window's shared controls, in its language.
struct ResultsTexts {
    const char* idle;
    const char* start;    // the start button's, when nothing runs
    const char* cancel;   // the start button's while a run goes on
    const char* running;  // the status while it goes on: steps done, steps in all
    const char* copy;
    const char* saveCsv;
    const char* saveHtml;
    const char* close;
};

// A window that runs one piece of work in the background and lists what it
// found: its list, status line, progress bar, Copy, the CSV and HTML saves and
// the start/cancel cycle are here; each window supplies its inputs, its run,
// its rows and its writers.
class CResultsDialog : public CDialog {
protected:
    // machineSetting: the setting that remembers the machine chosen.
    // start: the main window's fields, shown in the window's own L, range and places.
    CResultsDialog(UINT templateId, CWnd* parent, const ResultsControls& controls, const ResultsTexts& texts,
                   std::string machineSetting, MainWindowFields start);

    void DoDataExchange(CDataExchange* pDX) override;
    // Shows the window's inputs, the main window's fields and the machine
    // chosen last over them, then the idle status, with the focus on FirstField.
    BOOL OnInitDialog() override;
    // The shared controls' commands and notices and the run's messages.
    MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool Running() const { return m_running; }
    // After the window's run has started: an empty list, the progress of steps
    // and the fields off until the run ends.
    void ShowStarted(int steps);
    // The start button, the progress bar, the inputs (ShowEnabled) and the
    // results' buttons as running says.
    void SetRunning(bool running);
    // A field's text without the blanks typed around it.
    static std::string FieldText(const CWnd& field);
    // As the main window does: the places field shows the places the work
    // searches at (none of the closest sets).
    void ShowPlacesUsed(const JobWork& work);
    // Tells the user what is wrong with an input, then puts the focus in its field.
    void Reject(const std::string& message, CWnd& field);

    Language m_language;
    MachineChooser m_machineChooser;
    CButton m_startButton;
    CListCtrl m_list;
    CStatic m_status;

private:
    // Texts, choices and what the window remembers into its fields.
    virtual void ShowInputs() = 0;
    // The control of a field of the job (L, the range and the places at least).
    virtual CWnd& FieldOf(JobField field) = 0;
    virtual const CWnd& FirstField() const = 0;
    // Reads the inputs and starts the run, or tells the user what is wrong.
    virtual void StartRun() = 0;
    virtual BackgroundRunThread& Run() = 0;
    // Shows some of what the run has handed over so far, every tenth of a
    // second while it goes on; nothing unless the window's run hands rows over.
    virtual void ShowArrivedRows() {}
    // Takes the run's result and shows it; returns the status line.
    virtual std::string ShowFinishedRun() = 0;
    // Which inputs take input, with Running() and the window's own choices.
    virtual void ShowEnabled() = 0;
    // The fields the machine chosen has, as --machine fills the options; none: nothing.
    virtual void ShowMachine(const Machine* machine) = 0;
    // A result is shown, to copy and to save.
    virtual bool HasResult() const = 0;
    // What the saves write, with LF line ends.
    virtual std::string CsvBytes() const = 0;
    virtual std::string HtmlBytes() const = 0;

    void StartOrCancel();
    void SaveCsv();
    void SaveHtml();
    MessageResult OnControlCommand(WPARAM wParam);
    MessageResult OnListNotice(LPARAM notice);
    void OnRunDone();

    ResultsControls m_controls;
    ResultsTexts m_texts;
    MainWindowFields m_start;
    CProgressCtrl m_progress;
    CButton m_copyButton, m_csvButton, m_htmlButton, m_closeButton;
    ListViewTools m_listTools{m_list, ListViewTools::EmptyCopy::Nothing};
    bool m_running = false;
};
