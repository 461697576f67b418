/*
 * Runs a modal dialog whose procedure routes each message to the C++ object passed at creation.
 * DialogProc stores the object's address in DWLP_USER on WM_INITDIALOG, attaches the DPI scaling
 * and calls OnInitDialog. Later messages go through Dispatch: the map, then the standard handling,
 * then DefaultProcessing. On WM_NCDESTROY the object lets go of its window and bound wrappers. An
 * exception caught in DialogProc ends the dialog and is kept for DoModal to throw again.
 */
#include "dialog.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "dpi.h"
#include "resources.h"
#include "win_app.h"
#include "window_placement.h"

namespace {

// Sent before WM_DPICHANGED (Windows 10 1703 on): the size the window wants at
// the new DPI. Older SDKs lack the name.
constexpr UINT kGetDpiScaledSize = 0x02E4;

// The dialog classes of the common controls must be registered before a
// template that names them is created.
void RegisterCommonControls()
{
    // The static runs the registration once per process; later calls only read it.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
        return ::InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)registered;
}

// A few messages return their result from the dialog procedure itself; the
// others through DWLP_MSGRESULT.
INT_PTR ReturnFromDialogProc(HWND window, UINT message, LRESULT result)
{
    // These messages take their value as the procedure's return. For any other message, TRUE means
    // handled and the value is read from DWLP_MSGRESULT.
    switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
        return static_cast<INT_PTR>(result);
    default:
        ::SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
        return TRUE;
    }
}

bool ModifierHeld()
{
    return ::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    RegisterCommonControls();
    HWND owner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    if (owner == nullptr) owner = AfxGetMainWindowFor(this);
    m_failure = nullptr;
    const INT_PTR result = ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId), owner,
                                             &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    // exchange leaves the member null, so the object can run DoModal again after the throw.
    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    return result;
}

void CDialog::EndDialog(int result)
{
    ::EndDialog(m_hWnd, result);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange{*this, saveAndValidate};
    DoDataExchange(&exchange);
}

void CDialog::BindControl(int id, CWnd& wrapper)
{
    // A wrapper already bound by an earlier exchange is left as it is, so UpdateData can run any
    // number of times.
    if (wrapper.m_hWnd != nullptr) return;
    HWND control = ::GetDlgItem(m_hWnd, id);
    // A missing id is a programming error; the message names both numbers, e.g. "dialog 101 has no
    // control 1002".
    if (control == nullptr) throw std::logic_error("dialog " + std::to_string(m_templateId) + " has no control " + std::to_string(id));
    wrapper.m_hWnd = control;
    m_boundControls.push_back(&wrapper);
}

void CDialog::GotoDlgCtrl(const CWnd& control)
{
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control.m_hWnd), TRUE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnDpiChanged() {}

std::span<const MessageMapEntry> CDialog::GetMessageMap() const
{
    return {};
}

MessageResult CDialog::DefaultProcessing(UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

MessageResult CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const MessageMapEntry& entry : GetMessageMap()) {
        if (entry.message != message) continue;
        // Command entries match on control id and notification code, taken from the low and high
        // words of wParam.
        if (message == WM_COMMAND && (entry.id != LOWORD(wParam) || entry.code != HIWORD(wParam))) continue;
        if (message == WM_NOTIFY) {
            const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
            if (entry.id != header.idFrom || entry.code != header.code) continue;
        }
        // A handler that returns no value lets the message go on to the standard handling. The map
        // is not searched further either way.
        if (MessageResult result = entry.handler(*this, wParam, lParam)) return result;
        break;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) {
        OnOK();
        return 0;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return 0;
    }
    if (message == WM_HELP && !ModifierHeld()) {
        // The help context is the template id offset by 0x20000, e.g. template 101 asks for
        // 0x20065. With Shift, Ctrl or Alt held, WM_HELP goes on to DefaultProcessing.
        if (CWinApp* app = AfxGetApp()) app->WinHelp(0x20000 + m_templateId);
        return TRUE;
    }
    if (MessageResult result = HandleDpiChange(message, wParam, lParam)) return result;
    return DefaultProcessing(message, wParam, lParam);
}

MessageResult CDialog::HandleDpiChange(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kGetDpiScaledSize) {
        // The new DPI is in the low word of wParam. Without a template font no size is given, and
        // the system keeps its own.
        const std::optional<SIZE> client = m_scaling.ClientSize(LOWORD(wParam));
        if (!client) return std::nullopt;
        *reinterpret_cast<SIZE*>(lParam) = WindowSizeForClient(m_hWnd, *client, LOWORD(wParam));
        return TRUE;
    }
    if (message != WM_DPICHANGED) return std::nullopt;
    // The system suggests where the window goes; the size follows the template.
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    m_scaling.Rescale(LOWORD(wParam), {suggested->left, suggested->top});
    OnDpiChanged();
    return 0;
}

void CDialog::Detach()
{
    m_scaling.Detach();
    // The wrappers outlive the window. Clearing their handles lets the next DoModal bind them
    // again, since BindControl skips bound wrappers.
    for (CWnd* wrapper : m_boundControls) wrapper->m_hWnd = nullptr;
    m_boundControls.clear();
    AfxForgetMainWindow(this);
    m_hWnd = nullptr;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDialog* self = message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam)
                                             : reinterpret_cast<CDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;  // messages before WM_INITDIALOG
    // No exception may unwind through the system's code: it ends the dialog and
    // DoModal throws it again.
    try {
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrW(window, DWLP_USER, lParam);
            self->m_hWnd = window;
            KeepDialogDpiScalingToOurselves(window);
            self->m_scaling.Attach(window, self->m_templateId);
            CentreWindow(window);
            return self->OnInitDialog();
        }
        if (message == WM_NCDESTROY) {
            self->Detach();
            ::SetWindowLongPtrW(window, DWLP_USER, 0);
            return FALSE;
        }
        if (MessageResult result = self->Dispatch(message, wParam, lParam))
            return ReturnFromDialogProc(window, message, *result);
    } catch (...) {
        self->m_failure = std::current_exception();
        ::EndDialog(window, -1);
        return TRUE;
    }
    return FALSE;
}
