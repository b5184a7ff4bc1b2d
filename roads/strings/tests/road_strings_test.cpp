// The road as strings: the hidden main string along the alignment and the
// carriageway pivots with the vertical levels, written into the road's work
// copy and read back through the Database library.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/survey_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/plot_settings.h"
#include "road_strings_fixture.h"

namespace {

// The reference point at a chainage, or null.
const StringsExpected* RsCentreAt(double chainage) {
    for (const StringsExpected& e : kSmallRoadCentre)
        if (std::fabs(e.chainage - chainage) < 5e-4)
            return &e;
    return nullptr;
}

// The level of a grade line, then of a vertical curve from its start b (level
// yb, grades g1 and g2 in percent, l1 before the VPI and l2 after it): the
// tangent offset e(x/l1)^2 before the VPI and e((L-x)/l2)^2 after it, from the
// grade line of its own side.
double RsCurveLevel(double b, double yb, double g1, double g2, double l1, double l2, double chainage) {
    const double x = chainage - b, length = l1 + l2;
    const double e = l1 * l2 * (g2 - g1) / (200.0 * length);
    const double vpi = yb + g1 * l1 / 100.0;
    if (x <= l1)
        return yb + g1 * x / 100.0 + e * (x / l1) * (x / l1);
    return vpi + g2 * (x - l1) / 100.0 + e * ((length - x) / l2) * ((length - x) / l2);
}

std::vector<std::string> RsLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

double RsField(const std::string& line, int field) {
    std::size_t at = 0;
    for (int i = 1; i < field; ++i)
        at = line.find(',', at) + 1;
    return std::stod(line.substr(at));
}

}  // namespace

TEST_F(RoadStringsTest, VerticesAlongTheElementsLieOnTheAlignmentAtTheIntervals) {
    WriteDesign(1, DualRoad());
    CRoadStrings builder;
    builder.ReadMainElements(*dbfGetDesFile());
    UI_LIST along(dbfStringCompareFunc);
    builder.VerticesAlongElements(along);
    // Against the reference: straights every 10 from the odd start chainage
    // (1003.2, 1010, 1020, ...), curves and transitions every 5, the end.
    ASSERT_EQ(along.Count(), static_cast<int>(std::size(kSmallRoadCentre)));
    std::size_t i = 0;
    for (auto* v = static_cast<CVertexEle*>(along.First()); v; v = v->Next(true), ++i) {
        const StringsExpected& e = kSmallRoadCentre[i];
        SCOPED_TRACE(e.chainage);
        EXPECT_NEAR(v->m_chainage, e.chainage, 1e-4);
        EXPECT_NEAR(v->m_vertexRef, e.chainage, 1e-4);
        EXPECT_NEAR(v->m_y, e.y, 2e-3);
        EXPECT_NEAR(v->m_x, e.x, 2e-3);
        EXPECT_EQ(v->m_code, 's');
    }
    EXPECT_EQ(kSmallRoadCentre[1].chainage, 1010.0);
}

TEST_F(RoadStringsTest, OneIntervalAlongElementsAndNothingWithoutTwoElements) {
    WriteDesign(1, DualRoad());
    CRoadStrings builder;
    builder.ReadMainElements(*dbfGetDesFile());
    UI_LIST along(dbfStringCompareFunc);
    RoadStringsAlongElements(&along, &builder.m_mainElements, 20);
    ASSERT_GE(along.Count(), 3);
    auto* second = static_cast<CVertexEle*>(along.First())->Next(true);
    EXPECT_DOUBLE_EQ(second->m_chainage, 1020.0);
    // The curve takes the straights' interval too: 1105.97, then 1120.
    bool curveOnTwenty = false;
    for (auto* v = static_cast<CVertexEle*>(along.First()); v; v = v->Next(true))
        curveOnTwenty = curveOnTwenty || std::fabs(v->m_chainage - 1120.0) < 1e-9;
    EXPECT_TRUE(curveOnTwenty);
    for (auto* v = static_cast<CVertexEle*>(along.First()); v; v = v->Next(true))
        if (const StringsExpected* e = RsCentreAt(v->m_chainage)) {
            EXPECT_NEAR(v->m_y, e->y, 2e-3) << v->m_chainage;
            EXPECT_NEAR(v->m_x, e->x, 2e-3) << v->m_chainage;
        }

    UI_LIST one(dbfStringCompareFunc);
    auto* only = new CVertexEle;
    only->m_chainage = 5;
    one.Add(only);
    UI_LIST untouched(dbfStringCompareFunc);
    RoadStringsAlongElements(&untouched, &one, 10);
    RoadStringsAlongElements(nullptr, &builder.m_mainElements, 10);
    RoadStringsAlongElements(&untouched, nullptr, 10);
    RoadStringsAlongElements(&untouched, &builder.m_mainElements, 0);
    EXPECT_EQ(untouched.Count(), 0);
}

TEST_F(RoadStringsTest, AFilledListKeepsItsVerticesAtGeneratedChainagesAndLosesThoseBetween) {
    WriteDesign(1, DualRoad());
    CRoadStrings builder;
    builder.ReadMainElements(*dbfGetDesFile());
    UI_LIST target(dbfStringCompareFunc);
    for (const double chainage : {900.0, 1010.0, 1015.0, 1500.0}) {
        auto* v = new CVertexEle;
        v->m_chainage = chainage;
        v->m_z = 55;
        v->m_code = 'i';
        target.Add(v);
    }
    builder.VerticesAlongElements(target);
    std::vector<double> kept;
    for (auto* v = static_cast<CVertexEle*>(target.First()); v; v = v->Next(true))
        if (v->m_code == 'i')
            kept.push_back(v->m_chainage);
    // Before the alignment it stays; at 1010 it is moved onto the road; between
    // 1010 and 1020 and beyond the end it goes.
    EXPECT_EQ(kept, (std::vector<double>{900.0, 1010.0}));
    const CVertexEle* moved = nullptr;
    for (auto* v = static_cast<CVertexEle*>(target.First()); v; v = v->Next(true))
        if (v->m_code == 'i' && v->m_chainage == 1010.0)
            moved = v;
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->m_x, 2006.8, 1e-6);
    EXPECT_EQ(moved->m_z, 55.0);
    EXPECT_EQ(static_cast<CVertexEle*>(target.Last())->m_code, 's');
    EXPECT_NEAR(static_cast<CVertexEle*>(target.Last())->m_chainage, 1405.900857, 1e-9);
}

TEST_F(RoadStringsTest, TheMainStringIsHiddenAndHoldsTheElementsAndThePIs) {
    Rebuild(DualRoad());
    const RoadStringRead main = Read("M_STRING");
    ASSERT_TRUE(main.found);
    EXPECT_EQ(std::string(main.header.child1), "M_LPIVOT");
    EXPECT_EQ(std::string(main.header.child2), "M_RPIVOT");
    EXPECT_EQ(std::string(main.header.type, 4), "LINE");
    EXPECT_EQ(main.header.carried1, 0);
    EXPECT_EQ(main.header.carried2, 0);
    EXPECT_FALSE(dbfStringLineShown("StrLines_Road1", "M_STRING"));
    EXPECT_EQ(main.header.master, 0);
    // The eight elements as the design file gives them, and a PI at the
    // middle of each curve (the PI's number and point).
    struct Row {
        char code;
        double chainage, value, y, x;
    };
    std::vector<Row> rows;
    for (const std::string& line : RsLines(kSmallRoadElements))
        rows.push_back({line[0], RsField(line, 2), RsField(line, 3), RsField(line, 4), RsField(line, 5)});
    ASSERT_EQ(rows.size(), 8u);
    rows.insert(rows.begin() + 3, {'h', (rows[2].chainage + rows[3].chainage) / 2, 1, 1000, 2150});
    rows.insert(rows.begin() + 7, {'h', (rows[6].chainage + rows[7].chainage) / 2, 2, 1110, 2260});
    ASSERT_EQ(main.vertices.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(main.vertices[i].m_code, rows[i].code);
        EXPECT_NEAR(main.vertices[i].m_chainage, rows[i].chainage, 1e-6);
        EXPECT_NEAR(main.vertices[i].m_carried, rows[i].value, 1e-6);
        EXPECT_NEAR(main.vertices[i].m_y, rows[i].y, 1e-6);
        EXPECT_NEAR(main.vertices[i].m_x, rows[i].x, 1e-6);
    }
}

TEST_F(RoadStringsTest, ThePivotsAreShownBesideTheCentreLineWithTheirSidesLevels) {
    Rebuild(DualRoad());
    const RoadStringRead left = Read("M_LPIVOT");
    const RoadStringRead right = Read("M_RPIVOT");
    ASSERT_TRUE(left.found);
    ASSERT_TRUE(right.found);
    EXPECT_EQ(static_cast<std::int8_t>(left.header.carried1), -101);
    EXPECT_EQ(static_cast<std::int8_t>(right.header.carried1), 101);
    EXPECT_TRUE(dbfStringLineShown("StrLines_Road1", "M_LPIVOT"));
    EXPECT_TRUE(dbfStringLineShown("StrLines_Road1", "M_RPIVOT"));
    EXPECT_EQ(left.header.master, 1);
    EXPECT_EQ(right.header.master, 1);
    ASSERT_EQ(left.vertices.size(), std::size(kSmallRoadCentre));
    ASSERT_EQ(right.vertices.size(), std::size(kSmallRoadCentre));

    // Left: 2.032520 % up to the crest curve 1160-1240, then -1.457079 %.
    const double g1 = 4 * 100 / 196.8, g2 = -3 * 100 / 205.900857;
    // Right: -1.013171 % into the unsymmetrical sag 1226-1286, +1.923481 % after.
    const double h1 = -2.5 * 100 / 246.8, h2 = 3 * 100 / 155.900857;
    for (std::size_t i = 0; i < left.vertices.size(); ++i) {
        const double c = kSmallRoadCentre[i].chainage;
        SCOPED_TRACE(c);
        double expectLeft = c <= 1160 ? 100 + g1 * (c - 1003.2) / 100 : 104 + g2 * (c - 1200) / 100;
        if (c > 1160 && c < 1240)
            expectLeft = RsCurveLevel(1160, 104 - g1 * 0.4, g1, g2, 40, 40, c);
        double expectRight = c <= 1226 ? 99.5 + h1 * (c - 1003.2) / 100 : 97 + h2 * (c - 1250) / 100;
        if (c > 1226 && c < 1286)
            expectRight = RsCurveLevel(1226, 97 - h1 * 0.24, h1, h2, 24, 36, c);
        EXPECT_NEAR(left.vertices[i].m_z, expectLeft, 1e-6);
        EXPECT_NEAR(right.vertices[i].m_z, expectRight, 1e-6);
        // Each pivot lies its width off the centre line, to its own side.
        const StringsExpected& e = kSmallRoadCentre[i];
        for (const auto& [pivot, width] : {std::pair{&left.vertices[i], -3.5}, std::pair{&right.vertices[i], 4.25}}) {
            EXPECT_NEAR(pivot->m_offset, width, 1e-6);
            const double across = std::hypot(pivot->m_y - e.y, pivot->m_x - e.x);
            EXPECT_NEAR(across, std::fabs(width), 5e-3);
        }
    }
    // On the first straight, heading up x, left is towards smaller y.
    EXPECT_NEAR(left.vertices[1].m_y, 996.5, 1e-6);
    EXPECT_NEAR(right.vertices[1].m_y, 1004.25, 1e-6);
    EXPECT_NEAR(left.vertices[1].m_x, 2006.8, 1e-6);
}

TEST_F(RoadStringsTest, TheFamilyReadsBackAsParentAndChildren) {
    Rebuild(DualRoad());
    ASSERT_EQ(dbfStringOpenFile(RoadFile(1, "sbk").c_str()), 1);
    STR_HEADER header{};
    for (const char* child : {"M_LPIVOT", "M_RPIVOT"}) {
        ASSERT_NE(dbfGetParentHeader(child, &header, nullptr), 0u) << child;
        EXPECT_EQ(std::string(header.name), "M_STRING");
    }
    EXPECT_EQ(dbfGetParentHeader("M_STRING", &header, nullptr), 0u);
    // The first-child chain: the main string and its left pivot.
    EXPECT_EQ(dbfStringFamilySize(dbfRoadStringsFile(), "M_STRING"), 2);
    ASSERT_NE(dbfGetStringHeader("M_LPIVOT", &header, nullptr), 0u);
    EXPECT_EQ(header.child1[0], 0);
    EXPECT_EQ(header.child2[0], 0);
    dbfRoadStringsClose();
}

TEST_F(RoadStringsTest, ASecondRunReplacesTheFamilyAndLeavesOtherStringsAlone) {
    WriteDesign(1, DualRoad());
    ASSERT_EQ(dbfRoadOpen(), 1);
    ASSERT_NO_FATAL_FAILURE(AddKerbLine(60));
    dbfRoadClose();
    const RoadStringRead before = Read("KERB_LINE");

    Rebuild(DualRoad());
    const auto size = std::filesystem::file_size(RoadFile(1, "sbk"));
    // The left crest raised by a metre.
    Rebuild(SmallRoad("1003.2,100,0\n1200,105,80\n1405.900857,101,0\n",
                      "1003.2,99.5,0\n1250,97,-60.4\n1405.900857,100,0\n",
                      "1003.2,3.5,0,0,4.25\n1405.900857,3.5,0,0,4.25\n"));
    EXPECT_EQ(std::filesystem::file_size(RoadFile(1, "sbk")), size);
    const RoadStringRead left = Read("M_LPIVOT");
    ASSERT_EQ(left.vertices.size(), std::size(kSmallRoadCentre));
    const double g1 = 5 * 100 / 196.8;
    EXPECT_NEAR(left.vertices[1].m_z, 100 + g1 * (1010 - 1003.2) / 100, 1e-6);
    EXPECT_EQ(Read("M_STRING").vertices.size(), 10u);

    const RoadStringRead after = Read("KERB_LINE");
    ASSERT_TRUE(after.found);
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    for (std::size_t i = 0; i < after.vertices.size(); ++i) {
        EXPECT_EQ(after.vertices[i].m_x, before.vertices[i].m_x);
        EXPECT_EQ(after.vertices[i].m_z, 7.0);
    }
}

TEST_F(RoadStringsTest, AnUnsymmetricalCurveWhollyAfterItsVPITakesTheFrontGradeFromTheVPI) {
    // -60 puts the whole curve after the VPI at 1250: the road changes grade
    // there, and runs on the front grade, not level at the VPI's 97 until the
    // curve's end at 1310 and a step down to the grade there.
    Rebuild(SmallRoad("1003.2,100,0\n1200,104,80\n1405.900857,101,0\n", "1003.2,99.5,0\n1250,97,-60\n1405.900857,100,0\n",
                      "1003.2,3.5,0,0,4.25\n1405.900857,3.5,0,0,4.25\n"));
    const RoadStringRead right = Read("M_RPIVOT");
    ASSERT_TRUE(right.found);
    ASSERT_EQ(right.vertices.size(), std::size(kSmallRoadCentre));
    const double h1 = -2.5 * 100 / 246.8, h2 = 3 * 100 / 155.900857;
    int onCurve = 0;
    for (std::size_t i = 0; i < right.vertices.size(); ++i) {
        const double c = kSmallRoadCentre[i].chainage;
        SCOPED_TRACE(c);
        onCurve += c > 1250 && c < 1310;
        EXPECT_NEAR(right.vertices[i].m_z, c <= 1250 ? 99.5 + h1 * (c - 1003.2) / 100 : 97 + h2 * (c - 1250) / 100,
                    1e-6);
    }
    EXPECT_GT(onCurve, 2);
}
