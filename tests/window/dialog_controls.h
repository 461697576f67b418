#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

// A control of a dialog that takes the focus and the access key that reaches
// it ('\0' for none): a button's own, a field's or a list's that of the label
// just before it.
struct AccessKey {
    HWND control;
    HWND label;  // nullptr for a button
    wchar_t key;
};

// The access keys of the controls of dialog that take the focus, in tab order.
// A control takes the focus with WS_TABSTOP, or when it is among
// alsoTakingFocus (the later radio buttons of a group). With onlyEnabled, just
// those the dialog manager looks at now: enabled and visible.
std::vector<AccessKey> AccessKeysOf(HWND dialog, std::initializer_list<int> alsoTakingFocus, bool onlyEnabled);

// The keys of AccessKeysOf every control, those in leftOut (OK and Cancel,
// which Enter and Esc reach) left out.
std::vector<wchar_t> AccessKeys(HWND dialog, std::initializer_list<int> alsoTakingFocus, std::initializer_list<int> leftOut = {});

// Presses Alt and key in the window with the focus, as a person does, and
// lets the dialog manager act on it.
void PressAccessKey(wchar_t key);

// Whether some key stands twice among keys.
bool AnyKeyTwice(std::vector<wchar_t> keys);

// Checks or clears a check box or a radio button, without the notice a click sends.
void SetChecked(HWND dialog, int id, bool checked);
bool Checked(HWND dialog, int id);

// The texts of a combo box's or a list box's items, top to bottom.
std::vector<std::wstring> ItemTexts(HWND dialog, int id);
// Picks the item of a combo box or list box as a click does, notice and all.
void PickItem(HWND dialog, int id, int index);
