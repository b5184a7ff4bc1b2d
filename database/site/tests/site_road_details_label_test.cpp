// Alignment labels expanded from their templates.
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <string>

#include "core/ui_list.h"
#include "database/site/site_road_details.h"
#include "database_fixture.h"

namespace {

class SiteRoadLabelTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The previous straight ends at (x 0, y 0); this curve runs from
        // (x 3, y 4) to (x 10, y 4); the next starts at (x 10, y 10).
        m_list.Add(new RoadHorEle);
        m_e = static_cast<RoadHorEle*>(m_list.Add(new RoadHorEle));
        auto* next = static_cast<RoadHorEle*>(m_list.Add(new RoadHorEle));
        std::strcpy(m_e->name, "*P7 (12.3m)");
        m_e->bearingIn = 45.3000;  // 45 degrees 30 minutes
        next->bearingIn = 300.1530;
        m_e->radius = -120.5;
        m_e->deflection = std::numbers::pi / 4;
        m_e->tangent = -17.25;
        m_e->entryTransition = -10;
        m_e->exitTransition = 20;
        m_e->startX = 3, m_e->startY = 4;
        m_e->endX = 10, m_e->endY = 4;
        m_e->piX = 5.5, m_e->piY = -6.25;
        m_e->centreX = 1.125, m_e->centreY = 2.5;
        next->startX = 10, next->startY = 10;
    }
    std::string Expand(const char* labelTemplate, const RoadHorEle* e = nullptr) {
        char out[256];
        std::memset(out, 'x', sizeof out);
        dbfExpandRoadLabel(out, labelTemplate, e ? *e : *m_e);
        EXPECT_LE(std::strlen(out), 254u);
        return out;
    }

    UI_LIST m_list;
    RoadHorEle* m_e = nullptr;
};

TEST_F(SiteRoadLabelTest, TokensGiveTheElementsValues) {
    struct Case {
        const char* labelTemplate;
        const char* label;
    } cases[] = {
        {"{RADIUS}", "120.500"},
        {"{RADIUS.0}", "120"},  // printf rounds 120.5 to even
        {"R={RADIUS.1}m", "R=120.5m"},
        {"{TR_IN.0}/{TR_OUT.0}", "10/20"},
        // 120.5 x pi / 4 - (10 + 20) / 2
        {"{CURVE_LEN.4}", "79.6405"},
        {"{TAN_IN.2} {TAN_OUT.2}", "17.25 17.25"},
        {"{PI_Y.2},{PI_X.1}", "-6.25,5.5"},
        {"{CC_Y.1} {CC_X.3}", "2.5 1.125"},
        {"{BCC_Y.0} {BCC_X.0} {ECC_Y.0} {ECC_X.0}", "4 3 4 10"},
        // (0, 0) to (3, 4) and (10, 4) to (10, 10)
        {"{STRAIGHT_IN.1} {STRAIGHT_OUT.1}", "5.0 6.0"},
        {"{PI}", "P7 (12.3m)"},
        {"{CURVE_DIR}", "Left"},
        // Whole tokens take no decimals; unknown tokens stand as written.
        {"{PI.2}", "PI.2"},
        {"{CURVE_DIR.1}", "CURVE_DIR.1"},
        {"{radius} {NOTHING.2}", "radius NOTHING.2"},
        {"  a}b{RADIUS.0}}  ", "ab120"},
        {"{RADIUS.0", "120"},
        {"{}", ""},
        {"{RADIUS.-3}", "120"},
        {"P\\N{PI}", "P\\NP7 (12.3m)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.labelTemplate), c.label) << c.labelTemplate;
}

TEST_F(SiteRoadLabelTest, AnglesAreWrittenAsTheCadWindowWritesThem) {
    EXPECT_EQ(Expand("{BACK_DIR}"), Cad().gsAngToMinSec(45.5, 0));
    EXPECT_EQ(Expand("{FRONT_DIR}"), Cad().gsAngToMinSec(300 + 15 / 60.0 + 30 / 3600.0, 0));
    EXPECT_EQ(Expand("{I}"), Cad().gsAngToMinSec(45, 0));
    // The road's end has no next element.
    EXPECT_EQ(Expand("{FRONT_DIR}", static_cast<RoadHorEle*>(m_list.Last())), Cad().gsAngToMinSec(0, 0));
}

TEST_F(SiteRoadLabelTest, TheEndsOfTheRoadHaveNoStraightBeyondThem) {
    EXPECT_EQ(Expand("{STRAIGHT_IN.1}", static_cast<RoadHorEle*>(m_list.First())), "0.0");
    EXPECT_EQ(Expand("{STRAIGHT_OUT.1}", static_cast<RoadHorEle*>(m_list.Last())), "0.0");
}

TEST_F(SiteRoadLabelTest, CurveDirectionFollowsTheRadiusSign) {
    struct Case {
        double radius;
        const char* label;
    } cases[] = {{25, "Right"}, {-25, "Left"}, {0, ""}, {1e-13, ""}, {-1e-13, ""}};
    for (const Case& c : cases) {
        m_e->radius = c.radius;
        EXPECT_EQ(Expand("{CURVE_DIR}"), c.label) << c.radius;
    }
}

TEST_F(SiteRoadLabelTest, LabelsStopAt254Characters) {
    // Plain text, a value running over the end, and more decimals than fit.
    const std::string plain(300, 'a');
    EXPECT_EQ(Expand(plain.c_str()), std::string(254, 'a'));
    const std::string nearEnd = std::string(250, 'b') + "{RADIUS}";
    EXPECT_EQ(Expand(nearEnd.c_str()), std::string(250, 'b') + "120.");
    const std::string digits = Expand("{RADIUS.99999999999999}");
    EXPECT_EQ(digits.size(), 254u);
    EXPECT_EQ(digits.substr(0, 8), "120.5000");
    // A token is at most 18 characters; the rest up to its brace is dropped.
    EXPECT_EQ(Expand("{ABCDEFGHIJKLMNOPQRSTUVWXYZ}!"), "ABCDEFGHIJKLMNOPQR!");
}

}  // namespace
