/*
 * Writes the advice on which gears to buy in four formats: text for people, a delimited table,
 * JSON and an HTML page. The text and HTML forms are built from shared pieces: the inputs line,
 * the owned line, a ranked table of candidates and a closing remark. The delimited and JSON forms
 * write the raw counts and labels instead. Labels are indexed by each JobGain's job, so they must
 * cover every job index the advice names. AdviceJobLabels builds them, and the exported wrappers
 * at the end give a window the same pieces the text form uses.
 */
#include "advice_sheet.h"

#include "grouped_table.h"
#include "json_sets.h"
#include "chart_cells.h"
#include "gear_search.h"
#include "job_sheet_parts.h"
#include "number_text.h"
#include "string_printf.h"
#include "thread_chart.h"

namespace {

// Joins the candidate's tooth counts in order; for example, {20, 40} with " + " gives "20 + 40",
// and no gears gives an empty text.
std::string GearsText(const Candidate& candidate, const char* between)
{
    std::string text;
    for (const std::int32_t teeth : candidate.gears) {
        if (!text.empty()) text += between;
        text += std::to_string(teeth);
    }
    return text;
}

// The jobs gained, exact ones and acceptable ones, each list joined by separator.
std::pair<std::string, std::string> Gains(const Candidate& candidate, const std::vector<std::string>& labels,
                                          const char* separator)
{
    std::pair<std::string, std::string> lists;
    for (const JobGain& gain : candidate.gains) {
        // Each gain goes to the exact list or the acceptable list according to its flag, keeping
        // the order of candidate.gains.
        std::string& list = gain.exact ? lists.first : lists.second;
        list += (list.empty() ? "" : separator) + labels[gain.job];
    }
    return lists;
}

std::string InputsLine(const AdviceInputs& inputs, const JobWords& words)
{
    // The candidate range is shown as lowest..highest, for example "20..80". The word's format
    // takes that range and the number of gears to buy, and the owned settings line follows after
    // "; ".
    const std::string candidates = std::to_string(inputs.lowestCandidate) + ".." + std::to_string(inputs.highestCandidate);
    return StringPrintf(words.text(JobWord::AdviceInputs), candidates.c_str(), std::to_string(inputs.buy).c_str()) +
           "; " + JobSettingsLine(inputs.owned, words, JobWord::ClosestSets);
}

std::string OwnedLine(const AdviceInputs& inputs, const Advice& advice, const JobWords& words)
{
    // The format receives three counts in order: the jobs already exact, the jobs already
    // acceptable, and all jobs.
    return StringPrintf(words.text(JobWord::AdviceOwned), std::to_string(advice.exactCount).c_str(),
                        std::to_string(advice.acceptedCount).c_str(), std::to_string(inputs.jobs.size()).c_str());
}

GroupedTable PeoplesTable(const Advice& advice, const std::vector<std::string>& labels, const JobWords& words)
{
    GroupedTable table;
    table.headings = {"#", words.text(JobWord::GearsHeading), words.text(JobWord::ExactJobsHeading),
                      words.text(JobWord::AcceptedJobsHeading), words.text(JobWord::GainsHeading)};
    table.firstWordColumn = 4;
    // Ranks are shown from 1. The gains cell holds the exact part, then "; " and the acceptable
    // part, and either part is left out when empty.
    for (std::size_t rank = 0; rank < advice.best.size(); ++rank) {
        const Candidate& candidate = advice.best[rank];
        const auto [exact, accepted] = Gains(candidate, labels, ", ");
        std::string gains;
        if (!exact.empty()) gains = StringPrintf(words.text(JobWord::GainsExact), exact.c_str());
        if (!accepted.empty())
            gains += (gains.empty() ? "" : "; ") + StringPrintf(words.text(JobWord::GainsAccepted), accepted.c_str());
        table.lines.push_back(GroupedTable::Line{{std::to_string(rank + 1), GearsText(candidate, " + "),
                                                  std::to_string(candidate.exactCount),
                                                  std::to_string(candidate.acceptedCount), gains},
                                                 true, 1});
    }
    return table;
}

// What follows the table: that nothing helps (when the advice was not stopped).
std::string Closing(const Advice& advice, const JobWords& words)
{
    // The closing is non-empty only when the search finished and found no candidate; a cancelled
    // search with no candidates gets no closing.
    return advice.complete && advice.best.empty() ? words.text(JobWord::NoAdvice) : "";
}

}  // namespace

std::string AdviceText(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words)
{
    // The order is: title, inputs line, a cancelled notice only when incomplete, the owned line, a
    // blank line, the table when there are candidates, then the closing.
    std::string text = std::string(words.text(JobWord::AdviceTitle)) + "\n" + InputsLine(inputs, words) + "\n";
    if (!advice.complete) text += std::string(words.text(JobWord::AdviceCancelled)) + "\n";
    text += OwnedLine(inputs, advice, words) + "\n\n";
    if (!advice.best.empty()) text += GroupedTableText(PeoplesTable(advice, labels, words));
    const std::string closing = Closing(advice, words);
    // A blank line separates the closing from the table only when a table was written.
    if (!closing.empty()) text += (advice.best.empty() ? "" : "\n") + closing + "\n";
    return text;
}

// Headings are fixed field names rather than JobWords. An incomplete advice gets a final
// "cancelled" line after the table.
std::string AdviceDelimited(const AdviceInputs&, const Advice& advice, const std::vector<std::string>& labels,
                            char separator)
{
    GroupedTable table;
    table.headings = {"rank", "gears", "exactCount", "acceptedCount", "madeExact", "madeAcceptable"};
    for (std::size_t rank = 0; rank < advice.best.size(); ++rank) {
        const Candidate& candidate = advice.best[rank];
        // Within a field, items are split by a blank, which neither separator is.
        const auto [exact, accepted] = Gains(candidate, labels, " ");
        table.lines.push_back(GroupedTable::Line{{std::to_string(rank + 1), GearsText(candidate, " "),
                                                  std::to_string(candidate.exactCount),
                                                  std::to_string(candidate.acceptedCount), exact, accepted},
                                                 true, 1});
    }
    return GroupedTableDelimited(table, separator) + (advice.complete ? "" : "cancelled\n");
}

std::string AdviceJson(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels)
{
    // The settings' fields first, as the object's.
    std::string settings;
    // The first character of the settings text is dropped and this object writes its own '{', so
    // the settings' fields lead this object's fields.
    AppendJsonJobSettings(settings, inputs.owned);
    std::string text(1, '{');
    text.append(settings, 1);
    text += ",\"buy\":" + std::to_string(inputs.buy) + ",\"candidatesFrom\":" + std::to_string(inputs.lowestCandidate) +
            ",\"candidatesTo\":" + std::to_string(inputs.highestCandidate) + ",\"jobs\":[";
    // The jobs array lists every label in index order, so a gain's job index can be matched to its
    // label.
    for (std::size_t job = 0; job < labels.size(); ++job) text += (job == 0 ? "\"" : ",\"") + labels[job] + "\"";
    text += "],\"exactCount\":" + std::to_string(advice.exactCount) +
            ",\"acceptedCount\":" + std::to_string(advice.acceptedCount) + ",\"candidates\":[\n";
    for (const Candidate& candidate : advice.best) {
        // The first candidate is found by comparing addresses with front(), so only the later
        // candidates get a leading comma; each candidate is written on its own line.
        text += &candidate == &advice.best.front() ? "{\"gears\":[" : ",{\"gears\":[";
        text += GearsText(candidate, ",") + "],\"exactCount\":" + std::to_string(candidate.exactCount) +
                ",\"acceptedCount\":" + std::to_string(candidate.acceptedCount) + ",\"jobs\":[";
        for (const JobGain& gain : candidate.gains) {
            // Each gained job is written with its label and whether the gain was exact.
            text += &gain == &candidate.gains.front() ? "{\"job\":\"" : ",{\"job\":\"";
            text += labels[gain.job] + (gain.exact ? "\",\"exact\":true}" : "\",\"exact\":false}");
        }
        text += "]}\n";
    }
    // outcome is "finished" when the search completed and "cancelled" otherwise.
    text += advice.complete ? "],\"outcome\":\"finished\"}\n" : "],\"outcome\":\"cancelled\"}\n";
    return text;
}

std::string AdviceHtml(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words)
{
    // The page start takes the language, title and inputs line. A cancelled paragraph appears only
    // when the advice is incomplete, and the owned line is HTML-escaped.
    std::string html = PrintablePageStart(words.chart.htmlLanguage, words.text(JobWord::AdviceTitle),
                                          InputsLine(inputs, words)) +
                       (advice.complete ? "" : CancelledParagraph(words.text(JobWord::AdviceCancelled))) + "<p>" +
                       HtmlEscaped(OwnedLine(inputs, advice, words)) + "</p>\n";
    if (!advice.best.empty()) html += GroupedTableHtml(PeoplesTable(advice, labels, words));
    const std::string closing = Closing(advice, words);
    if (!closing.empty()) html += "<p>" + HtmlEscaped(closing) + "</p>\n";
    return html + PrintablePageEnd();
}

// The index chart's jobs come first, each as "M " followed by its shortest number (71 gives "M
// 71"), and then each thread's label.
std::vector<std::string> AdviceJobLabels(const std::vector<double>& denominators, const std::vector<ThreadSize>& threads,
                                         const JobWords& words, char decimalPoint)
{
    std::vector<std::string> labels;
    for (const double denominator : denominators) labels.push_back("M " + ShortestNumber(denominator, decimalPoint));
    for (const ThreadSize& size : threads) labels.push_back(ThreadLabel(size, words, decimalPoint));
    return labels;
}

// These three wrappers expose the unnamed-namespace helpers, so a window can lay out the same
// pieces as AdviceText.
std::string AdviceOwnedLine(const AdviceInputs& inputs, const Advice& advice, const JobWords& words)
{
    return OwnedLine(inputs, advice, words);
}

GroupedTable AdvicePeoplesTable(const Advice& advice, const std::vector<std::string>& labels, const JobWords& words)
{
    return PeoplesTable(advice, labels, words);
}

std::string AdviceClosing(const Advice& advice, const JobWords& words)
{
    return Closing(advice, words);
}
