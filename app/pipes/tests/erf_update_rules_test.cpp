#include "pipes/erf_update_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The 50 m link of 1 % from 100.00 to 99.50 and its next node at 99.50.
ErfLinkLevels FiftyMetreLink(double minimumSlope, const char* nextBottom, double velocity = 1.0,
                             double nextInLevel = 99.5) {
    ErfLinkLevels link;
    link.inLevel = 100.0;
    link.outLevel = 99.5;
    link.length = 50;
    link.slope = 1.0;
    link.minimumSlope = minimumSlope;
    link.minimumVelocity = 0.7;
    link.velocity = velocity;
    link.increment = 0.40;
    link.hasNextNode = true;
    link.nextInLevel = nextInLevel;
    link.nextBottom = nextBottom;
    return link;
}

}  // namespace

// Expected levels worked out apart from this code, by hand and in a
// separate script written from the rules' description.
TEST(ErfUpdateRules, LinksComeDownAsTheirBlockedConnectionsNeed) {
    const ErfConnectionLevels upstream{100.20, 100.30, 10};   // r = 99.80
    const ErfConnectionLevels downstream{99.90, 100.30, 40};  // r = 99.50
    struct Case {
        const char* what;
        ErfLinkLevels link;
        std::vector<ErfConnectionLevels> connections;
        double fixInvert, fixSlope, nextFixInvert;
    } cases[] = {
        {"upstream, smin 0.5", FiftyMetreLink(0.5, "Invert"), {upstream}, 99.825, 0, 0},
        {"upstream, smin 0.5, drop", FiftyMetreLink(0.5, "Drop"), {upstream}, 99.825, 0.65, 0},
        {"upstream, smin 1.0", FiftyMetreLink(1.0, "Invert"), {upstream}, 99.85, 0, 99.35},
        {"upstream, flow too slow to flatten",
         FiftyMetreLink(0.5, "Invert", 0.5),
         {upstream},
         99.825,
         0,
         99.325},
        {"upstream, a 0.2 m drop at the next node",
         FiftyMetreLink(0.5, "0.2", 0.5),
         {upstream},
         99.825,
         0,
         99.125},
        {"downstream", FiftyMetreLink(0.5, "Invert"), {downstream}, 100, 0, 99.325},
        {"downstream, drop", FiftyMetreLink(0.5, "Drop"), {downstream}, 100, 1.35, 99.325},
        {"downstream, drop below the outlet",
         FiftyMetreLink(0.5, "Drop", 1.0, 99.0),
         {downstream},
         100,
         1.35,
         0},
        {"both ends", FiftyMetreLink(1.0, "Invert"), {upstream, downstream}, 99.85, 0, 99.35},
        {"no connection", FiftyMetreLink(0.5, "Invert"), {}, 100, 0, 0},
        {"no connection, drop", FiftyMetreLink(0.5, "Drop"), {}, 100, 1.0, 0},
    };
    for (const Case& c : cases) {
        const ErfLinkResult r = UpdateLinkLevels(c.link, c.connections);
        EXPECT_TRUE(r.finite) << c.what;
        EXPECT_NEAR(r.fixInvert, c.fixInvert, 1e-9) << c.what;
        EXPECT_NEAR(r.fixSlope, c.fixSlope, 1e-9) << c.what;
        EXPECT_NEAR(r.nextFixInvert, c.nextFixInvert, 1e-9) << c.what;
    }
}

TEST(ErfUpdateRules, AFixedInvertStaysWhenLowerAndASlopeBelowTheMinimumLowersTheNextNode) {
    ErfLinkLevels fixedLow = FiftyMetreLink(0.5, "Invert");
    fixedLow.fixInvert = 99.7;
    ErfLinkLevels fixedHigh = fixedLow;
    fixedHigh.fixInvert = 99.9;
    ErfLinkLevels flat = FiftyMetreLink(0.5, "Invert");
    flat.outLevel = flat.nextInLevel = 99.8;
    flat.slope = 0.4;
    const ErfConnectionLevels upstream{100.20, 100.30, 10};
    const struct {
        ErfLinkLevels link;
        std::vector<ErfConnectionLevels> connections;
        double fixInvert, nextFixInvert;
    } cases[] = {
        {fixedLow, {upstream}, 99.7, 99.45},  // 99.7 is below 99.825: kept
        {fixedHigh, {upstream}, 99.825, 0},   // 99.9 is above: lowered
        {flat, {}, 100, 99.75},               // 0.4 % < 0.5 %: the outlet at 0.5 %
    };
    for (const auto& c : cases) {
        const ErfLinkResult r = UpdateLinkLevels(c.link, c.connections);
        EXPECT_NEAR(r.fixInvert, c.fixInvert, 1e-9) << c.link.fixInvert;
        EXPECT_NEAR(r.nextFixInvert, c.nextFixInvert, 1e-9) << c.link.fixInvert;
    }
}

TEST(ErfUpdateRules, AConnectionOnALinkOfNoLengthIsServedAtTheMinimumSlope) {
    const struct {
        double inLevel, connectionInvert, highestSewerInvert, fixInvert;
    } cases[] = {
        {100, 100.2, 101, 99.75},    // r = 99.80: 0.20 down, and the clearance
        {100, 100.2, 99.7, 99.65},   // r held to the highest sewer invert
        {100.2, 100.4, 101, 99.95},  // r at the outlet level: no slope to take
        {100, 100.6, 101, 100},      // r above the invert: nothing to do
    };
    for (const auto& c : cases) {
        ErfLinkLevels link;
        link.inLevel = c.inLevel;
        link.outLevel = link.nextInLevel = 100;
        link.hasNextNode = true;
        link.nextBottom = "Invert";
        link.minimumSlope = 0.5;
        link.increment = 0.4;
        const ErfLinkResult r = UpdateLinkLevels(link, {{c.connectionInvert, c.highestSewerInvert, 0}});
        EXPECT_TRUE(r.finite);
        EXPECT_NEAR(r.fixInvert, c.fixInvert, 1e-9) << c.inLevel << " " << c.connectionInvert;
        EXPECT_NEAR(r.fixSlope, 0, 1e-12);
    }
}

TEST(ErfUpdateRules, LevelsNoNumberCanHoldAreRefusedNotWritten) {
    ErfLinkLevels link = FiftyMetreLink(0.5, "Invert");
    link.inLevel = 1e308;
    const ErfLinkResult r = UpdateLinkLevels(link, {{-1e308, -1e308, 10}});
    EXPECT_FALSE(r.finite);
}

// A next node's FIX_INVERT of 0 means "not fixed", not a level at the datum:
// below the datum it must not count as lying above the lowered outlet and
// bring a drop manhole's next node up to it.
TEST(ErfUpdateRules, ADropManholeBelowTheDatumTakesTheDifferenceAsOneAboveItDoes) {
    for (const double datum : {200.0, 0.0, -200.0}) {
        ErfLinkLevels link;
        link.inLevel = datum - 10;
        link.outLevel = datum - 10.5;
        link.length = 50;
        link.slope = 1.0;
        link.minimumSlope = 0.5;
        link.increment = 0.4;
        link.hasNextNode = true;
        link.nextInLevel = datum - 11.5;  // the manhole drops 1 m
        link.nextBottom = "Drop";
        // r = datum - 10.6, 40 m down the link: the outlet comes down 0.30 to datum - 10.80.
        const ErfLinkResult r = UpdateLinkLevels(link, {{datum - 10.2, datum - 10, 40}});
        EXPECT_NEAR(r.fixInvert, datum - 10, 1e-9) << datum;
        EXPECT_NEAR(r.fixSlope, 1.6, 1e-9) << datum;
        EXPECT_EQ(r.nextFixInvert, 0) << datum;  // the drop takes the 0.70 left
    }
}
