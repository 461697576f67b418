#pragma once

#include <string>

#include "found_set.h"
#include "gear_inventory.h"
#include "mounting.h"

// The JSON of sets, shared by the search's JSON, the chart's and the check's.
// Each appends to text, which a writer reuses line after line.

// A number in the shortest form that reads back as the same double; null for an
// infinity or NaN, which JSON lacks.
void AppendJsonNumber(std::string& text, double value);

// A set's fields a, b, c, d, i, r and exact, without braces.
void AppendJsonSetFields(std::string& text, const GearSet& set, bool exact);

// An arrangement as [x1,y1,x2,y2].
void AppendJsonMounting(std::string& text, const Mounting& way);

// A set as one object: its fields, and mount when it has an arrangement.
void AppendJsonSet(std::string& text, const FoundSet& found);

// The tooth counts as a search's or chart's JSON names them: ,"minTeeth":N,
// "maxTeeth":N for a range, or ,"gears":[...] with every gear owned, ascending,
// repeated as often as owned.
void AppendJsonTeeth(std::string& text, const GearInventory& gears);
