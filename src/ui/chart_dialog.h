#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart_input_reader.h"
#include "chart_settings.h"
#include "background_run.h"
#include "controls.h"
#include "dialog.h"
#include "gear_chart.h"
#include "interface_texts.h"
#include "list_view_tools.h"
#include "machine_chooser.h"

// What the chart window takes from the main window: its fields as typed.
struct ChartStart {
    std::string numerator;
    std::string lowest;
    std::string highest;
    std::string places;
};

// The change-gear chart window: a machine, L, a list of M, the gears (a range
// or those owned), places and best sets per M or the closest sets, two or
// three pairs and a mounting clearance in; one row per set (or train) of each
// M out, built on a worker thread, to copy and to save as CSV or as a
// printable page. Its texts are in the language shown when it opens; the
// machine chosen and the list of M, gears, counts, pairs and clearance of the
// last chart are remembered.
class CChartDialog : public CDialog {
public:
    CChartDialog(CWnd* parent, ChartStart start);
    ~CChartDialog() override;

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDpiChanged() override;
    // The background run's messages.
    MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowTexts();
    // The columns for a chart: e and f with three pairs, the mounting with a
    // clearance, the notes when an M has one.
    void InitColumns(bool withMounting, bool withNotes, std::int32_t pairs);
    void ShowSettings(const ChartSettings& settings);
    // The fields the machine has, as --machine fills the options.
    void ShowMachine(const Machine* machine);
    void OnMachineChosen();
    void OnEditMachines();
    // Places and best count, or the closest count, as the choice says.
    void ShowClosestChoice();
    void SetRunning(bool running);
    void StartOrCancel();
    // The inputs as the command line checks them; nullopt after telling the
    // user what is wrong, with the focus in the field at fault.
    std::optional<ChartInputs> ReadInputs(ChartSettings& settings);
    void Reject(const std::string& message, CWnd& field);
    CWnd& FieldOf(JobField field);
    void ShowChart();
    // For each row of the chart: why it can have no exact set, or nothing.
    std::vector<std::string> ExactSetNotes() const;
    void SortRows();
    void CopyRows();
    void SaveCsv();
    void SaveHtml();

    MessageResult OnColumnClick(WPARAM, LPARAM notice);
    MessageResult OnListKey(WPARAM, LPARAM notice);
    MessageResult OnDestroy(WPARAM, LPARAM);

    ChartStart m_start;
    CStatic m_numeratorLabel, m_denominatorsLabel, m_fromLabel, m_toLabel, m_gearListLabel;
    CStatic m_placesLabel, m_bestLabel, m_closestLabel, m_teethLabel, m_resultsLabel, m_status;
    CButton m_gearsGroup, m_rangeChoice, m_ownedChoice, m_useClosest, m_twoPairs, m_threePairs, m_useClearance;
    CButton m_startButton, m_copyButton, m_csvButton, m_htmlButton, m_closeButton;
    CEdit m_numerator, m_denominators, m_lowest, m_highest, m_gearList, m_places, m_best, m_closest, m_clearance;
    MachineChooser m_machineChooser{"ChartMachine"};
    CListCtrl m_list;
    std::vector<std::size_t> m_columns;  // what each column of the list shows, by its place in the full set
    CProgressCtrl m_progress;
    ListViewTools m_listTools{m_list, ListViewTools::EmptyCopy::Nothing};
    bool m_running = false;
    // The chart shown and its inputs, for the saves.
    std::optional<ChartInputs> m_inputs;
    Chart m_chart;
    BackgroundRun<Chart> m_run;
};
