#pragma once

#include <windows.h>

#include <span>

#include "bitmap.h"
#include "controls.h"
#include "dialog.h"
#include "icon.h"
#include "interface_texts.h"
#include "list_view_tools.h"
#include "search_messages.h"
#include "search_worker.h"
#include "window_message_target_win32.h"

// The UI states of the main window.
enum class UiState { STATE_IDLE, STATE_SEARCHING, STATE_DONE };

// The main window: inputs, start button, results table, status line, progress
// bar, the language switch and the way to the About box.
//
// A worker still running when the window closes is cancelled and awaited while
// the window exists and handles the worker's sent messages (at WM_DESTROY): one
// left behind would wait for ever in the result slot, or use the slot after the
// process has destroyed it.
class CGearCalcDialog : public CDialog {
public:
    // Starts the search worker on its thread; false when it could not be started.
    using WorkerStarter = bool (*)(SearchWorkerThread& worker, SearchWorkerEvents& events);

    explicit CGearCalcDialog(CWnd* parent = nullptr);
    ~CGearCalcDialog() override;

    // Null restores the real start.
    static void SetWorkerStarter(WorkerStarter starter);

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDpiChanged() override;
    // The worker's messages: progress, rows and the end of the search.
    MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A separator, the About item, the chart item and the gear-trains item.
    void AppendToSystemMenu();
    void ShowChartWindow();
    void ShowTrainsWindow();
    void InitResultColumns();
    // The icons, the flags and the table's column widths for the window's DPI.
    void DrawForDpi();
    void ShowLanguageFlag();
    void FitAboutText();
    void ClearResultRows();
    void SetUiState(UiState newState);
    void ShowAboutBox();
    void StartOrCancel();
    void RejectInput(TextId message, CEdit& field);
    void SwitchLanguage();
    void SaveReport();
    // Stops drawing the table after each row and draws it on a timer instead,
    // given how long the last drawing took (milliseconds).
    void DrawTableLater(ULONGLONG lastDrawing = 0);
    void DrawTableNow();
    // The table's tools; a sort chosen during a search is applied at its end.
    bool RowsArriving() const;
    void SortRows();
    void SortByDeviation();
    void CopyRows();
    void SelectAllRows();
    void ShowTableMenu(POINT screenPoint);

    MessageResult OnSysCommand(WPARAM command, LPARAM);
    MessageResult OnPaint(WPARAM, LPARAM);
    MessageResult OnQueryDragIcon(WPARAM, LPARAM);
    MessageResult OnTimer(WPARAM timer, LPARAM);
    MessageResult OnDestroy(WPARAM, LPARAM);
    MessageResult OnColumnClick(WPARAM, LPARAM notice);
    MessageResult OnTableKey(WPARAM, LPARAM notice);
    MessageResult OnContextMenu(WPARAM window, LPARAM point);

    CStatic m_aboutText;
    CButton m_quitButton;
    CButton m_saveButton;
    CStatic m_decimalsLabel;
    CStatic m_languageText;
    CStatic m_denominatorLabel;
    CButton m_inputGroup;
    CStatic m_numeratorLabel;
    CButton m_mainGroup;
    CStatic m_lowestLabel;
    CStatic m_highestLabel;
    CStatic m_languageFlag;
    CButton m_startButton;
    CStatic m_status;
    CProgressCtrl m_progress;
    CListCtrl m_results;
    CEdit m_editDecimals;
    CEdit m_editDenominator;
    CEdit m_editNumerator;
    CEdit m_editLowest;
    CEdit m_editHighest;
    CIcon m_bigIcon;
    CIcon m_smallIcon;
    CBitmap m_bmpFlagPl;
    CBitmap m_bmpFlagUk;
    UiState m_state = UiState::STATE_IDLE;
    ListViewTools m_tableTools{m_results, ListViewTools::EmptyCopy::Headings};
    // Rows appended by the current search: the index of the next row.
    int m_rowCount = 0;
    // All three outlive every worker: the window awaits a running one when it closes.
    WindowMessageTarget m_workerWindow;
    SearchMessages m_workerMessages{m_workerWindow};
    SearchWorkerThread m_worker;
};
