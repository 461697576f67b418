#include <charconv>
#include <cmath>

#include "output_format.h"

namespace {

class JsonPrinter final : public ResultPrinter {
public:
    explicit JsonPrinter(std::ostream& out) : out_(out) {}

    void Begin(const SearchParams& run) override
    {
        out_ << "{\"numeratorL\":" << Number(run.numeratorL) << ",\"denominatorM\":" << Number(run.denominatorM)
             << ",\"minTeeth\":" << run.minTeeth << ",\"maxTeeth\":" << run.maxTeeth
             << ",\"decimalPlaces\":" << run.decimalPlaces << ",\"targetRatio\":" << Number(run.targetRatio)
             << ",\"sets\":[\n";
    }

    void Row(const RowCells&, const GearSet& set) override
    {
        const auto [ratio, deviation] = ComputeRowValues(set);
        // Every line is ended at once (the comma leads the next set), so that a
        // progress line on the same terminal never lands in the middle of one.
        out_ << (first_ ? "" : ",") << "{\"a\":" << Number(set.a) << ",\"b\":" << Number(set.b)
             << ",\"c\":" << Number(set.c) << ",\"d\":" << Number(set.d) << ",\"i\":" << Number(ratio)
             << ",\"r\":" << Number(deviation) << "}\n";
        first_ = false;
    }

    void End(SearchOutcome outcome, int foundCount) override
    {
        out_ << "],\"outcome\":\"" << (outcome == OUTCOME_CANCELLED ? "cancelled" : "finished")
             << "\",\"foundCount\":" << foundCount << "}\n";
        out_.flush();
    }

private:
    // JSON has no infinities and no NaN (L or M may be given as such).
    static std::string Number(double value)
    {
        if (!std::isfinite(value)) return "null";
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        return std::string(text, written.ptr);
    }

    std::ostream& out_;
    bool first_ = true;
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out)
{
    return std::make_unique<JsonPrinter>(out);
}
