// The reduction of a zenith observed on both faces, against values worked
// by hand.

#include <gtest/gtest.h>

#include <numbers>

#include "platform/ui/modal_answers.h"
#include "survey/entry/zenith_pair.h"
#include "survey_settings_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class ZenithPair : public SurveySettingsTest {};

TEST_F(ZenithPair, AFaceRightOfZeroReducesTheFaceLeftAloneWhateverTheLimit) {
    for (double limit : {0.0, -1.0, 1e-9}) {
        double zenith = 1.5;
        EXPECT_EQ(surveyReduceZenithPair(zenith, 0.0, limit), 1);
        EXPECT_NEAR(zenith, 0.0707963267948966, 1e-15);
    }
    double zenith = 1.5;
    EXPECT_EQ(surveyReduceZenithPair(zenith, 4e-13, 0.0), 1);  // counts as not observed
    EXPECT_NEAR(zenith, 0.0707963267948966, 1e-15);
    EXPECT_TRUE(uiModalRecords().empty());
}

// One face booked alone in the face-left column with face right 0: a zenith
// past half a turn was read on face right, so it is not mistaken for a
// face-left zenith below the horizon.
TEST_F(ZenithPair, AZenithBookedAloneIsReadOnTheFaceItLiesOn) {
    const struct {
        double degrees;
        double elevation;  // degrees
    } cases[] = {
        {85, 5}, {95, -5}, {275, 5}, {265, -5}, {180, -90}, {359.5, 89.5},
    };
    for (const auto& c : cases) {
        double zenith = c.degrees * kPi / 180;
        EXPECT_EQ(surveyReduceZenithPair(zenith, 0.0, 0.0), 1) << c.degrees;
        EXPECT_NEAR(zenith, c.elevation * kPi / 180, 1e-12) << c.degrees;
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

// The two faces booked in each other's columns: the mean zenith past half a
// turn is the face-right one.
TEST_F(ZenithPair, APairBookedFaceRightFirstKeepsItsElevation) {
    const struct {
        double left, right, elevation;  // degrees
    } cases[] = {{275, 85, 5}, {265, 95, -5}, {274.99, 85.03, 4.98}};
    for (const auto& c : cases) {
        double zenith = c.left * kPi / 180;
        EXPECT_EQ(surveyReduceZenithPair(zenith, c.right * kPi / 180, 0.1), 1) << c.left;
        EXPECT_NEAR(zenith, c.elevation * kPi / 180, 1e-12) << c.left;
    }
}

struct PairCase {
    double misclosure;  // face left + face right - 2 pi
    double limit;
    int accepted;
};

TEST_F(ZenithPair, APairIsMeanedWithinTheRejectionLimitOnly) {
    const PairCase cases[] = {
        // face left 1.4: the mean zenith is 1.4 - misclosure / 2.
        {0.0002, 0.00021, 1},          {-0.0002, 0.00021, 1}, {0.0002, 0.0002 + 3e-12, 1},  // just inside
        {0.0002, 0.0002 + 0.5e-12, 0},  // just outside: within the tolerance of the limit
        {0.0002, 0.0002, 0},           {-0.0002, 0.00019, 0},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.misclosure << " " << c.limit);
        uiClearAnswers();
        double zenith = 1.4;
        EXPECT_EQ(surveyReduceZenithPair(zenith, 2 * kPi - 1.4 + c.misclosure, c.limit), c.accepted);
        if (c.accepted) {
            EXPECT_NEAR(zenith, c.misclosure > 0 ? 0.1708963267948966 : 0.1706963267948966, 1e-12);
            EXPECT_TRUE(uiModalRecords().empty());
        } else {
            EXPECT_EQ(zenith, 1.4);
            ASSERT_EQ(uiModalRecords().size(), 1u);
            EXPECT_EQ(uiModalRecords()[0].caption, "Error");
            EXPECT_EQ(uiModalRecords()[0].text, "Rejection limit exceeded");
            EXPECT_EQ(uiModalRecords()[0].owner, Frame().GetSafeHwnd());
        }
    }
}

}  // namespace
