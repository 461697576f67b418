#pragma once

#include <windows.h>

#include <exception>
#include <span>
#include <vector>

#include "message_map.h"
#include "wnd.h"

class CDialog;

// The direction of one data exchange.
struct CDataExchange {
    CDialog& dialog;
    bool m_bSaveAndValidate;
};

// A modal dialog on a template of the program's resources. Its window holds the
// object's address, so the object never moves. Messages go first to the class's
// message map, then to the standard handling (IDOK, IDCANCEL, F1 help), then to
// DefaultProcessing; what no one takes goes to the system's dialog processing.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog until it ends; returns the code it ended with, -1 when the
    // window could not be created. An exception thrown by a handler ends the
    // dialog and is thrown again from here.
    INT_PTR DoModal();
    void EndDialog(int result);
    void UpdateData(bool saveAndValidate);
    // Attaches wrapper to the control id the first time; afterwards nothing.
    void BindControl(int id, CWnd& wrapper);
    // Moves the keyboard focus to control the way Tab does (an edit's text is
    // selected, the default button follows).
    void GotoDlgCtrl(const CWnd& control);

protected:
    // Binds the controls (data exchange, loading direction). Returning TRUE lets
    // the system put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Data exchange in the saving direction, then the end with IDOK.
    virtual void OnOK();
    virtual void OnCancel();
    virtual std::span<const MessageMapEntry> GetMessageMap() const;
    // Receives every message that the map and the standard handling leave.
    virtual MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    MessageResult Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    UINT m_templateId;
    CWnd* m_parent;
    std::vector<CWnd*> m_boundControls;
    std::exception_ptr m_failure;
};

// The binding of one control in DoDataExchange.
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& wrapper)
{
    pDX->dialog.BindControl(id, wrapper);
}
