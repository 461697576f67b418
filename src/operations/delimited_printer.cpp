/*
 * Writes search results as separator-delimited text: a heading line at Begin, one line per found
 * set or train, and a flush at End. Whether the heading and rows are the train columns or the set
 * columns depends only on whether the listing shape has three pairs. In each row, only the last
 * two cells have the locale's decimal separator replaced by '.'. Each line is built in one reused
 * string and written with a single call.
 */
#include <string>
#include <utility>

#include "search_printers.h"

namespace {

// The ratio and deviation columns, the last two, are the only cells with a
// decimal separator.
constexpr size_t kDecimalColumns = 2;

class DelimitedPrinter final : public ResultPrinter {
public:
    // m_trains is true only for three pairs; every other pair count uses the set columns.
    DelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint, ListingShape shape)
        : m_out(out), m_separator(separator), m_localePoint(std::move(localeDecimalPoint)), m_trains(shape.pairs == 3)
    {
    }

    void Begin(const SearchParams&, const GearInventory&) override
    {
        const size_t columns = m_trains ? kTrainColumnHeadings.size() : kResultColumns.size();
        for (size_t column = 0; column < columns; ++column) {
            if (column > 0) m_out << m_separator;
            m_out << (m_trains ? kTrainColumnHeadings[column] : kResultColumns[column].heading);
        }
        m_out << '\n';
    }

    void Row(const RowCells& cells, const FoundSet&) override { WriteCells(cells); }
    void Row(const TrainCells& cells, const FoundTrain&) override { WriteCells(cells); }

    void End(SearchOutcome, const SearchSummary&) override { m_out.flush(); }

private:
    template <class Cells>
    void WriteCells(const Cells& cells)
    {
        m_line.clear();
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) m_line += m_separator;
            // Only the last two columns pass this test; for example, with 8 cells, columns 6 and 7
            // get '.'.
            if (column + kDecimalColumns >= cells.size()) AppendWithDecimalPoint(cells[column]);
            else m_line += cells[column];
        }
        m_line += '\n';
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
    }

    // The window's digits, with '.' for the locale's separator: tsv and csv are
    // read by programs, which expect the same text under every locale.
    void AppendWithDecimalPoint(const std::string& cell)
    {
        // An empty locale point leaves the cell unchanged, because searching for an empty string
        // would match at position 0.
        const size_t at = m_localePoint.empty() ? std::string::npos : cell.find(m_localePoint);
        if (at == std::string::npos) {
            m_line += cell;
            return;
        }
        // Only the first match is replaced; for example, with a locale point of ",", the cell
        // "1,25" becomes "1.25".
        m_line.append(cell, 0, at).append(1, '.').append(cell, at + m_localePoint.size());
    }

    std::ostream& m_out;
    char m_separator;
    std::string m_localePoint;
    bool m_trains;
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeDelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint,
                                                    ListingShape shape)
{
    return std::make_unique<DelimitedPrinter>(out, separator, std::move(localeDecimalPoint), shape);
}
