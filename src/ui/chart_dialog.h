#pragma once

#include <windows.h>

#include <optional>
#include <variant>
#include <span>
#include <string>
#include <vector>

#include "arriving_rows.h"
#include "background_run.h"
#include "chart_form.h"
#include "controls.h"
#include "gear_chart.h"
#include "interface_texts.h"
#include "job_input_problem.h"
#include "job_work.h"
#include "machine_chooser.h"
#include "results_dialog.h"

// The change-gear chart window: a machine, L, a list of M, the gears (a range
// or those owned), places and best sets per M or the closest sets, two or
// three pairs and a mounting clearance in; one row per set (or train) of each
// M out, built on a worker thread, to copy and to save as CSV or as a
// printable page. Its texts are in the language shown when it opens; the
// machine chosen and the list of M, gears, counts, pairs and clearance of the
// last chart are remembered.
class CChartDialog final : public CResultsDialog {
public:
    CChartDialog(CWnd* parent, MainWindowFields start);
    ~CChartDialog() override;

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDpiChanged() override;

private:
    void ShowInputs() override;
    const CWnd& FirstField() const override;
    void StartRun() override;
    BackgroundRunThread& Run() override { return m_run; }
    std::string ShowFinishedRun() override;
    // Nothing while a run goes on; then places and best count, or the closest
    // count, as the choice says.
    void ShowEnabled() override;
    bool HasResult() const override { return m_work.has_value(); }
    std::string CsvBytes() const override;
    std::string HtmlBytes() const override;

    void ShowTexts();
    // The columns for a chart: e and f with three pairs, the mounting with a
    // clearance, the notes when an M has one.
    void InitColumns(bool withMounting, bool withNotes, std::int32_t pairs);
    void FitNotes();
    // The last chart's inputs remembered; the defaults where nothing valid is.
    void ShowSettings();
    // What reads of the fields and the choices, for the next chart.
    void RememberSettings();
    void ShowMachine(const Machine* machine) override;
    // The chart's work read as zembix-cli's table reads it, its fields
    // remembered for the next chart; nullopt after telling the user what is
    // wrong, with the focus in the field at fault.
    std::optional<IndexWork> ReadChartWork();
    // Whether a field of that use is read, as the choices stand.
    bool Reads(ChartFieldUse use) const;
    // The text of the form's field at place as the reader takes it.
    std::string Typed(std::size_t place) const;
    CWnd& FieldOf(JobField field) override;
    void ShowChart();
    void ShowArrivedRows() override;
    // Appends the lines of chart's rows to the list, with each row's note.
    void AppendLines(const Chart& chart, const std::vector<std::string>& notes);
    // For each row of the chart: why it can have no exact set, or nothing.
    std::vector<std::string> ExactSetNotes() const;
    // The chart shown (empty while it is made) and its inputs.
    const ChartInputs& Inputs() const { return std::get<IndexWork>(*m_work).inputs; }
    const Chart& Shown() const { return std::get<IndexWork>(*m_work).chart; }

    std::vector<CWnd> m_fields, m_labels;  // as ChartForm() lists them
    CStatic m_resultsLabel;
    CButton m_gearsGroup, m_rangeChoice, m_ownedChoice, m_useClosest, m_twoPairs, m_threePairs, m_useClearance;
    std::vector<std::size_t> m_columns;  // what each column of the list shows, by its place in the full set
    ArrivingRows<ChartRow> m_arrivingRows;  // from the run's thread, while the chart is made
    // The chart shown and its inputs, for the saves.
    std::optional<JobWork> m_work;
    BackgroundRun<JobWork> m_run;
};
