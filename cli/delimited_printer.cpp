#include <string>
#include <utility>

#include "output_format.h"

namespace {

// The ratio and deviation columns, the only cells with a decimal separator.
constexpr size_t kFirstDecimalColumn = 5;

class DelimitedPrinter final : public ResultPrinter {
public:
    DelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint)
        : m_out(out), m_separator(separator), m_localePoint(std::move(localeDecimalPoint))
    {
    }

    void Begin(const SearchParams&, const GearInventory&) override
    {
        for (size_t column = 0; column < kResultColumns.size(); ++column) {
            if (column > 0) m_out << m_separator;
            m_out << kResultColumns[column].heading;
        }
        m_out << '\n';
    }

    void Row(const RowCells& cells, const FoundSet&) override
    {
        m_line.clear();
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) m_line += m_separator;
            if (column >= kFirstDecimalColumn) AppendWithDecimalPoint(cells[column]);
            else m_line += cells[column];
        }
        m_line += '\n';
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
    }

    void End(SearchOutcome, const SearchSummary&) override { m_out.flush(); }

private:
    // The window's digits, with '.' for the locale's separator: tsv and csv are
    // read by programs, which expect the same text under every locale.
    void AppendWithDecimalPoint(const std::string& cell)
    {
        const size_t at = m_localePoint.empty() ? std::string::npos : cell.find(m_localePoint);
        if (at == std::string::npos) {
            m_line += cell;
            return;
        }
        m_line.append(cell, 0, at).append(1, '.').append(cell, at + m_localePoint.size());
    }

    std::ostream& m_out;
    char m_separator;
    std::string m_localePoint;
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeDelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint)
{
    return std::make_unique<DelimitedPrinter>(out, separator, std::move(localeDecimalPoint));
}
