#include <string>
#include <utility>

#include "output_format.h"

namespace {

// The ratio and deviation columns, the only cells with a decimal separator.
constexpr size_t kFirstDecimalColumn = 5;

class DelimitedPrinter final : public ResultPrinter {
public:
    DelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint)
        : out_(out), separator_(separator), localePoint_(std::move(localeDecimalPoint))
    {
    }

    void Begin(const SearchParams&) override
    {
        for (size_t column = 0; column < kResultColumns.size(); ++column) {
            if (column > 0) out_ << separator_;
            out_ << kResultColumns[column].heading;
        }
        out_ << '\n';
    }

    void Row(const RowCells& cells, const GearSet&) override
    {
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) out_ << separator_;
            out_ << (column >= kFirstDecimalColumn ? WithDecimalPoint(cells[column]) : cells[column]);
        }
        out_ << '\n';
    }

    void End(SearchOutcome, int) override { out_.flush(); }

private:
    // The window's digits, with '.' for the locale's separator: tsv and csv are
    // read by programs, which expect the same text under every locale.
    std::string WithDecimalPoint(const std::string& cell) const
    {
        const size_t at = localePoint_.empty() ? std::string::npos : cell.find(localePoint_);
        if (at == std::string::npos) return cell;
        std::string pointed(cell, 0, at);
        pointed += '.';
        pointed.append(cell, at + localePoint_.size());
        return pointed;
    }

    std::ostream& out_;
    char separator_;
    std::string localePoint_;
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeDelimitedPrinter(std::ostream& out, char separator, std::string localeDecimalPoint)
{
    return std::make_unique<DelimitedPrinter>(out, separator, std::move(localeDecimalPoint));
}
