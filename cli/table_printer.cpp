#include <algorithm>
#include <array>
#include <string>

#include "interface_texts.h"
#include "output_format.h"

namespace {

// Columns are right-aligned to fixed widths: the output is streamed, so the
// widths cannot come from rows that have not been found yet.
constexpr int kRowNumberWidth = 5;
constexpr int kRatioWidth = 13;      // "%11.11f" of a ratio below 10
constexpr int kDeviationWidth = 10;  // "%8.8f" of a deviation below 10
constexpr const char* kGap = "  ";

class TablePrinter final : public ResultPrinter {
public:
    TablePrinter(std::ostream& out, ReportLanguage language) : out_(out), language_(language) {}

    void Begin(const SearchParams& run) override
    {
        const int teeth = std::max({3, Digits(run.minTeeth), Digits(run.maxTeeth)});
        widths_ = {kRowNumberWidth, teeth, teeth, teeth, teeth, kRatioWidth, kDeviationWidth};
        RowCells headings;
        for (size_t column = 0; column < headings.size(); ++column) headings[column] = kResultColumns[column].heading;
        WriteLine(headings);
    }

    void Row(const RowCells& cells, const GearSet&) override { WriteLine(cells); }

    void End(SearchOutcome, int foundCount) override
    {
        // The window's status line after a search, with its count.
        std::string line = Text(TextId::StatusDone, language_ == ReportLanguage::English ? 1 : 0);
        if (const size_t at = line.find("%d"); at != std::string::npos) line.replace(at, 2, std::to_string(foundCount));
        out_ << '\n' << line << '\n';
        out_.flush();
    }

private:
    static int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

    void WriteLine(const RowCells& cells)
    {
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) out_ << kGap;
            const auto width = static_cast<size_t>(widths_[column]);
            if (cells[column].size() < width) out_ << std::string(width - cells[column].size(), ' ');
            out_ << cells[column];
        }
        out_ << '\n';
    }

    std::ostream& out_;
    ReportLanguage language_;
    std::array<int, kResultColumnCount> widths_{};
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, ReportLanguage language)
{
    return std::make_unique<TablePrinter>(out, language);
}
