#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <vector>

// Rows a run hands over from its thread, taken by the window's thread in the
// order they came. A window that falls far behind a fast run stops taking them
// (the rest come with the whole result), so that they never pile up.
template <class Row>
class ArrivingRows {
public:
    static constexpr std::size_t kMostWaiting = 2000;

    void Push(const Row& row)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_overflowed || m_rows.size() >= kMostWaiting) {
            m_overflowed = true;
            return;
        }
        m_rows.push_back(row);
    }

    // The first rows waiting, at most most of them.
    std::vector<Row> Take(std::size_t most)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto end = m_rows.begin() + static_cast<std::ptrdiff_t>(std::min(most, m_rows.size()));
        std::vector<Row> taken(std::make_move_iterator(m_rows.begin()), std::make_move_iterator(end));
        m_rows.erase(m_rows.begin(), end);
        return taken;
    }

    // For the next run.
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_rows.clear();
        m_overflowed = false;
    }

private:
    std::mutex m_mutex;
    std::vector<Row> m_rows;
    bool m_overflowed = false;
};
