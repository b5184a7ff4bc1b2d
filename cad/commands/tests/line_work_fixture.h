#pragma once
// Loose line work for the commands that follow lines: lines stored in mm as
// objects, points typed as a drawing without a window takes them, the user's
// prompts scripted.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "edit_prompts.h"
#include "hatch_fixture.h"

struct Pt2 {
    double x, y;
};

class LineWorkTest : public PromptedHatchTest {
public:
    // A fresh empty drawing for the next case of a table.
    void Reset() {
        TearDown();
        SetUp();
    }
    // A point in mm typed as a drawing without a window takes it.
    std::string P(double x, double y) {
        char text[100];
        std::snprintf(text, sizeof text, "%.17g %.17g", x * kMm, y * kMm);
        return text;
    }
    // Lines (mm) stored as one object, in the order given.
    void StoreLines(const std::vector<std::pair<Pt2, Pt2>>& lines) {
        for (const auto& [a, b] : lines)
            AddLine(a.x * kMm, a.y * kMm, b.x * kMm, b.y * kMm);
        Engine().UpdateObjectExtents(Drawing().CurrentObject());
        Drawing().addpat("_");
    }
};
