#pragma once

#include <windows.h>

#include <exception>
#include <span>
#include <vector>

#include "dialog_scaling.h"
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
// message map, then to the standard handling (IDOK, IDCANCEL, F1 help, a change
// of DPI), then to DefaultProcessing; what no one takes goes to the system's
// dialog processing.
//
// The dialog follows the DPI of its screen: when it moves to a screen of
// another DPI its font, the rectangles of its template's controls, its frame
// and the pictures its template names are made anew for that DPI, after which
// OnDpiChanged redraws what the dialog made itself.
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
    // The DPI the dialog is laid out for (96 is 100 %).
    UINT Dpi() const { return m_scaling.Dpi(); }
    // The room the template gives control at Dpi(), to fit a picture into.
    SIZE Room(const CWnd& control) const { return m_scaling.Room(control.m_hWnd); }

protected:
    // Binds the controls (data exchange, loading direction). Returning TRUE lets
    // the system put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Data exchange in the saving direction, then the end with IDOK.
    virtual void OnOK();
    virtual void OnCancel();
    // After a change of DPI: the pictures, icons and pixel sizes the dialog set
    // itself (ScaleForDpi, LoadBitmapForDpi, LoadIconForDpi), for Dpi().
    virtual void OnDpiChanged();
    virtual std::span<const MessageMapEntry> GetMessageMap() const;
    // Receives every message that the map and the standard handling leave.
    virtual MessageResult DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    MessageResult Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    MessageResult HandleDpiChange(UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    UINT m_templateId;
    CWnd* m_parent;
    std::vector<CWnd*> m_boundControls;
    std::exception_ptr m_failure;
    DialogScaling m_scaling;
};

// The binding of one control in DoDataExchange.
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& wrapper)
{
    pDX->dialog.BindControl(id, wrapper);
}
