#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "interface_texts.h"
#include "output_format.h"
#include "string_printf.h"
#include "toolkit_texts.h"

namespace {

// The narrowest each column gets, which fits the usual cells: a row number below
// 10,000, a ratio below 10 ("%11.11f"), a deviation below 10 ("%8.8f").
constexpr int kRowNumberWidth = 5;
constexpr int kRatioWidth = 13;
constexpr int kDeviationWidth = 10;
constexpr const char* kGap = "  ";

// Columns right-aligned to their widest cell. The widths are known only once every
// row is, so the rows wait until the end, when the count line goes out anyway.
class TablePrinter final : public ResultPrinter {
public:
    TablePrinter(std::ostream& out, Language language) : m_out(out), m_language(language) {}

    void Begin(const SearchParams&, const GearInventory& gears) override
    {
        const size_t teeth = std::max({size_t{3}, Digits(gears.Lowest()), Digits(gears.Highest())});
        m_widths = {kRowNumberWidth, teeth, teeth, teeth, teeth, kRatioWidth, kDeviationWidth};
    }

    void Row(const RowCells& cells, const FoundSet&) override
    {
        // Each cell ends with a zero byte, which no cell holds.
        for (size_t column = 0; column < cells.size(); ++column) {
            m_widths[column] = std::max(m_widths[column], cells[column].size());
            m_rows.append(cells[column]).push_back('\0');
        }
    }

    void End(SearchOutcome, const SearchSummary& summary) override
    {
        Line headings;
        for (size_t column = 0; column < headings.size(); ++column) headings[column] = kResultColumns[column].heading;
        WriteLine(headings);
        const std::string_view rows = m_rows;
        Line cells;
        for (size_t at = 0; at < rows.size();) {
            for (std::string_view& cell : cells) {
                const size_t end = rows.find('\0', at);
                cell = rows.substr(at, end - at);
                at = end + 1;
            }
            WriteLine(cells);
        }
        m_rows.clear();
        // The window's status line after a search, with its count, and what is
        // known of the exact sets.
        m_out << '\n' << StringPrintf(Text(TextId::StatusDone, m_language), summary.foundCount) << '\n';
        m_out << ExactSetsLine(summary, m_language) << '\n';
        m_out.flush();
    }

private:
    using Line = std::array<std::string_view, kResultColumnCount>;

    // How many sets are exact, or why none can be.
    static std::string ExactSetsLine(const SearchSummary& summary, Language language)
    {
        const std::vector<std::uint64_t>& primes = summary.exactBlockedBy;
        const std::vector<std::string>& factors = summary.exactBlockedByUnfactored;
        if (primes.empty() && factors.empty())
            return StringPrintf(ToolkitText(ToolkitTextId::ExactSetsCount, language), static_cast<int>(summary.exactCount));
        std::string lines = primes.empty() ? std::string() : NoExactSetReason(primes, language);
        for (const std::string& factor : factors) {
            if (!lines.empty()) lines += '\n';
            lines += StringPrintf(ToolkitText(ToolkitTextId::NoExactSetLargeFactor, language), static_cast<int>(factor.size()));
        }
        return lines;
    }

    static size_t Digits(int value) { return std::to_string(value).size(); }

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
    std::array<size_t, kResultColumnCount> m_widths{};
    std::string m_rows;  // the cells of every row so far
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, Language language)
{
    return std::make_unique<TablePrinter>(out, language);
}
