#pragma once
// Where each class of a legend stands on a ramp: entry 0 is the default look,
// so n entries hold n - 1 classes, and class entry i + 1 sits at i / (n - 2),
// the first class at the start and the last at the end. One class or none
// takes no ramp.

#include <cstddef>
#include <memory>
#include <vector>

#include "map/themes/legend.h"

// Class step of steps (the classes less one) along a ramp.
struct MapRampPosition {
    int step;
    int steps;

    double T() const { return static_cast<double>(step) / steps; }
    // (1 - t) x first + t x last weighted by whole steps: whole ends give a
    // half as a half, where t = step / steps (7 / 10, 5 / 6) already
    // misses it and x.5 would round down.
    double Between(double first, double last) const {
        return (first * (steps - step) + last * step) / steps;
    }
};

template <typename Apply>
void mapForEachRampClass(const std::vector<std::unique_ptr<CLegendSettings>>& entries, Apply apply) {
    const std::size_t n = entries.size();
    if (n <= 2) {
        return;
    }
    const int steps = static_cast<int>(n - 2);
    for (int step = 0; step <= steps; ++step) {
        apply(step + 1, *entries[static_cast<std::size_t>(step) + 1], MapRampPosition{step, steps});
    }
}
