#include "job_sheet_parts.h"

#include <cmath>

#include "blocking_primes.h"
#include "fixed_decimal.h"
#include "gear_search.h"
#include "json_sets.h"
#include "string_printf.h"

std::vector<std::string> JobLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance,
                                      const std::vector<std::string>& jobCells, const std::vector<std::string>& extra)
{
    std::vector<std::string> chartCells = ChartLineCells(line, style, withClearance);
    std::vector<std::string> cells = jobCells;
    const auto afterR = chartCells.begin() + static_cast<std::ptrdiff_t>(kChartFirstWordCell);
    cells.insert(cells.end(), chartCells.begin() + 1, afterR);
    if (line.found == nullptr) cells.resize(cells.size() + extra.size(), style.noSet);
    else cells.insert(cells.end(), extra.begin(), extra.end());
    cells.insert(cells.end(), afterR, chartCells.end());
    return cells;
}

std::size_t JobFirstWordCell(std::size_t jobCells, std::size_t extraCells)
{
    return kChartFirstWordCell - 1 + jobCells + extraCells;
}

std::string NoExactReason(const JobTarget& target, const ChartRow& row, const GearInventory& inventory,
                          const JobWords& words)
{
    if (row.exactCount > 0) return "";
    switch (target.irrational) {
    case Irrational::Pi: return words.text(JobWord::NoExactPi);
    case Irrational::Sine: return words.text(JobWord::NoExactSine);
    case Irrational::No: break;
    }
    if (!target.exact) return "";
    const std::vector<std::uint64_t> primes = WhatBlocksExactSets(*target.exact, inventory).primes;
    if (primes.empty()) return "";
    std::string list;
    for (const std::uint64_t prime : primes) {
        if (!list.empty()) list += ", ";
        list += std::to_string(prime);
    }
    return StringPrintf(words.text(primes.size() == 1 ? JobWord::NoExactPrime : JobWord::NoExactPrimes), list.c_str());
}

std::string FractionText(const JobTarget& target)
{
    if (!target.exact) return "";
    const std::optional<LowestTerms> terms = target.exact->InLowestTerms();
    if (!terms) return "";
    return std::to_string(terms->numerator) + "/" + std::to_string(terms->denominator);
}

void AppendJsonExactness(std::string& text, const JobTarget& target, const GearInventory& inventory)
{
    const std::optional<LowestTerms> terms = target.exact ? target.exact->InLowestTerms() : std::nullopt;
    text += ",\"exactRatio\":";
    if (terms) {
        text += '[';
        text += std::to_string(terms->numerator);
        text += ',';
        text += std::to_string(terms->denominator);
        text += ']';
    } else {
        text += "null";
    }
    text += ",\"irrational\":";
    text += target.irrational == Irrational::Pi ? "\"pi\"" : target.irrational == Irrational::Sine ? "\"sine\"" : "null";
    text += ",\"exactBlockedBy\":[";
    if (target.exact) {
        const std::vector<std::uint64_t> primes = WhatBlocksExactSets(*target.exact, inventory).primes;
        for (std::size_t at = 0; at < primes.size(); ++at) {
            if (at > 0) text += ',';
            text += std::to_string(primes[at]);
        }
    }
    text += "]";
}

void AppendJsonJobSettings(std::string& text, const JobSearchSettings& settings)
{
    if (settings.closest) text += ",\"closest\":" + std::to_string(*settings.closest);
    else text += ",\"decimalPlaces\":" + std::to_string(ClampDecimalPlaces(settings.decimalPlaces));
    AppendJsonTeeth(text, settings.inventory);
    text += ",\"clearance\":";
    text += settings.clearance ? std::to_string(*settings.clearance) : std::string("null");
}

void AppendJsonJobSets(std::string& text, const std::vector<FoundSet>& sets,
                       const std::function<JobSetNumbers(const FoundSet&)>& numbers, const char* after)
{
    for (const FoundSet& found : sets) {
        if (&found != &sets.front()) text += ',';
        text += '{';
        AppendJsonSetFields(text, found.set, found.exact);
        for (const auto& [name, value] : numbers(found)) {
            text += ",\"";
            text += name;
            text += "\":";
            AppendJsonNumber(text, value);
        }
        if (found.mount) {
            text += ",\"mount\":";
            AppendJsonMounting(text, *found.mount);
        }
        text += '}';
        text += after;
    }
}

std::string JobNumber(double value, int decimals, char point)
{
    if (std::isnan(value)) return "-";
    return FormatFixed(value, decimals, std::string(1, point));
}

std::string JobSettingsLine(const JobSearchSettings& settings, const JobWords& words, JobWord closestWord)
{
    ChartTexts texts = words.chart;
    if (settings.closest) texts.placesFormat = words.text(closestWord);
    return ChartSettingsLine(ChartSettingsOf(settings), texts);
}
