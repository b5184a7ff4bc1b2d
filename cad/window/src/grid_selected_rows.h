#pragma once
// The rows of a grid column that are selected, in order, each once.

#include <algorithm>
#include <vector>

#include "platform/grid/ug_ctrl.h"

inline std::vector<long> cadSelectedRows(CUGCtrl& grid, int col) {
    std::vector<long> rows;
    int c = 0;
    long r = 0;
    for (int more = grid.EnumFirstSelected(&c, &r); more == UG_SUCCESS; more = grid.EnumNextSelected(&c, &r))
        if (c == col && r >= 0 && r < grid.GetNumberRows())
            rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
