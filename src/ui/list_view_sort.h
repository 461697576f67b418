#pragma once

#include "controls.h"

// The order a list view shows its rows in: by one column, ascending or
// descending, as heading clicks chose it. Each row's item data must be its index
// in the order the rows were added (the search order), which equal cells keep.
class ListViewSortOrder {
public:
    // A click on column's heading: that column ascending, or the other way round
    // when the rows are already sorted by it.
    void ClickHeading(int column);
    void SortBy(int column, bool ascending);
    // Sorts the rows as chosen and shows the arrow on the heading; before any
    // choice, nothing.
    void Apply(CListCtrl& list) const;

private:
    int m_column = -1;
    bool m_ascending = true;
};
