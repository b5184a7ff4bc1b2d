// The template strings below the shoulders: at every shoulder vertex, across
// the strings file's blocks, the compulsory end, bank and toe strings where
// GEOS meets the same ground with the same batter; intermediate strings
// restarting with a break mark; a template without a compulsory part; the
// failures that leave strings alone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "ground_geos_reference.h"
#include "roads/road_earthworks.h"
#include "string_template_fixture.h"
#include "template_geos_reference.h"

namespace {

// The section square to the chord between a vertex's neighbours on the main
// string (their mirror images at the string's ends), ours and GEOS's.
struct tStrTplExpected {
    double toeOffset;  // from the point just inside the toe
    double toeHeight;
};

PNT_2D_record StrTplUnit(double x, double y) {
    const double length = std::hypot(x, y);
    return {x / length, y / length};
}

}  // namespace

class StringTemplateStrings : public StringTemplateTest {
protected:
    void SetUp() override {
        StringTemplateTest::SetUp();
        MakeTerrain();
        m_geos = std::make_unique<GeosGroundReference>(m_lines);
    }

    // Where GEOS puts the toe of side's batter at shoulder vertex k of n,
    // from the compulsory end at (endOffset, endLevel) from the parent.
    tStrTplExpected Toe(int side, int k, int n, double endOffset, double endLevel) const {
        const PNT_2D_record q = m_road.At(m_road.spacing * k);
        PNT_2D_record before = k > 0 ? m_road.At(m_road.spacing * (k - 1)) : PNT_2D_record{};
        PNT_2D_record after = k + 1 < n ? m_road.At(m_road.spacing * (k + 1)) : PNT_2D_record{};
        if (k == 0)
            before = {2 * q.x - after.x, 2 * q.y - after.y};
        if (k + 1 == n)
            after = {2 * q.x - before.x, 2 * q.y - before.y};
        const PNT_2D_record along = StrTplUnit(after.x - before.x, after.y - before.y);
        const PNT_2D_record right{along.y * m_sense, -along.x * m_sense};
        const std::vector<GeosCrossing> crossings = m_geos->Crossings(
            {q.x - 100 * right.x, q.y - 100 * right.y}, {q.x + 100 * right.x, q.y + 100 * right.y}, -100);
        XSECTION ground{};
        ground.capacity = kSectionCapacity;
        for (const GeosCrossing& c : crossings)
            ground.points[ground.count++] = {c.offset, c.elevation, 0, 0};
        tBatterGeosReference batter;
        batter.SetGround(ground);
        const double slope = side == 0 ? kLeftFillSlope : kRightFillSlope;
        double x = 0, y = 0;
        EXPECT_TRUE(batter.Daylight(endOffset, endLevel, side == 0 ? -slope : slope, -1, 200, x, y)) << k;
        return {x - endOffset, y - endLevel};
    }

    // Which way the library's positive offsets lie from the plan's right hand
    // of the travel direction, read from a derived right shoulder.
    void TakeSense() {
        const std::vector<CVertexEle> right = Vertices("R_SHOULDER");
        ASSERT_GE(right.size(), 2u);
        const PNT_2D_record q = m_road.At(0), next = m_road.At(m_road.spacing);
        const PNT_2D_record along = StrTplUnit(next.x - q.x, next.y - q.y);
        const double across = (right[0].m_x - q.x) * along.y - (right[0].m_y - q.y) * along.x;
        m_sense = across > 0 ? 1 : -1;
    }

    tArcRoad m_road;
    double m_sense = 1;
    std::unique_ptr<GeosGroundReference> m_geos;
};

TEST_F(StringTemplateStrings, EveryShoulderVertexAcrossBlocksGetsItsStringsToTheToeWhereGeosMeetsTheGround) {
    // Two compulsory points (2 m down 0.1, then 1 m down 0.3): the first an
    // intermediate point, the second the compulsory end; no additions, so
    // the batters are the template's fill slopes.
    Design({{"Drain", CompulsoryTemplate("Drain", {{2, -0.1, 0}, {1, -0.3, 0}})}}, {"0.000,Drain,,,,,,,,,"});
    // 51 vertices: a block and the lone vertex after it; 101: three blocks,
    // the vertices either side of each block's end taking their real
    // neighbours.
    for (const int n : {51, 101}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(dbfStringOpenFile((m_swap / ("arc" + std::to_string(n) + ".sbk")).string().c_str()), 1);
        WriteRoad(m_road, n);
        Recalculate();
        TakeSense();
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side == 0 ? "left" : "right");
            const char* names[2][5] = {{"L_SHOULDER", "L_COMP", "L_COMP0", "L_BANK", "L_TOE"},
                                       {"R_SHOULDER", "R_COMP", "R_COMP0", "R_BANK", "R_TOE"}};
            std::vector<CVertexEle> strings[5];
            for (int s = 0; s < 5; ++s) {
                strings[s] = Vertices(names[side][s]);
                ASSERT_EQ(strings[s].size(), static_cast<std::size_t>(n)) << names[side][s];
            }
            const double out = side == 0 ? -1 : 1;
            for (int k = 0; k < n; ++k) {
                const CVertexEle& shoulder = strings[0][k];
                const CVertexEle& end = strings[1][k];
                const CVertexEle& inner = strings[2][k];
                const CVertexEle& bank = strings[3][k];
                const CVertexEle& toe = strings[4][k];
                for (const CVertexEle* v : {&end, &inner, &bank, &toe})
                    ASSERT_NEAR(v->m_chainage, shoulder.m_chainage, 1e-9) << k;
                // The template's first point is nudged 0.00005 outward.
                EXPECT_NEAR(inner.m_offset, 2.00005 * out, 1e-6) << k;
                EXPECT_NEAR(inner.m_heightChange, -0.1, 1e-6) << k;
                EXPECT_NEAR(end.m_offset, 3.00005 * out, 1e-6) << k;
                EXPECT_NEAR(end.m_heightChange, -0.4, 1e-6) << k;
                // No additions: the bank string lies on the compulsory end.
                EXPECT_NEAR(bank.m_offset, 0.0001 * out, 1e-7) << k;
                EXPECT_NEAR(bank.m_heightChange, 0, 1e-7) << k;
                const double shoulderLevel = m_road.Level(shoulder.m_chainage) +
                                             7.5 * (side == 0 ? m_road.leftGrade : m_road.rightGrade) / 100;
                const tStrTplExpected expected =
                    Toe(side, k, n, shoulder.m_offset + end.m_offset, shoulderLevel + end.m_heightChange);
                EXPECT_NEAR(toe.m_offset, expected.toeOffset, 2e-4) << k;
                EXPECT_NEAR(toe.m_heightChange, expected.toeHeight, 2e-4) << k;
                EXPECT_EQ(toe.m_code, 'z') << k;
                EXPECT_NEAR(toe.m_grade, 100 / (side == 0 ? kLeftFillSlope : kRightFillSlope), 1e-3) << k;
            }
            // Each string hangs where it belongs, with its code and kind.
            const bool first = side == 0;
            const STR_HEADER top = Header(names[side][0]);
            EXPECT_STREQ(first ? top.child1 : top.child2, names[side][1]);
            EXPECT_STREQ(first ? top.child2 : top.child1, names[side][2]);
            const STR_HEADER end = Header(names[side][1]);
            EXPECT_STREQ(first ? end.child1 : end.child2, names[side][3]);
            const STR_HEADER bank = Header(names[side][3]);
            EXPECT_STREQ(first ? bank.child1 : bank.child2, names[side][4]);
            EXPECT_EQ(static_cast<signed char>(bank.carried2), 98);
            EXPECT_EQ(static_cast<signed char>(Header(names[side][4]).carried2), side == 0 ? -99 : 99);
        }
    }
}

TEST_F(StringTemplateStrings, AnIntermediateStringMissingFromSomeSectionsRestartsWithABreakMark) {
    // Two compulsory points give one intermediate string, one point none.
    Design({{"Two", CompulsoryTemplate("Two", {{2, -0.1, 0}, {1, -0.3, 0}})},
            {"One", CompulsoryTemplate("One", {{3, -0.4, 0}})}},
           {"0.000,Two", "100.000,One", "150.000,Two"});
    WriteRoad(m_road, 51);
    Recalculate();
    for (const char* name : {"L_COMP0", "R_COMP0"}) {
        SCOPED_TRACE(name);
        const std::vector<CVertexEle> inner = Vertices(name);
        std::vector<double> chainages;
        for (const CVertexEle& v : inner) {
            chainages.push_back(v.m_chainage);
            // A piece starts at 0 and at 150; the string's last vertex ends it.
            const bool starts = v.m_chainage == 0 || v.m_chainage == 150 || v.m_chainage == 250;
            EXPECT_EQ(v.m_gap, starts ? 1 : 0) << v.m_chainage;
        }
        std::vector<double> expected;
        for (double c = 0; c <= 250; c += 5)
            if (c < 100 || c >= 150)
                expected.push_back(c);
        EXPECT_EQ(chainages, expected);
        // The compulsory end is there throughout, at the one point's place where it is the only one.
        const std::vector<CVertexEle> end = Vertices(name[0] == 'L' ? "L_COMP" : "R_COMP");
        ASSERT_EQ(end.size(), 51u);
        EXPECT_NEAR(std::fabs(end[25].m_offset), 3.00005, 1e-6);
        EXPECT_NEAR(end[25].m_heightChange, -0.4, 1e-6);
    }
}

TEST_F(StringTemplateStrings, ATemplateWithoutACompulsoryPartPutsTheCompulsoryEndOnTheShoulder) {
    Design({{"Bare", CompulsoryTemplate("Bare", {})}}, {"0.000,Bare"});
    WriteRoad(m_road, 11);
    Recalculate();
    for (const char* name : {"L_COMP", "L_BANK", "R_COMP", "R_BANK"}) {
        SCOPED_TRACE(name);
        const std::vector<CVertexEle> strings = Vertices(name);
        ASSERT_EQ(strings.size(), 11u);
        for (const CVertexEle& v : strings) {
            EXPECT_FLOAT_EQ(v.m_offset, name[0] == 'L' ? -0.0001f : 0.0001f);
            EXPECT_FLOAT_EQ(v.m_heightChange, 0);
        }
    }
    EXPECT_EQ(Header("L_SHOULDER").child2[0], '\0');
    EXPECT_EQ(Header("R_SHOULDER").child1[0], '\0');
    EXPECT_EQ(Vertices("L_TOE").size(), 11u);
}

TEST_F(StringTemplateStrings, ASecondRunReplacesTheTemplateStringsAndLeavesTheOthersAlone) {
    Design({{"Two", CompulsoryTemplate("Two", {{2, -0.1, 0}, {1, -0.3, 0}})}}, {"0.000,Two"});
    WriteRoad(m_road, 21);
    CVertexEle post;
    post.m_chainage = 7;
    post.m_x = 12;
    post.m_y = 34;
    post.m_z = 56;
    CVertexEle end = post;
    end.m_chainage = 8;
    end.m_x = 13;
    WriteString("FENCE", "", "", {post, end});
    Recalculate();
    ASSERT_EQ(Vertices("L_COMP0").size(), 21u);

    Design({{"One", CompulsoryTemplate("One", {{3, -0.4, 0}})}}, {"0.000,One"});
    Recalculate();
    for (const char* name : {"L_COMP", "L_BANK", "L_TOE", "R_COMP", "R_BANK", "R_TOE"})
        EXPECT_EQ(Vertices(name).size(), 21u) << name;
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("L_COMP0", &header, File()), 0u);
    EXPECT_EQ(dbfGetStringHeader("R_COMP0", &header, File()), 0u);
    EXPECT_EQ(Header("L_SHOULDER").child2[0], '\0');
    const std::vector<CVertexEle> fence = Vertices("FENCE");
    ASSERT_EQ(fence.size(), 2u);
    EXPECT_EQ(fence[0].m_x, 12);
    EXPECT_EQ(fence[1].m_x, 13);
    EXPECT_EQ(fence[1].m_z, 56);
}

TEST_F(StringTemplateStrings, TheBatterAdditionsPointsHangAsBankStringsBelowTheCompulsoryEnd) {
    // A fill berm: 1.5 m out and 0.5 m down, then 2 m level, then the batter.
    auto tpl = tplEmptyTemplate();
    tplSetPoints(*tpl, kLeftCompulsoryRange, {{3, -0.4, 0}});
    tplSetPoints(*tpl, kRightCompulsoryRange, {{3, -0.4, 0}});
    for (const TemplateRange range : {kLeftFillRange, kRightFillRange})
        tplSetAdditions(*tpl, range,
                        {{1.5, -0.5, 0, 0, 0, 0, 0, 0}, {2, 0, 2, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    for (const TemplateRange range : {kLeftCutRange, kRightCutRange})
        tplSetAdditions(*tpl, range, {{0, 0, 1.5, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    tpl->leftTestOffset = tpl->rightTestOffset = 1;
    Design({{"Berm", TemplateFile("Berm", *tpl)}}, {"0.000,Berm"});
    WriteRoad(m_road, 11);
    Recalculate();
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const double out = side == 0 ? -1 : 1;
        const std::vector<CVertexEle> inner = Vertices(side == 0 ? "L_BANK0" : "R_BANK0");
        const std::vector<CVertexEle> bank = Vertices(side == 0 ? "L_BANK" : "R_BANK");
        ASSERT_EQ(inner.size(), 11u);
        ASSERT_EQ(bank.size(), 11u);
        for (std::size_t k = 0; k < inner.size(); ++k) {
            // The first addition point is nudged 0.00005 outward.
            EXPECT_NEAR(inner[k].m_offset, 1.50005 * out, 1e-6) << k;
            EXPECT_NEAR(inner[k].m_heightChange, -0.5, 1e-6) << k;
            EXPECT_NEAR(bank[k].m_offset, 3.50005 * out, 1e-6) << k;
            EXPECT_NEAR(bank[k].m_heightChange, -0.5, 1e-6) << k;
        }
        const STR_HEADER end = Header(side == 0 ? "L_COMP" : "R_COMP");
        EXPECT_STREQ(side == 0 ? end.child2 : end.child1, side == 0 ? "L_BANK0" : "R_BANK0");
        EXPECT_STREQ(side == 0 ? end.child1 : end.child2, side == 0 ? "L_BANK" : "R_BANK");
    }
}
