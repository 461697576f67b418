/*
 * Writes the chart as one JSON object built by hand: the inputs first (L, pairs only when three,
 * the closest count or clamped places, the teeth, the clearance or null), then one object per row
 * with its counts and best sets or trains, and last an outcome of finished or cancelled.
 */
#include "chart_writers.h"
#include "gear_search.h"
#include "json_sets.h"
#include "json_trains.h"

std::string ChartJson(const ChartInputs& inputs, const Chart& chart)
{
    std::string text = "{\"numeratorL\":";
    AppendJsonNumber(text, inputs.numeratorL.value);
    // As the search writes it: only for three pairs, before the closest count or places.
    if (inputs.pairs == 3) text += ",\"pairs\":3";
    if (inputs.closest)
        text += ",\"closest\":" + std::to_string(*inputs.closest);
    else
        text += ",\"decimalPlaces\":" + std::to_string(ClampDecimalPlaces(inputs.decimalPlaces));
    AppendJsonTeeth(text, inputs.inventory);
    text += ",\"clearance\":";
    text += inputs.clearance ? std::to_string(*inputs.clearance) : std::string("null");
    text += ",\"rows\":[\n";
    for (const ChartRow& row : chart.rows) {
        // Every row after the first starts with a comma, and each row ends with a newline, so
        // there is one row per line.
        text += &row == &chart.rows.front() ? "{\"denominatorM\":" : ",{\"denominatorM\":";
        AppendJsonNumber(text, row.denominatorM);
        text += ",\"targetRatio\":";
        AppendJsonNumber(text, row.targetRatio);
        text += ",\"foundCount\":" + std::to_string(row.foundCount);
        text += ",\"exactCount\":" + std::to_string(row.exactCount);
        text += ",\"best\":[";
        // Sets and trains of a row go into the same best array.
        for (const FoundSet& found : row.best) {
            if (&found != &row.best.front()) text += ',';
            AppendJsonSet(text, found);
        }
        for (const FoundTrain& found : row.bestTrains) {
            if (&found != &row.bestTrains.front()) text += ',';
            AppendJsonTrain(text, found);
        }
        text += "]}\n";
    }
    text += chart.complete ? "],\"outcome\":\"finished\"}\n" : "],\"outcome\":\"cancelled\"}\n";
    return text;
}
