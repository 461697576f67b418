#include "chart_writers.h"
#include "gear_search.h"
#include "number_text.h"
#include "table_rows.h"

std::string JsonSetFields(const GearSet& set, bool exact)
{
    const RowValues values = ComputeRowValues(set);
    return "\"a\":" + JsonNumber(set.a) + ",\"b\":" + JsonNumber(set.b) + ",\"c\":" + JsonNumber(set.c) +
           ",\"d\":" + JsonNumber(set.d) + ",\"i\":" + JsonNumber(values.ratio) + ",\"r\":" + JsonNumber(values.deviation) +
           ",\"exact\":" + (exact ? "true" : "false");
}

std::string JsonMounting(const Mounting& way)
{
    std::string text(1, '[');
    for (const std::int32_t teeth : {way.x1, way.y1, way.x2, way.y2}) text.append(std::to_string(teeth)).append(",");
    text.back() = ']';
    return text;
}

std::string JsonSetObject(const FoundSet& found)
{
    std::string text(1, '{');
    text += JsonSetFields(found.set, found.exact);
    if (found.mount) text.append(",\"mount\":").append(JsonMounting(*found.mount));
    return text + "}";
}

std::string ChartJson(const ChartInputs& inputs, const Chart& chart)
{
    const GearInventory& gears = inputs.inventory;
    std::string text = "{\"numeratorL\":" + JsonNumber(inputs.numeratorL.value) +
                       ",\"decimalPlaces\":" + std::to_string(ClampDecimalPlaces(inputs.decimalPlaces));
    if (gears.IsRange()) {
        text += ",\"minTeeth\":" + std::to_string(gears.Lowest()) + ",\"maxTeeth\":" + std::to_string(gears.Highest());
    } else {
        text += ",\"gears\":[";
        const char* comma = "";
        for (const OwnedGears& owned : gears.Owned())
            for (std::int64_t gear = 0; gear < owned.gears; ++gear, comma = ",") {
                text += comma;
                text += std::to_string(owned.teeth);
            }
        text += "]";
    }
    text += ",\"clearance\":" + (inputs.clearance ? std::to_string(*inputs.clearance) : std::string("null")) + ",\"rows\":[\n";
    const char* comma = "";
    for (const ChartRow& row : chart.rows) {
        text += comma;
        comma = ",";
        text += "{\"denominatorM\":" + JsonNumber(row.denominatorM) + ",\"targetRatio\":" + JsonNumber(row.targetRatio) +
                ",\"foundCount\":" + std::to_string(row.foundCount) + ",\"exactCount\":" + std::to_string(row.exactCount) +
                ",\"best\":[";
        for (const FoundSet& found : row.best) {
            if (&found != &row.best.front()) text += ',';
            text += JsonSetObject(found);
        }
        text += "]}\n";
    }
    return text + "],\"outcome\":\"" + (chart.complete ? "finished" : "cancelled") + "\"}\n";
}
