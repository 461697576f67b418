// The main window's searches: start and cancel, the worker's messages, and the
// wait for a running worker when the window closes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "gear_calc_dialog.h"
#include "gear_search.h"
#include "leading_number.h"
#include "list_view_table.h"
#include "result_slot.h"
#include "search_params.h"
#include "table_rows.h"
#include "thread_wait.h"
#include "win_app.h"

namespace {

bool StartWorker(SearchWorkerThread& worker, SearchWorkerEvents& events)
{
    return worker.Start(events);
}

CGearCalcDialog::WorkerStarter g_startWorker = &StartWorker;

// While a search runs, the table is drawn now and then rather than after every
// row: under Wine, drawing each row at once costs many times its hand-off. The
// pause between two drawings is at least 100 ms and ten times the last
// drawing's duration, so drawing takes at most a tenth of the time.
constexpr UINT_PTR kTableDrawingTimer = 1;
constexpr ULONGLONG kShortestDrawingPause = 100;
constexpr ULONGLONG kDrawingShare = 10;

}  // namespace

void CGearCalcDialog::SetWorkerStarter(WorkerStarter starter)
{
    g_startWorker = starter != nullptr ? starter : &StartWorker;
}

void CGearCalcDialog::StartOrCancel()
{
    if (m_state == UiState::STATE_SEARCHING) {
        // The state changes when the worker reports its end.
        SearchWorkerThread::RequestCancel();
        return;
    }
    // Read as atof and atoi read, but with either decimal separator under every
    // locale, and with tooth counts refused rather than wrapped when they do not
    // fit in 32 bits.
    double numerator = 0.0;
    if (!ReadLeadingDecimal(m_editNumerator.GetWindowText(), numerator) || !std::isfinite(numerator)) {
        RejectInput(TextId::NumeratorRejected, m_editNumerator);
        return;
    }
    double denominator = 0.0;
    const bool denominatorRead = ReadLeadingDecimal(m_editDenominator.GetWindowText(), denominator);
    if (!denominatorRead || !(denominator > 0.0) || !std::isfinite(denominator)) {  // NaN too
        RejectInput(TextId::DenominatorRejected, m_editDenominator);
        return;
    }
    std::int32_t lowest = 0;
    const IntegerFit lowestFit = ReadLeadingInt32(m_editLowest.GetWindowText(), lowest);
    if (lowest <= 0) {
        RejectInput(TextId::LowestRejected, m_editLowest);
        return;
    }
    if (lowestFit == IntegerFit::TooLarge) {
        RejectInput(TextId::LowestTooLarge, m_editLowest);
        return;
    }
    std::int32_t highest = 0;
    const IntegerFit highestFit = ReadLeadingInt32(m_editHighest.GetWindowText(), highest);
    if (highestFit == IntegerFit::TooLarge || highestFit == IntegerFit::TooSmall) {
        RejectInput(highestFit == IntegerFit::TooLarge ? TextId::HighestTooLarge : TextId::HighestTooSmall, m_editHighest);
        return;
    }
    // Any count of places is taken; the search brings it into 1..10.
    std::int32_t places = 0;
    ReadLeadingInt32(m_editDecimals.GetWindowText(), places);

    // Only an accepted start touches g_params, so the table, the report and the
    // parameters always belong to the same search.
    const SearchParams previous = g_params;
    g_params.numeratorL = numerator;
    g_params.denominatorM = denominator;
    g_params.minTeeth = lowest;
    g_params.maxTeeth = highest;
    g_params.decimalPlaces = places;
    // The worker is started before the window changes, so that a failed start
    // leaves everything as it was. Its messages wait until this thread next
    // retrieves messages, which happens only after this handler has returned.
    if (!g_startWorker(m_worker, m_workerMessages)) {
        g_params = previous;
        return;
    }
    // The field shows the places the search uses.
    const std::string placesUsed = std::to_string(ClampDecimalPlaces(places));
    if (m_editDecimals.GetWindowText() != placesUsed) m_editDecimals.SetWindowText(placesUsed);
    ClearResultRows();
    // The new rows arrive in search order: no arrow until they are sorted.
    m_results.SetSortArrow(-1, true);
    // The bar takes the low 16 bits of each bound.
    m_progress.SetRange(static_cast<short>(lowest & 0xFFFF), static_cast<short>(highest & 0xFFFF));
    m_progress.SetPos(lowest);
    // Before the inputs are disabled: a disabled field that has the focus takes
    // the keyboard with it. On the button, Enter and Space cancel the search.
    GotoDlgCtrl(m_startButton);
    SetUiState(UiState::STATE_SEARCHING);
    DrawTableLater();
}

void CGearCalcDialog::RejectInput(TextId message, CEdit& field)
{
    AfxMessageBox(Text(message), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(field);
}

MessageResult CGearCalcDialog::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SEARCH_PROGRESS:
        m_progress.SetPos(DecodeProgress(static_cast<std::intptr_t>(wParam)));
        break;
    case WM_SEARCH_FOUND: {
        // Every FOUND takes exactly one set, or the worker waits for ever in Put.
        const int row = m_rowCount++;
        ListViewTable table(m_results);
        TableRowWriter writer(table);
        g_resultSlot.TakeIntoRow(writer, row);
        break;
    }
    case WM_SEARCH_CANCELLED:
    case WM_SEARCH_FINISHED:
        ::KillTimer(m_hWnd, kTableDrawingTimer);
        SetUiState(UiState::STATE_DONE);
        // The order last chosen, by a heading click during the search too.
        SortRows();
        DrawTableNow();
        break;
    default:
        break;
    }
    return CDialog::DefaultProcessing(message, wParam, lParam);
}

void CGearCalcDialog::DrawTableLater(ULONGLONG lastDrawing)
{
    // Every row is still written at once; only its drawing waits.
    m_results.SendMessage(WM_SETREDRAW, FALSE);
    const ULONGLONG pause = std::max(kShortestDrawingPause, kDrawingShare * lastDrawing);
    ::SetTimer(m_hWnd, kTableDrawingTimer, static_cast<UINT>(std::min<ULONGLONG>(pause, 10000)), nullptr);
}

void CGearCalcDialog::DrawTableNow()
{
    m_results.SendMessage(WM_SETREDRAW, TRUE);
    // Rows and the scroll bar change; the headings do not.
    ::RedrawWindow(m_results.m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

MessageResult CGearCalcDialog::OnTimer(WPARAM timer, LPARAM)
{
    if (timer != kTableDrawingTimer) return std::nullopt;
    const ULONGLONG began = ::GetTickCount64();
    DrawTableNow();
    DrawTableLater(::GetTickCount64() - began);
    return 0;
}

MessageResult CGearCalcDialog::OnDestroy(WPARAM, LPARAM)
{
    // The window is already hidden. The worker may be blocked sending to this
    // thread, so the wait goes on handling sent messages, and their rows, until
    // the worker has ended.
    if (m_worker.Started()) {
        if (m_state == UiState::STATE_SEARCHING) SearchWorkerThread::RequestCancel();
        WaitForThreadHandlingSentMessages(static_cast<HANDLE>(m_worker.NativeHandle()));
        m_worker.Join();
    }
    return std::nullopt;
}
