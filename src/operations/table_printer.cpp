#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "fixed_decimal.h"
#include "interface_texts.h"
#include "search_printers.h"
#include "string_printf.h"
#include "fixed_decimal.h"
#include "toolkit_texts.h"
#include "train_texts.h"

namespace {

// The narrowest each column gets, which fits the usual cells: a row number below
// 10,000, a ratio below 10 ("%11.11f"), a deviation below 10 ("%8.8f").
constexpr size_t kRowNumberWidth = 5;
constexpr size_t kRatioWidth = 13;
constexpr size_t kDeviationWidth = 10;
constexpr const char* kGap = "  ";

// Columns right-aligned to their widest cell, streamed: the layout tells the
// widths before the first row, and no row is kept.
class TablePrinter final : public ResultPrinter {
public:
    TablePrinter(std::ostream& out, Language language, ListingShape shape)
        : m_out(out), m_language(language), m_shape(shape)
    {
    }

    void Begin(const SearchParams&, const GearInventory& gears) override
    {
        m_teethWidth = std::max({size_t{3}, Digits(gears.Lowest()), Digits(gears.Highest())});
    }

    bool NeedsLayout() const override { return true; }

    void SetLayout(const TableLayout& layout) override
    {
        m_widths.assign(1, std::max(kRowNumberWidth, Digits(layout.rows)));
        m_widths.insert(m_widths.end(), 2 * static_cast<size_t>(m_shape.pairs), m_teethWidth);
        m_widths.push_back(std::max(kRatioWidth, FormatFixed(layout.greatestRatio, 11).size()));
        m_widths.push_back(std::max(kDeviationWidth, FormatFixed(layout.greatestDeviation, 8).size()));
        WriteHeadings();
    }

    void Row(const RowCells& cells, const FoundSet&) override { WriteLine(Line(cells.begin(), cells.end())); }
    void Row(const TrainCells& cells, const FoundTrain&) override { WriteLine(Line(cells.begin(), cells.end())); }

    void End(SearchOutcome, const SearchSummary& summary) override
    {
        if (!m_headingsWritten) SetLayout(TableLayout{});
        // The window's status line after a search, with its count, and what is
        // known of the exact sets.
        m_out << '\n' << WithCount(Text(TextId::StatusDone, m_language), summary.foundCount) << '\n';
        m_out << ExactSetsLine(summary, m_language) << '\n';
        if (m_outOfReach) m_out << OutOfReachLine(*m_outOfReach, m_shape.pairs, m_language) << '\n';
        m_out.flush();
    }

private:
    using Line = std::vector<std::string_view>;

    void WriteHeadings()
    {
        if (m_headingsWritten) return;
        m_headingsWritten = true;
        Line headings(m_widths.size());
        for (size_t column = 0; column < headings.size(); ++column)
            headings[column] = m_shape.pairs == 3 ? kTrainColumnHeadings[column] : kResultColumns[column].heading;
        WriteLine(headings);
    }

    // A text with one "%d", the count put in its place: counts pass 32 bits.
    static std::string WithCount(const char* text, std::int64_t count)
    {
        std::string line = text;
        const size_t at = line.find("%d");
        if (at != std::string::npos) line.replace(at, 2, std::to_string(count));
        return line;
    }

    // How many sets are exact, or why none can be.
    static std::string ExactSetsLine(const SearchSummary& summary, Language language)
    {
        const std::vector<std::uint64_t>& primes = summary.exactBlockedBy;
        const std::vector<std::string>& factors = summary.exactBlockedByUnfactored;
        if (primes.empty() && factors.empty())
            return WithCount(ToolkitText(ToolkitTextId::ExactSetsCount, language), summary.exactCount);
        std::string lines = primes.empty() ? std::string() : NoExactSetReason(primes, language);
        for (const std::string& factor : factors) {
            if (!lines.empty()) lines += '\n';
            lines += StringPrintf(ToolkitText(ToolkitTextId::NoExactSetLargeFactor, language), static_cast<int>(factor.size()));
        }
        return lines;
    }

    // That no set of this size comes near the target, and the ratios the gears make.
    static std::string OutOfReachLine(const RatioSpan& span, std::int32_t pairs, Language language)
    {
        const TrainTextId id = pairs == 3 ? TrainTextId::OutOfReachThreePairs : TrainTextId::OutOfReachTwoPairs;
        return StringPrintf(TrainText(id, language), FormatFixed(span.smallest, 11).c_str(),
                            FormatFixed(span.largest, 11).c_str());
    }

    static size_t Digits(std::int64_t value) { return std::to_string(value).size(); }

    void WriteLine(const Line& cells)
    {
        m_line.clear();
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) m_line += kGap;
            if (cells[column].size() < m_widths[column]) m_line.append(m_widths[column] - cells[column].size(), ' ');
            m_line += cells[column];
        }
        m_line += '\n';
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
    }

    std::ostream& m_out;
    Language m_language;
    ListingShape m_shape;
    size_t m_teethWidth = 3;
    std::vector<size_t> m_widths;
    bool m_headingsWritten = false;
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, Language language, ListingShape shape)
{
    return std::make_unique<TablePrinter>(out, language, shape);
}
