#pragma once
// Where each class of a legend stands on a ramp: entry 0 is the default look,
// so n entries hold n - 1 classes, and class entry i + 1 sits at i / (n - 2),
// the first class at the start and the last at the end. One class or none
// takes no ramp.

#include <cstddef>
#include <memory>
#include <vector>

#include "map/themes/legend.h"

template <typename Apply>
void mapForEachRampClass(const std::vector<std::unique_ptr<CLegendSettings>>& entries, Apply apply) {
    const std::size_t n = entries.size();
    if (n <= 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        apply(static_cast<int>(i + 1), *entries[i + 1], static_cast<double>(i) / static_cast<double>(n - 2));
    }
}
