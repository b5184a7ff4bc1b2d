#include "core/sort_functions.h"

#include <algorithm>
#include <cmath>

void coreSortArray(const double* values, int* order, int first, int count, int stride) {
    if (count <= 0) {
        order[0] = 0;
        return;
    }
    for (int i = 0; i < count; ++i) {
        order[i] = i + 1;
    }
    auto valueOf = [&](int number) { return values[first - 1 + (number - 1) * stride]; };
    // Stable, so equal values keep their order of appearance; values that are
    // not numbers go last, keeping the ordering strict.
    std::stable_sort(order, order + count, [&](int a, int b) {
        const double va = valueOf(a);
        const double vb = valueOf(b);
        if (std::isnan(va) || std::isnan(vb)) {
            return !std::isnan(va) && std::isnan(vb);
        }
        return va < vb;
    });
}
