#pragma once

#include <windows.h>

// What a key pressed in a table (a list view's LVN_KEYDOWN) asks for.
enum class TableKey { None, Copy, SelectAll, ContextMenu };
TableKey TableKeyOf(LPARAM keyDownNotice);
