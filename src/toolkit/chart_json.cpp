#include "chart_writers.h"
#include "gear_search.h"
#include "number_text.h"
#include "table_rows.h"

std::string JsonSetObject(const FoundSet& found)
{
    const GearSet& set = found.set;
    const RowValues values = ComputeRowValues(set);
    std::string text = "{\"a\":" + JsonNumber(set.a) + ",\"b\":" + JsonNumber(set.b) + ",\"c\":" + JsonNumber(set.c) +
                       ",\"d\":" + JsonNumber(set.d) + ",\"i\":" + JsonNumber(values.ratio) +
                       ",\"r\":" + JsonNumber(values.deviation) + ",\"exact\":" + (found.exact ? "true" : "false");
    if (const std::optional<Mounting>& way = found.mount)
        text += ",\"mount\":[" + std::to_string(way->x1) + "," + std::to_string(way->y1) + "," + std::to_string(way->x2) +
                "," + std::to_string(way->y2) + "]";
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
