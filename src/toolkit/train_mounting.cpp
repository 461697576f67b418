/*
 * Finds the first arrangement of a three-pair train whose gears clear the shafts they pass, and
 * writes it out as text. The driven orders form the outer loop and the driver orders the inner
 * one, both in kOrders order, so this order decides which arrangement is returned when several
 * fit.
 */
#include "train_mounting.h"

#include <array>

namespace {

// The orders of three gears, as the arrangements are tried.
constexpr std::array<std::array<int, 3>, 6> kOrders{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

}  // namespace

std::optional<TrainMounting> FindTrainMounting(const ThreePairTrain& train, std::int64_t clearance)
{
    // Tooth counts are held as doubles; they are cast to whole numbers here.
    const std::array<std::int32_t, 3> drivers{static_cast<std::int32_t>(train.a), static_cast<std::int32_t>(train.c),
                                              static_cast<std::int32_t>(train.e)};
    const std::array<std::int32_t, 3> driven{static_cast<std::int32_t>(train.b), static_cast<std::int32_t>(train.d),
                                             static_cast<std::int32_t>(train.f)};
    for (const auto& drivenOrder : kOrders) {
        // Held in 64 bits so that sums with the clearance are done in 64 bits.
        const std::int64_t y1 = driven[drivenOrder[0]], y2 = driven[drivenOrder[1]], y3 = driven[drivenOrder[2]];
        for (const auto& driverOrder : kOrders) {
            const std::int64_t x1 = drivers[driverOrder[0]], x2 = drivers[driverOrder[1]], x3 = drivers[driverOrder[2]];
            // Example: drivers 20, 30, 40, driven 50, 60, 70 and clearance 10. The very first
            // orders give 70 >= 40, 90 >= 60, 90 >= 50 and 110 >= 70, so 20:50, 30:60, 40:70 is
            // returned.
            if (x1 + y1 >= x2 + clearance && x2 + y2 >= y1 + clearance && x2 + y2 >= x3 + clearance &&
                x3 + y3 >= y2 + clearance)
                return TrainMounting{static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1),
                                     static_cast<std::int32_t>(x2), static_cast<std::int32_t>(y2),
                                     static_cast<std::int32_t>(x3), static_cast<std::int32_t>(y3)};
        }
    }
    // No arrangement among the 36 tried fits.
    return std::nullopt;
}

// Produces text like "20:50, 30:60, 40:70".
std::string DescribeTrainMounting(const TrainMounting& way)
{
    return std::to_string(way.x1) + ":" + std::to_string(way.y1) + ", " + std::to_string(way.x2) + ":" +
           std::to_string(way.y2) + ", " + std::to_string(way.x3) + ":" + std::to_string(way.y3);
}
