/*
 * Gives the printable chart's texts as one of two fixed tables, Polish or English.
 */
#include "chart_texts.h"

namespace {

// Filled by position, so each table lists its values in the order ChartTexts declares its fields.
constexpr ChartTexts kPolish{
    "pl",
    ',',
    "Tabela kół zmianowych",
    "miejsca po przecinku: %s",
    "koła: %s",
    "posiadane koła: %s",
    "luz montażowy: %s zębów",
    "bez sprawdzania luzu montażowego",
    "zestawy",
    "dokładne",
    "dokładny",
    "montaż",
    "tak",
};

constexpr ChartTexts kEnglish{
    "en",
    '.',
    "Change-gear chart",
    "decimal places: %s",
    "gears: %s",
    "owned gears: %s",
    "mounting clearance: %s teeth",
    "mounting clearance not checked",
    "sets",
    "exact",
    "exact",
    "mounting",
    "yes",
};

}  // namespace

const ChartTexts& PrintableChartTexts(int english)
{
    // Only 1 picks English; 0 and any other value give Polish.
    return english == 1 ? kEnglish : kPolish;
}
