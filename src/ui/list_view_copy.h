#pragma once

#include <string>

#include "controls.h"

// The selected rows of list, or every row when none is selected, as a
// spreadsheet pastes them: the headings, then one line per row in the order
// shown, the cells as shown separated by tabs, each line ending in CR LF.
std::string ListViewRowsText(const CListCtrl& list);
