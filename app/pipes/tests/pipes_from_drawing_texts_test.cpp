#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "pipes/pipes_from_drawing_texts.h"

namespace {

// The text a plain walk over every text finds: the nearest, first of equals,
// less than one unit less the tolerance away.
const std::string* NearestTextByWalk(const std::vector<DrawingLevelText>& texts, double x, double y) {
    const std::string* best = nullptr;
    double bestDistance = 1.0 - 2e-12;
    for (const DrawingLevelText& t : texts) {
        const double d = std::hypot(t.x - x, t.y - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = &t.text;
        }
    }
    return best;
}

std::string Found(const NearestLevelTexts& texts, double x, double y) {
    const std::string* text = texts.Find(x, y);
    return text != nullptr ? *text : "(none)";
}

}  // namespace

TEST(NearestLevelTexts, OnlyTextsNearerThanOneUnitCount) {
    const NearestLevelTexts texts({{10.999, 5, "0.999 away"}, {-4, -7, "1 away"}, {-7.5, -8.5, "far"},
                                   {20, 20, "first"}, {20, 20.5, "second"}, {19.5, 20, "third"}});
    struct Case {
        double x, y;
        std::string found;
    };
    const Case cases[] = {
        {10, 5, "0.999 away"},
        {-5, -7, "(none)"},          // exactly one unit is not taken
        {-5, -7 + 1e-9, "(none)"},  // still one unit off along the other axis
        {-4.001, -7, "1 away"},
        {20, 20.25, "first"},        // equally near: the first drawn
        {19.9, 20.2, "first"},
        {20, 20.4, "second"},
        {std::nan(""), 0, "(none)"},
        {1e300, 0, "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(texts, c.x, c.y), c.found) << c.x << " " << c.y;
}

TEST(NearestLevelTexts, AgreesWithAWalkOverEveryTextAcrossCellEdges) {
    std::mt19937 random(68);
    std::uniform_real_distribution<double> at(-30.0, 30.0);
    std::vector<DrawingLevelText> texts;
    for (int i = 0; i < 400; ++i)
        texts.push_back({at(random), at(random), "t" + std::to_string(i)});
    // Texts on cell edges and a point between cells of both signs.
    texts.push_back({0, 0, "origin"});
    texts.push_back({-1, 1, "edge"});
    const NearestLevelTexts index(texts);
    for (int i = 0; i < 4000; ++i) {
        const double x = at(random), y = at(random);
        const std::string* walked = NearestTextByWalk(texts, x, y);
        ASSERT_EQ(Found(index, x, y), walked != nullptr ? *walked : "(none)") << x << " " << y;
    }
    EXPECT_EQ(Found(index, -0.3, 0.4), *NearestTextByWalk(texts, -0.3, 0.4));
}
