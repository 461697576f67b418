/*
 * Tests the window framework's wrappers. A probe dialog on the About template checks that messages
 * go first to its map, then to the standard handling, then to DefaultProcessing. It also checks
 * the data exchange order and that an exception in a handler ends DoModal. Further tests cover
 * bitmap cleanup, reading list view text back and a thread wait that handles sent messages. Each
 * modal test registers its script with WhenModalOpens before calling DoModal, and the script does
 * its checks inside the open dialog.
 */
#include <windows.h>
#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap.h"
#include "controls.h"
#include "dialog.h"
#include "modal_script.h"
#include "resource.h"
#include "thread.h"
#include "thread_wait.h"

namespace {

// Application messages for the probe: one the map answers, one whose handler declines, one with no
// entry, and one whose handler throws.
constexpr UINT kMappedMessage = WM_APP + 10;
constexpr UINT kDeclinedMessage = WM_APP + 11;
constexpr UINT kUnmappedMessage = WM_APP + 12;
constexpr UINT kThrowingMessage = WM_APP + 13;

// A dialog on the About box's template with a map of its own.
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_ABOUT) {}

    int linkClicks = 0;
    std::vector<UINT> defaultProcessed;
    // Each exchange records its direction, so the test can check that data is loaded first and
    // then saved.
    std::vector<bool> exchanges;  // true: saving direction
    CButton link;

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override
    {
        static constexpr MessageMapEntry kMap[] = {
            OnCommand<&ProbeDialog::OnLink>(IDC_WEB_LINK, BN_CLICKED),
            OnNotify<&ProbeDialog::OnLinkNotice>(IDC_WEB_LINK, NM_CLICK),
            OnMessage<&ProbeDialog::OnMapped>(kMappedMessage),
            OnMessage<&ProbeDialog::OnDeclined>(kDeclinedMessage),
            OnMessage<&ProbeDialog::OnThrowing>(kThrowingMessage),
        };
        return kMap;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        exchanges.push_back(pDX->m_bSaveAndValidate);
        DDX_Control(pDX, IDC_WEB_LINK, link);
    }
    MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only application messages are logged, so the system's own traffic does not disturb the
        // comparison the dispatch test makes.
        if (message >= WM_APP) defaultProcessed.push_back(message);
        // The value 7 lets the test tell that default processing, not the map, produced the
        // result.
        if (message == kUnmappedMessage) return 7;
        return CDialog::DefaultProcessing(message, wParam, lParam);
    }

private:
    void OnLink() { ++linkClicks; }
    MessageResult OnLinkNotice(WPARAM, LPARAM notice)
    {
        // Answering with the sender's ID plus one shows that this handler ran and read the notice.
        return static_cast<LRESULT>(reinterpret_cast<const NMHDR*>(notice)->idFrom + 1);
    }
    MessageResult OnMapped(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + static_cast<WPARAM>(lParam)); }
    // Declining with std::nullopt lets the message fall through to DefaultProcessing, which logs
    // it.
    MessageResult OnDeclined(WPARAM, LPARAM) { return std::nullopt; }
    MessageResult OnThrowing(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
};

}  // namespace

TEST(Dialog, DispatchesThroughItsMapThenTheStandardHandlingThenDefaultProcessing)
{
    ProbeDialog dialog;
    WhenModalOpens([&](HWND window) {
        EXPECT_EQ(dialog.link.m_hWnd, ::GetDlgItem(window, IDC_WEB_LINK));
        const auto link = reinterpret_cast<LPARAM>(dialog.link.m_hWnd);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_WEB_LINK, BN_CLICKED), link);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_WEB_LINK, BN_DOUBLECLICKED), link);  // another code
        // Only the BN_CLICKED entry fires. The double click comes from the same control but with a
        // code the map lacks.
        EXPECT_EQ(dialog.linkClicks, 1);
        // A notice matches its control and its code.
        NMHDR notice{dialog.link.m_hWnd, IDC_WEB_LINK, NM_CLICK};
        EXPECT_EQ(::SendMessageW(window, WM_NOTIFY, IDC_WEB_LINK, reinterpret_cast<LPARAM>(&notice)), IDC_WEB_LINK + 1);
        notice.code = NM_RCLICK;
        // A notice with an unmapped code, or from a control with another ID, gets 0.
        EXPECT_EQ(::SendMessageW(window, WM_NOTIFY, IDC_WEB_LINK, reinterpret_cast<LPARAM>(&notice)), 0);
        notice = {dialog.link.m_hWnd, IDOK, NM_CLICK};
        EXPECT_EQ(::SendMessageW(window, WM_NOTIFY, IDOK, reinterpret_cast<LPARAM>(&notice)), 0);
        // OnMapped adds wParam and lParam: 40 + 2 gives 42.
        EXPECT_EQ(::SendMessageW(window, kMappedMessage, 40, 2), 42);
        EXPECT_EQ(::SendMessageW(window, kUnmappedMessage, 0, 0), 7);
        ::SendMessageW(window, kDeclinedMessage, 0, 0);
        // The mapped message is missing from the log because its handler answered it. The unmapped
        // and declined messages both reached DefaultProcessing, in the order they were sent.
        EXPECT_EQ(dialog.defaultProcessed, (std::vector<UINT>{kUnmappedMessage, kDeclinedMessage}));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // The script runs once the dialog is up and ends by clicking OK, which makes DoModal return
    // IDOK.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Loaded at initialisation, saved by OK; the wrapper lets go of the gone control.
    EXPECT_EQ(dialog.exchanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog.link.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Dialog, AnExceptionInAHandlerEndsTheDialogAndIsThrownFromDoModal)
{
    ProbeDialog dialog;
    WhenModalOpens([](HWND window) { ::SendMessageW(window, kThrowingMessage, 0, 0); });
    // The exception leaves DoModal only after the window is gone, as the next check shows.
    EXPECT_THROW(dialog.DoModal(), std::runtime_error);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    // The object is usable again.
    WhenModalOpens([](HWND window) { ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Bitmap, LoadsFromTheResourcesAndDeletesItsBitmapWhenDestroyed)
{
    HBITMAP handle = nullptr;
    {
        CBitmap bitmap;
        // Loading an ID that finds no bitmap fails, and the same object still loads a real one
        // afterwards.
        EXPECT_FALSE(bitmap.LoadBitmap(4242));
        ASSERT_TRUE(bitmap.LoadBitmap(IDB_FLAG_PL));
        // The raw handle outlives the scope, so the check after it can show that the destructor
        // deleted the bitmap.
        handle = bitmap;
        BITMAP info{};
        ASSERT_TRUE(::GetObjectW(handle, sizeof info, &info));
        EXPECT_EQ(info.bmWidth, 38);
        EXPECT_EQ(info.bmHeight, 21);
    }
    // GetObjectType returns 0 for a handle that is no longer a valid GDI object.
    EXPECT_EQ(::GetObjectType(handle), 0u);
}

TEST(ListCtrl, ReadsBackCellTextsLongerThanItsFirstBuffer)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&classes);
    CListCtrl list;
    // A parentless popup in report style gives a working list view with columns, without a dialog.
    list.m_hWnd = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(list.m_hWnd, nullptr);
    list.InsertColumn(0, "#", LVCFMT_LEFT, 40);
    list.InsertColumn(1, "ł", LVCFMT_LEFT, 40);
    // Three hundred ASCII letters followed by two Polish letters, which take more than one byte
    // each in UTF-8, check that long text and multi-byte characters both come back whole.
    const std::string longText = std::string(300, 'x') + "ąę";
    EXPECT_EQ(list.InsertItem(0, "żółw"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, longText));
    EXPECT_EQ(list.GetItemText(0, 0), "żółw");
    EXPECT_EQ(list.GetItemText(0, 1), longText);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    ::DestroyWindow(list.m_hWnd);
}

TEST(ThreadWait, HandlesTheMessagesTheAwaitedThreadSendsToThisThreadsWindows)
{
    HWND window = ::CreateWindowExW(0, L"Static", L"before", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Thread sender;
    ASSERT_TRUE(sender.StartBelowNormal(
        [](void* target) -> unsigned {
            ::SendMessageW(static_cast<HWND>(target), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"after"));
            return 0;
        },
        window));
    // A SendMessageW from another thread completes only when this thread handles it, so the wait
    // must handle sent messages or the sender would never finish.
    WaitForThreadHandlingSentMessages(static_cast<HANDLE>(sender.NativeHandle()));
    EXPECT_EQ(WindowText(window), L"after");
    sender.Join();
    ::DestroyWindow(window);
}
