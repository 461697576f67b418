#include <algorithm>
#include <array>
#include <string>

#include "interface_texts.h"
#include "output_format.h"
#include "string_printf.h"

namespace {

// Columns are right-aligned to fixed widths: the output is streamed, so the
// widths cannot come from rows that have not been found yet.
constexpr int kRowNumberWidth = 5;
constexpr int kRatioWidth = 13;      // "%11.11f" of a ratio below 10
constexpr int kDeviationWidth = 10;  // "%8.8f" of a deviation below 10
constexpr const char* kGap = "  ";

class TablePrinter final : public ResultPrinter {
public:
    TablePrinter(std::ostream& out, ReportLanguage language) : m_out(out), m_language(language) {}

    void Begin(const SearchParams& run) override
    {
        const int teeth = std::max({3, Digits(run.minTeeth), Digits(run.maxTeeth)});
        m_widths = {kRowNumberWidth, teeth, teeth, teeth, teeth, kRatioWidth, kDeviationWidth};
        RowCells headings;
        for (size_t column = 0; column < headings.size(); ++column) headings[column] = kResultColumns[column].heading;
        WriteLine(headings);
    }

    void Row(const RowCells& cells, const GearSet&) override { WriteLine(cells); }

    void End(SearchOutcome, int foundCount) override
    {
        // The window's status line after a search, with its count.
        const char* format = Text(TextId::StatusDone, m_language == ReportLanguage::English ? 1 : 0);
        m_out << '\n' << StringPrintf(format, foundCount) << '\n';
        m_out.flush();
    }

private:
    static int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

    void WriteLine(const RowCells& cells)
    {
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) m_out << kGap;
            const auto width = static_cast<size_t>(m_widths[column]);
            if (cells[column].size() < width) m_out << std::string(width - cells[column].size(), ' ');
            m_out << cells[column];
        }
        m_out << '\n';
    }

    std::ostream& m_out;
    ReportLanguage m_language;
    std::array<int, kResultColumnCount> m_widths{};
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, ReportLanguage language)
{
    return std::make_unique<TablePrinter>(out, language);
}
