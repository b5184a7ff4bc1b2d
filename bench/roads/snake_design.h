#pragma once
// The benchmarks' long PI alignment: a snake of rows of 50 PIs 100 m apart
// zigzagging 60 m either side of the row's line, rows 200 m apart (40 rows
// hold 2,000 PIs), every interior PI a curve with both transitions.

#include <cstdio>
#include <string>

#include "horizontal/design_rows.h"
#include "horizontal/hor_records.h"

inline std::string SnakeDesign(int count) {
    constexpr int kPIsPerRow = 50;
    std::string text = "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n";
    for (int i = 0; i < count; ++i) {
        const int row = i / kPIsPerRow, column = i % kPIsPerRow;
        const int along = row % 2 ? kPIsPerRow - 1 - column : column;
        HorPIRow pi{};
        std::snprintf(pi.name, sizeof pi.name, "IP%d", i);
        const bool interior = i > 0 && i < count - 1;
        pi.radius = interior ? 30 + i % 3 * 5.0 : 0;
        pi.trIn = interior ? 10 : 0;
        pi.trOut = interior ? 12 : 0;
        pi.y = 1000 + along * 100.0;
        pi.x = 1000 + row * 200.0 + (column % 2 ? 60.0 : -60.0);
        text += roadPILine(pi, i) + "\n";
    }
    return text;
}
