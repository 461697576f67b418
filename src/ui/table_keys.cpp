#include "table_keys.h"

#include <commctrl.h>

TableKey TableKeyOf(LPARAM keyDownNotice)
{
    const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(keyDownNotice)->wVKey;
    // Not every system makes the context-menu key a WM_CONTEXTMENU; its release
    // goes to the menu, which then has the keyboard.
    if (key == VK_APPS) return TableKey::ContextMenu;
    const bool onlyControl = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_MENU) >= 0;
    if (!onlyControl) return TableKey::None;
    if (key == 'C') return TableKey::Copy;
    if (key == 'A') return TableKey::SelectAll;
    return TableKey::None;
}
