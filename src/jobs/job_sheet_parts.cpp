/*
 * Holds the pieces that the job sheets share, such as the helix chart: cells for a table line,
 * headings, reasons for having no exact set, JSON fields, and the text and HTML page frames. A job
 * writer builds a GroupedTable with JobLineCells and JobFirstWordCell. It wraps that in a JobSheet
 * rendered by JobSheetText or JobSheetHtml, and writes JSON with AppendJsonExactness,
 * AppendJsonJobSettings and AppendJsonJobSets.
 */
#include "job_sheet_parts.h"

#include <cmath>

#include "blocking_primes.h"
#include "fixed_decimal.h"
#include "gear_search.h"
#include "json_sets.h"
#include "json_trains.h"
#include "string_printf.h"

std::vector<std::string> JobLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance,
                                      const std::vector<std::string>& jobCells, const std::vector<std::string>& extra,
                                      std::size_t extraCount)
{
    std::vector<std::string> chartCells = ChartLineCells(line, style, withClearance);
    std::vector<std::string> cells = jobCells;
    // The chart cells are split at the first word cell. The cells before it, except the first,
    // follow the job's own cells, then come the job's extra cells, then the rest.
    const auto afterR = chartCells.begin() + static_cast<std::ptrdiff_t>(ChartFirstWordCell(line.pairs));
    cells.insert(cells.end(), chartCells.begin() + 1, afterR);
    // Without a set, exactly extraCount placeholder cells keep the columns lined up with lines
    // that have one.
    if (!line.HasSet()) cells.resize(cells.size() + extraCount, style.noSet);
    else cells.insert(cells.end(), extra.begin(), extra.end());
    cells.insert(cells.end(), afterR, chartCells.end());
    return cells;
}

std::size_t JobFirstWordCell(std::size_t jobCells, std::size_t extraCells, std::int32_t pairs)
{
    // The chart's first chart cell is replaced by the job's cells, hence the minus one, and the
    // extra cells sit before the words too.
    return ChartFirstWordCell(pairs) - 1 + jobCells + extraCells;
}

std::optional<RealisedSet> RealisedOf(const ChartLine& line)
{
    // A four-gear set is checked first; a three-pair train is used only when there is no set.
    if (line.found != nullptr) {
        const GearSet& set = line.found->set;
        return RealisedSet{RealisedRatio(set.a, set.b, set.c, set.d), line.found->exact};
    }
    if (line.train != nullptr) return RealisedSet{TrainRatio(line.train->set), line.train->exact};
    return std::nullopt;
}

void AppendSetHeadings(std::vector<std::string>& headings, std::int32_t pairs)
{
    headings.insert(headings.end(), {"a", "b", "c", "d"});
    if (pairs == 3) headings.insert(headings.end(), {"e", "f"});
}

void AppendMountHeadings(std::vector<std::string>& headings, std::int32_t pairs)
{
    headings.insert(headings.end(), {"x1", "y1", "x2", "y2"});
    if (pairs == 3) headings.insert(headings.end(), {"x3", "y3"});
}

std::string NoExactReason(const JobTarget& target, const ChartRow& row, const GearInventory& inventory,
                          const JobWords& words)
{
    // An empty string means no note is added: either exact sets exist or no reason can be named.
    if (row.exactCount > 0) return "";
    switch (target.irrational) {
    case Irrational::Pi: return words.text(JobWord::NoExactPi);
    case Irrational::Sine: return words.text(JobWord::NoExactSine);
    case Irrational::No: break;
    }
    // A reason from blocking primes needs an exact fraction to test against the gears.
    if (!target.exact) return "";
    const std::vector<std::uint64_t> primes = WhatBlocksExactSets(*target.exact, inventory).primes;
    if (primes.empty()) return "";
    std::string list;
    for (const std::uint64_t prime : primes) {
        if (!list.empty()) list += ", ";
        list += std::to_string(prime);
    }
    // One prime uses the singular wording and several use the plural, with the primes joined by ",
    // ".
    return StringPrintf(words.text(primes.size() == 1 ? JobWord::NoExactPrime : JobWord::NoExactPrimes), list.c_str());
}

std::string FractionText(const JobTarget& target)
{
    if (!target.exact) return "";
    const std::optional<LowestTerms> terms = target.exact->InLowestTerms();
    // A fraction that cannot be put in lowest terms leaves the text empty instead of failing.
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
    // Unlike NoExactReason, the blocking primes are written even when exact sets exist. Without an
    // exact fraction the array stays empty.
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
    // As the chart writes it: only for three pairs, before the closest count or places.
    if (settings.pairs == 3) text += ",\"pairs\":3";
    if (settings.closest) text += ",\"closest\":" + std::to_string(*settings.closest);
    else text += ",\"decimalPlaces\":" + std::to_string(ClampDecimalPlaces(settings.decimalPlaces));
    AppendJsonTeeth(text, settings.inventory);
    text += ",\"clearance\":";
    text += settings.clearance ? std::to_string(*settings.clearance) : std::string("null");
}

namespace {

void AppendJsonFields(std::string& text, const FoundSet& found)
{
    AppendJsonSetFields(text, found.set, found.exact);
}

void AppendJsonFields(std::string& text, const FoundTrain& found)
{
    AppendJsonTrainFields(text, found.set, found.exact);
}

RealisedSet Realised(const FoundSet& found)
{
    return RealisedSet{RealisedRatio(found.set.a, found.set.b, found.set.c, found.set.d), found.exact};
}

RealisedSet Realised(const FoundTrain& found)
{
    return RealisedSet{TrainRatio(found.set), found.exact};
}

void AppendJsonMount(std::string& text, const Mounting& way)
{
    AppendJsonMounting(text, way);
}

void AppendJsonMount(std::string& text, const TrainMounting& way)
{
    AppendJsonTrainMounting(text, way);
}

template <class Found>
void AppendJsonFound(std::string& text, const std::vector<Found>& sets,
                     const std::function<JobSetNumbers(const RealisedSet&)>& numbers, const char* after)
{
    for (const Found& found : sets) {
        // A comma goes before every entry except the first of this vector, and every entry is
        // followed by after.
        if (&found != &sets.front()) text += ',';
        text += '{';
        AppendJsonFields(text, found);
        for (const auto& [name, value] : numbers(Realised(found))) {
            text += ",\"";
            text += name;
            text += "\":";
            AppendJsonNumber(text, value);
        }
        if (found.mount) {
            text += ",\"mount\":";
            AppendJsonMount(text, *found.mount);
        }
        text += '}';
        text += after;
    }
}

}  // namespace

void AppendJsonJobSets(std::string& text, const ChartRow& row,
                       const std::function<JobSetNumbers(const RealisedSet&)>& numbers, const char* after)
{
    // The best four-gear sets are written first, then the best three-pair trains.
    AppendJsonFound(text, row.best, numbers, after);
    AppendJsonFound(text, row.bestTrains, numbers, after);
}

std::string JobNumber(double value, int decimals, char point)
{
    // A NaN, such as an angle whose sine passed 1, is written as "-" and not as a number.
    if (std::isnan(value)) return "-";
    return FormatFixed(value, decimals, std::string(1, point));
}

std::string JobSettingsLine(const JobSearchSettings& settings, const JobWords& words, JobWord closestWord)
{
    ChartTexts texts = words.chart;
    // With a closest-K search, the places wording is swapped for the job's closest wording,
    // because the places are not used then.
    if (settings.closest) texts.placesFormat = words.text(closestWord);
    const std::string line = ChartSettingsLine(ChartSettingsOf(settings), texts);
    return settings.pairs == 3 ? words.text(JobWord::ThreePairs) + ("; " + line) : line;
}

std::string JobSheetText(const JobSheet& sheet, const GroupedTable& table, const JobWords& words)
{
    std::string text = std::string(words.text(sheet.title)) + "\n" + sheet.inputsLine + "\n";
    // The cancelled line sits right under the inputs, so an unfinished chart is plain before its
    // table.
    if (!sheet.complete) text += std::string(words.text(sheet.cancelled)) + "\n";
    text += "\n";
    text += GroupedTableText(table);
    // The notes are kept apart from the table by one blank line, and only when there are notes.
    if (!sheet.notes.empty()) text += "\n";
    for (const std::string& note : sheet.notes) text += note + "\n";
    return text;
}

std::string JobSheetHtml(const JobSheet& sheet, const GroupedTable& table, const JobWords& words)
{
    std::string notes;
    // Each note is escaped because notes hold worded text and fractions, and they are placed in
    // HTML.
    for (const std::string& note : sheet.notes) notes += "<p>" + HtmlEscaped(note) + "</p>\n";
    return PrintablePageStart(words.chart.htmlLanguage, words.text(sheet.title), sheet.inputsLine) +
           (sheet.complete ? "" : CancelledParagraph(words.text(sheet.cancelled))) + GroupedTableHtml(table) + notes +
           PrintablePageEnd();
}

ChartCellStyle JobTextStyle(const JobWords& words, char decimalPoint)
{
    return ChartCellStyle{decimalPoint, words.chart.yes, "", "-", true};
}

ChartCellStyle JobHtmlStyle(const JobWords& words)
{
    // The HTML style uses an en dash where the text style uses a plain hyphen.
    return ChartCellStyle{words.chart.decimalPoint, words.chart.yes, "", "\u2013", true};
}
