#pragma once

#include <cstdint>
#include <optional>

#include "exact_ratio.h"
#include "three_pair_train.h"
#include "mounting.h"
#include "search_params.h"
#include "train_mounting.h"

// A set the search accepted, with what the toolkit tells about it.
struct FoundSet {
    GearSet set;
    bool exact = false;              // realises L / M without any error
    std::optional<Mounting> mount;   // with a clearance: the arrangement that fits
};

// A three-pair train the search accepted, likewise.
struct FoundTrain {
    ThreePairTrain set;
    bool exact = false;
    std::optional<TrainMounting> mount;
};

// Looks at the search's sets for one L / M: whether each is exact and, when a
// clearance is asked for, whether and how it can be mounted.
class SetAppraiser {
public:
    // ratio: L / M held exactly (nullopt: no set is exact); clearance in teeth.
    SetAppraiser(std::optional<ExactRatio> ratio, std::optional<std::int64_t> clearance);

    // Whether the set can be mounted: always without a clearance; with one, when
    // an arrangement fits, which mount then holds. (Inline, and nothing built per
    // set: a chart asks this of every set it finds.)
    bool Mountable(const GearSet& set, std::optional<Mounting>& mount) const
    {
        if (!m_clearance) return true;
        mount = FindMounting(set, *m_clearance);
        return mount.has_value();
    }
    bool IsExact(const GearSet& set) const { return m_ratio && m_ratio->IsRealisedBy(set); }
    // The same for a three-pair train.
    bool Mountable(const ThreePairTrain& train, std::optional<TrainMounting>& mount) const
    {
        if (!m_clearance) return true;
        mount = FindTrainMounting(train, *m_clearance);
        return mount.has_value();
    }
    bool IsExact(const ThreePairTrain& train) const { return m_ratio && m_ratio->IsRealisedBy(train); }
    // Whether any set or train of counts from lowest to highest could be
    // mounted at all: a gear on a middle shaft must clear the next shaft.
    bool AnyMountable(std::int64_t lowest, std::int64_t highest) const
    {
        return !m_clearance || 2 * highest >= lowest + *m_clearance;
    }

private:
    std::optional<ExactRatio> m_ratio;
    std::optional<std::int64_t> m_clearance;
};
