#pragma once

#include <optional>

// Where the ratio of every set the search accepts lies: its exact ratio
// (a·c) / (b·d), and the ratio ((a / b) · c) / d as computed, both lie within
// [low, high] for a target and a tolerance.
struct RatioBounds {
    double low;
    double high;
};

// nullopt when no set of positive counts can be accepted.
std::optional<RatioBounds> AcceptedRatioBounds(double target, double tolerance);
