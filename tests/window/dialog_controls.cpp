/*
 * Reads and drives a dialog's controls as a person would: it finds the access key that reaches
 * each focusable control, presses such keys, and reads or sets list box, combo box and check box
 * state. Children are walked in order, so each field borrows the key of the most recent static
 * label before it. List and combo boxes share one set of code: IsCombo picks the matching message
 * family for each call.
 */
#include "dialog_controls.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "modal_script.h"
#include "user_actions.h"

namespace {

bool IsClass(HWND control, const wchar_t* name)
{
    return _wcsicmp(ClassName(control).c_str(), name) == 0;
}

wchar_t AccessKeyOf(HWND control)
{
    const std::wstring text = WindowText(control);
    const size_t mark = text.find(L'&');
    // The key is the lowered character after the first ampersand, so "Na&me" gives 'm'; text with
    // no ampersand, or with one as its last character, gives '\0'.
    return mark == std::wstring::npos || mark + 1 >= text.size() ? L'\0' : static_cast<wchar_t>(::towlower(text[mark + 1]));
}

bool IsCombo(HWND dialog, int id)
{
    return IsClass(::GetDlgItem(dialog, id), L"ComboBox");
}

}  // namespace

std::vector<AccessKey> AccessKeysOf(HWND dialog, std::initializer_list<int> alsoTakingFocus, bool onlyEnabled)
{
    std::vector<AccessKey> keys;
    HWND label = nullptr;
    for (HWND control : Children(dialog)) {
        if (IsClass(control, L"Static")) {
            // A static is never a stop of its own; it is kept so that later fields take its key,
            // until another static replaces it.
            label = control;
            continue;
        }
        const int id = ::GetDlgCtrlID(control);
        const bool takesFocus = (::GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0 ||
                                std::find(alsoTakingFocus.begin(), alsoTakingFocus.end(), id) != alsoTakingFocus.end();
        if (!takesFocus) continue;
        // The style test above does not depend on current state, so controls that are disabled or
        // hidden now drop out only with onlyEnabled.
        if (onlyEnabled && (!::IsWindowEnabled(control) || !::IsWindowVisible(control))) continue;
        const bool button = IsClass(control, L"Button");
        // A button takes the key from its own text. Any other control borrows it from the last
        // label, and several controls in a row can share that label.
        keys.push_back({control, button ? nullptr : label, AccessKeyOf(button ? control : label)});
    }
    return keys;
}

std::vector<wchar_t> AccessKeys(HWND dialog, std::initializer_list<int> alsoTakingFocus, std::initializer_list<int> leftOut)
{
    std::vector<wchar_t> keys;
    for (const AccessKey& key : AccessKeysOf(dialog, alsoTakingFocus, false))
        if (std::find(leftOut.begin(), leftOut.end(), ::GetDlgCtrlID(key.control)) == leftOut.end()) keys.push_back(key.key);
    return keys;
}

void PressAccessKey(wchar_t key)
{
    // The context code's bit 29: Alt is down.
    ::PostMessageW(::GetFocus(), WM_SYSCHAR, key, 0x20000000);
    bool pressed = false;
    // The predicate returns false on its first call and true on every later one, so the message
    // loop runs at least once before it stops, giving the posted key a chance to be handled.
    HandleMessagesUntil([&pressed] { return std::exchange(pressed, true); });
}

bool AnyKeyTwice(std::vector<wchar_t> keys)
{
    // Sorting puts equal keys next to each other, so one adjacent search finds a repeat. Two
    // controls with no key, both '\0', also count as a repeat.
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

std::vector<std::wstring> ItemTexts(HWND dialog, int id)
{
    const bool combo = IsCombo(dialog, id);
    const HWND list = ::GetDlgItem(dialog, id);
    std::vector<std::wstring> texts;
    const auto count = ::SendMessageW(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT at = 0; at < count; ++at) {
        // The reported length leaves out the terminator, so one extra character gives the control
        // room to write it; the resize below removes it again.
        std::wstring text(static_cast<std::size_t>(::SendMessageW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, at, 0)) + 1, L'\0');
        ::SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.data()));
        text.resize(text.size() - 1);
        texts.push_back(text);
    }
    return texts;
}

void PickItem(HWND dialog, int id, int index)
{
    const bool combo = IsCombo(dialog, id);
    // Setting the selection sends no notice, so the dialog is also sent the WM_COMMAND with the
    // selection-change code that a click would produce.
    const HWND list = ::GetDlgItem(dialog, id);
    ::SendMessageW(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void SetChecked(HWND dialog, int id, bool checked)
{
    ::SendDlgItemMessageW(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Checked(HWND dialog, int id)
{
    // An indeterminate box reads as unchecked.
    return ::SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
