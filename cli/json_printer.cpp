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
        m_line.assign(m_first ? "{\"a\":" : ",{\"a\":");
        AppendNumber(set.a);
        m_line += ",\"b\":";
        AppendNumber(set.b);
        m_line += ",\"c\":";
        AppendNumber(set.c);
        m_line += ",\"d\":";
        AppendNumber(set.d);
        m_line += ",\"i\":";
        AppendNumber(ratio);
        m_line += ",\"r\":";
        AppendNumber(deviation);
        m_line += "}\n";
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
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
        std::string text;
        AppendNumber(text, value);
        return text;
    }

    static void AppendNumber(std::string& text, double value)
    {
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        char digits[32];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    void AppendNumber(double value) { AppendNumber(m_line, value); }

    std::ostream& m_out;
    bool m_first = true;
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out)
{
    return std::make_unique<JsonPrinter>(out);
}
