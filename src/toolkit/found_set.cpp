#include "found_set.h"

#include <utility>

SetAppraiser::SetAppraiser(std::optional<ExactRatio> ratio, std::optional<std::int64_t> clearance)
    : m_ratio(std::move(ratio)), m_clearance(clearance)
{
}

std::optional<FoundSet> SetAppraiser::Appraise(const GearSet& set) const
{
    FoundSet found{set, false, std::nullopt};
    if (m_clearance) {
        found.mount = FindMounting(set, *m_clearance);
        if (!found.mount) return std::nullopt;
    }
    found.exact = m_ratio && m_ratio->IsRealisedBy(set);
    return found;
}
