#include "result_slot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class CollectingWriter final : public RowWriter {
public:
    void WriteRow(int rowIndex, const GearSet& set) override
    {
        rows.push_back(rowIndex);
        sets.push_back(set);
        if (during) during(set);
    }
    std::vector<int> rows;
    std::vector<GearSet> sets;
    std::function<void(const GearSet&)> during;
};

}  // namespace

TEST(ResultSlot, HandsOverEachSetWithItsRowIndex)
{
    ResultSlot slot;
    CollectingWriter writer;
    // The slot starts free, and each take frees it again: no Put here may block.
    for (int i = 0; i < 3; ++i) {
        slot.Put(20 + i, 30, 40, 50, 0.5);
        slot.TakeIntoRow(writer, i);
    }
    ASSERT_EQ(writer.sets.size(), 3u);
    EXPECT_EQ(writer.rows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(writer.sets[2].a, 22);
    EXPECT_EQ(writer.sets[2].d, 50);
    EXPECT_EQ(writer.sets[2].targetRatio, 0.5);
}

TEST(ResultSlot, APutWaitsUntilTheRowIsWrittenCompletely)
{
    ResultSlot slot;
    slot.Put(1, 2, 3, 4, 0.25);
    std::atomic<bool> secondPutDone{false};
    std::thread worker([&] {
        slot.Put(5, 6, 7, 8, 0.75);
        secondPutDone = true;
    });
    CollectingWriter writer;
    bool payloadStable = true;
    writer.during = [&](const GearSet& set) {
        // The row is being written from the slot's own payload: the waiting Put
        // must not change it before the last cell is written.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        payloadStable = set.a == 1 && set.d == 4 && !secondPutDone;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(secondPutDone) << "a second Put must wait while a set lies untaken";
    slot.TakeIntoRow(writer, 0);
    EXPECT_TRUE(payloadStable);
    worker.join();
    writer.during = nullptr;
    slot.TakeIntoRow(writer, 1);
    EXPECT_EQ(writer.sets[1].a, 5);
}

TEST(ResultSlot, ARowThatFailsStillFreesTheSlot)
{
    ResultSlot slot;
    CollectingWriter writer;
    writer.during = [](const GearSet&) { throw std::runtime_error("list view refused the row"); };
    slot.Put(1, 1, 1, 1, 1);
    EXPECT_THROW(slot.TakeIntoRow(writer, 0), std::runtime_error);
    writer.during = nullptr;
    slot.Put(2, 2, 2, 2, 1);  // would wait for ever if the slot had stayed taken
    slot.TakeIntoRow(writer, 1);
    EXPECT_EQ(writer.sets.back().a, 2);
}
