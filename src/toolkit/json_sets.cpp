/*
 * Writes gear sets as JSON by appending to a caller's string, which is never cleared.
 * AppendJsonSet puts braces round the fields from AppendJsonSetFields and adds the mount array
 * only when the found set has an arrangement. The ratio and deviation come from ComputeRowValues,
 * and every double passes through AppendJsonNumber, so an infinity or NaN becomes null.
 * AppendJsonTeeth starts with a comma, so it must follow a field already written.
 */
#include "json_sets.h"

#include <cmath>

#include "number_text.h"
#include "table_rows.h"

void AppendJsonNumber(std::string& text, double value)
{
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    text += ShortestNumber(value);
}

void AppendJsonSetFields(std::string& text, const GearSet& set, bool exact)
{
    const RowValues values = ComputeRowValues(set);
    text += "\"a\":";
    AppendJsonNumber(text, set.a);
    text += ",\"b\":";
    AppendJsonNumber(text, set.b);
    text += ",\"c\":";
    AppendJsonNumber(text, set.c);
    text += ",\"d\":";
    AppendJsonNumber(text, set.d);
    text += ",\"i\":";
    AppendJsonNumber(text, values.ratio);
    text += ",\"r\":";
    AppendJsonNumber(text, values.deviation);
    text += exact ? ",\"exact\":true" : ",\"exact\":false";
}

void AppendJsonMounting(std::string& text, const Mounting& way)
{
    char separator = '[';
    // The separator is '[' before the first count and ',' after it, so no comma trails.
    for (const std::int32_t teeth : {way.x1, way.y1, way.x2, way.y2}) {
        text += separator;
        text += std::to_string(teeth);
        separator = ',';
    }
    text += ']';
}

void AppendJsonSet(std::string& text, const FoundSet& found)
{
    text += '{';
    AppendJsonSetFields(text, found.set, found.exact);
    if (found.mount) {
        text += ",\"mount\":";
        AppendJsonMounting(text, *found.mount);
    }
    text += '}';
}

void AppendJsonTeeth(std::string& text, const GearInventory& gears)
{
    if (gears.IsRange()) {
        text += ",\"minTeeth\":" + std::to_string(gears.Lowest()) + ",\"maxTeeth\":" + std::to_string(gears.Highest());
        return;
    }
    char separator = '[';
    text += ",\"gears\":";
    for (const OwnedGears& owned : gears.Owned())
        for (std::int64_t gear = 0; gear < owned.gears; ++gear) {
            text += separator;
            text += std::to_string(owned.teeth);
            separator = ',';
        }
    // With no gear owned the separator is still '[', so the whole "[]" is written.
    text += separator == '[' ? "[]" : "]";
}
