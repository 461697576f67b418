#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

// The access key of each control of dialog that takes the focus, in tab order
// ('\0' for one without): a button's own, a field's or a list's that of the
// label just before it. A control takes the focus with WS_TABSTOP, or when it
// is among alsoTakingFocus (the later radio buttons of a group); those in
// leftOut (OK and Cancel, which Enter and Esc reach) are not counted.
std::vector<wchar_t> AccessKeys(HWND dialog, std::initializer_list<int> alsoTakingFocus, std::initializer_list<int> leftOut = {});

// Whether some key stands twice among keys.
bool AnyKeyTwice(std::vector<wchar_t> keys);

// Checks or clears a check box or a radio button, without the notice a click sends.
void SetChecked(HWND dialog, int id, bool checked);
bool Checked(HWND dialog, int id);

// The texts of a combo box's or a list box's items, top to bottom.
std::vector<std::wstring> ItemTexts(HWND dialog, int id);
// Picks the item of a combo box or list box as a click does, notice and all.
void PickItem(HWND dialog, int id, int index);
