#include <charconv>
#include <cmath>

#include "output_format.h"

namespace {

class JsonPrinter final : public ResultPrinter {
public:
    explicit JsonPrinter(std::ostream& out) : m_out(out) {}

    void Begin(const SearchParams& run) override
    {
        m_out << "{\"numeratorL\":" << Number(run.numeratorL) << ",\"denominatorM\":" << Number(run.denominatorM)
             << ",\"minTeeth\":" << run.minTeeth << ",\"maxTeeth\":" << run.maxTeeth
             << ",\"decimalPlaces\":" << run.decimalPlaces << ",\"targetRatio\":" << Number(run.targetRatio)
             << ",\"sets\":[\n";
    }

    void Row(const RowCells&, const GearSet& set) override
    {
        const auto [ratio, deviation] = ComputeRowValues(set);
        // Every line is ended at once (the comma leads the next set), so that a
        // progress line on the same terminal never lands in the middle of one.
        m_out << (m_first ? "" : ",") << "{\"a\":" << Number(set.a) << ",\"b\":" << Number(set.b)
             << ",\"c\":" << Number(set.c) << ",\"d\":" << Number(set.d) << ",\"i\":" << Number(ratio)
             << ",\"r\":" << Number(deviation) << "}\n";
        m_first = false;
    }

    void End(SearchOutcome outcome, int foundCount) override
    {
        m_out << "],\"outcome\":\"" << (outcome == SearchOutcome::OUTCOME_CANCELLED ? "cancelled" : "finished")
             << "\",\"foundCount\":" << foundCount << "}\n";
        m_out.flush();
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

    std::ostream& m_out;
    bool m_first = true;
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out)
{
    return std::make_unique<JsonPrinter>(out);
}
