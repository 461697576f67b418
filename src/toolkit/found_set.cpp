/*
 * Builds a SetAppraiser, which keeps the exact ratio and the optional clearance for its tests.
 */
#include "found_set.h"

#include <utility>

SetAppraiser::SetAppraiser(std::optional<ExactRatio> ratio, std::optional<std::int64_t> clearance)
    : m_ratio(std::move(ratio)), m_clearance(clearance)
{
}
