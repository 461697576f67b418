#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "gear_search.h"

// Records every hook call, bit for bit, and answers true at one chosen poll.
class RecordingHooks final : public SearchHooks {
public:
    struct Call {
        char kind;  // 'P' progress, 'F' found, 'C' cancel poll
        GearSet set;
        std::int32_t foundCountSeen;
        bool operator==(const Call& other) const
        {
            return kind == other.kind && std::memcmp(&set, &other.set, sizeof set) == 0 &&
                   foundCountSeen == other.foundCountSeen;
        }
    };

    // cancelAtPoll: the 1-based poll that answers true; 0 for none.
    explicit RecordingHooks(const SearchParams& params, std::int64_t cancelAtPoll = 0)
        : m_params(params), m_cancelAtPoll(cancelAtPoll) {}

    void ReportProgress(double a) override { calls.push_back({'P', GearSet{a, 0, 0, 0, 0}, m_params.foundCount}); }
    void ReportFound(const GearSet& set) override
    {
        calls.push_back({'F', set, m_params.foundCount});
        found.push_back(set);
    }
    bool CancelRequested() override
    {
        ++polls;
        return polls == m_cancelAtPoll;
    }

    std::vector<Call> calls;  // progress and found, in order (polls are only counted)
    std::vector<GearSet> found;
    std::int64_t polls = 0;

private:
    const SearchParams& m_params;
    std::int64_t m_cancelAtPoll;
};
