/*
 * Streams a search result as one JSON object. Begin writes the request's fields and opens the
 * "sets" array, each Row writes one set or train on its own line, and End closes the array and
 * adds the outcome, counts and blocking primes. The order must be Begin, then any rows, then End;
 * m_first decides comma placement across the rows. Since it reports no need for row cells, callers
 * can pass empty cells.
 */
#include "json_sets.h"
#include "json_trains.h"
#include "search_printers.h"

namespace {

class JsonPrinter final : public ResultPrinter {
public:
    JsonPrinter(std::ostream& out, ListingShape shape) : m_out(out), m_shape(shape) {}

    void Begin(const SearchParams& run, const GearInventory& gears) override
    {
        m_line = "{\"numeratorL\":";
        AppendJsonNumber(m_line, run.numeratorL);
        m_line += ",\"denominatorM\":";
        AppendJsonNumber(m_line, run.denominatorM);
        AppendJsonTeeth(m_line, gears);
        // "pairs" is written only for three pairs; a closest count replaces "decimalPlaces".
        if (m_shape.pairs == 3) m_line += ",\"pairs\":3";
        if (m_shape.closest)
            m_line += ",\"closest\":" + std::to_string(*m_shape.closest);
        else
            m_line += ",\"decimalPlaces\":" + std::to_string(run.decimalPlaces);
        m_line += ",\"targetRatio\":";
        AppendJsonNumber(m_line, run.targetRatio);
        m_line += ",\"sets\":[\n";
        Write();
    }

    void Row(const RowCells&, const FoundSet& found) override
    {
        StartRow();
        AppendJsonSet(m_line, found);
        EndRow();
    }

    void Row(const TrainCells&, const FoundTrain& found) override
    {
        StartRow();
        AppendJsonTrain(m_line, found);
        EndRow();
    }

    bool NeedsCells() const override { return false; }

    void End(SearchOutcome outcome, const SearchSummary& summary) override
    {
        // Any outcome other than cancelled is written as finished.
        m_line = outcome == SearchOutcome::OUTCOME_CANCELLED ? "],\"outcome\":\"cancelled\"" : "],\"outcome\":\"finished\"";
        m_line += ",\"foundCount\":" + std::to_string(summary.foundCount);
        m_line += ",\"exactCount\":" + std::to_string(summary.exactCount) + ",\"exactBlockedBy\":[";
        const std::vector<std::uint64_t>& primes = summary.exactBlockedBy;
        for (size_t at = 0; at < primes.size(); ++at) {
            if (at > 0) m_line += ',';
            m_line += std::to_string(primes[at]);
        }
        m_line += ']';
        // Only when there is one, so that every other end stays as it was.
        const std::vector<std::string>& factors = summary.exactBlockedByUnfactored;
        // The first entry opens the key and array, and later entries add a comma; the array is
        // closed only when it has entries.
        for (size_t at = 0; at < factors.size(); ++at) m_line += (at == 0 ? ",\"exactBlockedByUnfactored\":[\"" : ",\"") + factors[at] + '"';
        if (!factors.empty()) m_line += ']';
        // Written only when m_outOfReach holds a value: the smallest ratio, then the largest.
        if (m_outOfReach) {
            m_line += ",\"outOfReach\":[";
            AppendJsonNumber(m_line, m_outOfReach->smallest);
            m_line += ',';
            AppendJsonNumber(m_line, m_outOfReach->largest);
            m_line += ']';
        }
        m_line += "}\n";
        Write();
        // End flushes the stream so the whole object is out once the search ends.
        m_out.flush();
    }

private:
    // Every line is ended at once (the comma leads the next set), so that a
    // progress line on the same terminal never lands in the middle of one.
    void StartRow()
    {
        m_line.clear();
        // Every set after the first starts with the comma; for example, the second line reads
        // ",{...}".
        if (!m_first) m_line += ',';
    }
    void EndRow()
    {
        m_line += '\n';
        Write();
        m_first = false;
    }

    void Write() { m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size())); }

    std::ostream& m_out;
    ListingShape m_shape;
    bool m_first = true;
    std::string m_line;  // reused for each line written
};

}  // namespace

std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out, ListingShape shape)
{
    return std::make_unique<JsonPrinter>(out, shape);
}
