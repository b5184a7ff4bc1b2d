#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/road/chainage_names.h"
#include "hor_alignment_fixture.h"
#include "horizontal/design_rows.h"
#include "spread/spread_frame.h"

namespace {

struct PIWriterCase {
    const char* name;
    const char* rows;
};

// Y then X; bearings run clockwise from the X axis, so a rising bearing is a
// right-hand bend.
const PIWriterCase kPIWriterCases[] = {
    {"two PIs", "S,1250.5,0,0,-300.25,4100.75,0,0\nE,0,0,0,250.5,3700.125,1,0\n"},
    {"right-hand bend, unequal transitions, PI offset",
     "S,1000,0,0,-1200.5,3000.25,0,0\nP1,200,40,60,-1190,3400,1,1.25\nE,0,0,0,-890,3700,2,0\n"},
    {"left-hand bend without transitions",
     "S,0,0,0,5000,-2000,0,0\nP1,350,0,0,5300,-1800,1,0\nE,0,0,0,5400,-1400,2,0\n"},
    {"left-hand bend, exit transition only",
     "S,250,0,0,0,-0.5,0,0\nP1,250,0,70,-50,500,1,0\nE,0,0,0,-400,800,2,0\n"},
    {"right-hand bend with equal transitions, then a simple left-hand one",
     "S,0,0,0,100,100,0,0\nA,300,50,50,100,600,1,0\nB,400,0,0,500,900,2,0\nE,0,0,0,600,1500,3,0\n"},
    {"negative coordinates: right-hand bend with an entry transition only, then a left-hand one with an exit "
     "transition only",
     "S,250,0,0,-500,-800,0,0\nA,180,35,0,-520,-400,1,0\nB,220,0,45,-300,-100,2,0\nE,0,0,0,-350,300,3,0\n"},
};

std::string PIWriterDesign(const std::string& rows, const std::string& more = "") {
    return "[Vazuv]\nHorStartIndex=0\n" + more + "[HorizontalAlignment]\n" + rows;
}

// Where an element's start lies along the road and on the ground.
struct PIWriterStart {
    double chainage, y, x;
};

// The element starts the PIs' key points give: the start, each curve's BTC
// (with an entry transition), BC, EC (with an exit transition) and ETC, the
// end. Without an exit transition the ETC is the EC.
std::vector<PIWriterStart> KeyPointStarts(const std::vector<HorCurveRec>& pi) {
    std::vector<PIWriterStart> starts{{pi.front().radius, pi.front().y, pi.front().x}};
    for (std::size_t i = 1; i + 1 < pi.size(); ++i) {
        const HorCurveRec& c = pi[i];
        if (c.trIn > 0)
            starts.push_back({c.btcChainage, c.btcY, c.btcX});
        starts.push_back({c.bcChainage, c.bcY, c.bcX});
        if (c.trOut > 0)
            starts.push_back({c.ecChainage, c.ecY, c.ecX});
        starts.push_back({c.etcChainage, c.trOut > 0 ? c.etcY : c.ecY, c.trOut > 0 ? c.etcX : c.ecX});
    }
    starts.push_back({pi.back().radius, pi.back().y, pi.back().x});
    return starts;
}

struct PIWriterWalkEnd {
    double y, x, bearing;
};

// An element walked on the ground by integrating its tangent (Simpson):
// curvature running evenly from 1/start to 1/end radius (0 for none) over
// its length, turning to the side of sign.
PIWriterWalkEnd WalkPIWriterElement(const HorCurveRec& e, double length, double sign, double k0, double k1) {
    const auto tangent = [&](double s) {
        return e.forwardBearing + sign * (k0 * s + (k1 - k0) * s * s / (2 * length));
    };
    const int steps = 2000;
    const double h = length / steps;
    double y = 0;
    double x = 0;
    for (int i = 0; i <= steps; ++i) {
        const double w = i == 0 || i == steps ? 1 : (i % 2 ? 4 : 2);
        y += w * std::sin(tangent(i * h));
        x += w * std::cos(tangent(i * h));
    }
    return {e.y + y * h / 3, e.x + x * h / 3, tangent(length)};
}

double PIWriterAngleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 2 * M_PI));
}

int PIWriterFieldCount(const std::string& line) {
    return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
}


// The elements walked one by one from their starts, along their bearings and
// radii, meet the next element's start; an arc's line ends with its centre.
void ExpectPIWriterElementsMeet(const HorCurveRec* e, int n, const std::vector<std::string>& lines) {
    // The piece before was a straight or an exit transition.
    bool afterStraight = true;
    for (int j = 0; j + 1 < n; ++j) {
        SCOPED_TRACE(lines[static_cast<std::size_t>(j)]);
        // An entry transition curves towards the arc after it, an exit
        // transition away from its own.
        const bool entry = e[j].name[0] == 't' && afterStraight;
        afterStraight = e[j].name[0] == 's' || (e[j].name[0] == 't' && !entry);
        const double radius = entry ? e[j + 1].radius : e[j].radius;
        const double k = radius == 0 ? 0 : 1 / std::fabs(radius);
        const double k0 = e[j].name[0] == 's' || entry ? 0 : k;
        const double k1 = e[j].name[0] == 's' || (e[j].name[0] == 't' && !entry) ? 0 : k;
        const PIWriterWalkEnd end =
            WalkPIWriterElement(e[j], e[j + 1].trIn - e[j].trIn, radius < 0 ? -1 : 1, k0, k1);
        // Lengths are differences of chainages kept to the millimetre.
        EXPECT_NEAR(end.y, e[j + 1].y, 1.5e-3);
        EXPECT_NEAR(end.x, e[j + 1].x, 1.5e-3);
        // Tangents run on, except at an angle point between two straights.
        const bool anglePoint = e[j].name[0] == 's' && e[j + 1].name[0] == 's';
        if (j + 2 < n && !anglePoint) {
            EXPECT_LT(PIWriterAngleGap(end.bearing, e[j + 1].forwardBearing), 1e-5);
        }
        if (e[j].name[0] != 'c')
            continue;
        const std::string& line = lines[static_cast<std::size_t>(j)];
        ASSERT_EQ(PIWriterFieldCount(line), 9);
        const double cy = coreGetFieldDouble(line.c_str(), 0, 8, ',');
        const double cx = coreGetFieldDouble(line.c_str(), 0, 9, ',');
        EXPECT_NEAR(std::hypot(e[j].y - cy, e[j].x - cx), std::fabs(radius), 1e-3);
        EXPECT_NEAR(std::hypot(e[j + 1].y - cy, e[j + 1].x - cx), std::fabs(radius), 1.5e-3);
    }
}
}  // namespace

class ElementsFromPIsTest : public HorAlignmentTerrainTest {
protected:
    void TearDown() override {
        dbfLoadChgEquations();  // the next design file has none
        HorAlignmentTerrainTest::TearDown();
    }
    // The road closed and opened again, its alignment made without a sheet
    // on the design file as saved, under the method given.
    CHorAlignment* Reopened(bool elements) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        coreSetDefault("Vazuv", "Horizontal", elements ? "1" : "0");
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        horState().rowsRead = elements ? alignment->ReadElements() : alignment->ReadAlignment();
        return alignment;
    }
    // The stored PIs read without a sheet, as a direct command has them.
    CHorAlignment* Stored(const std::string& design) {
        WriteDesign(1, design);
        return Reopened(false);
    }
    static std::vector<HorCurveRec> Computed(CHorAlignment& alignment, int count) {
        return {alignment.Rows(), alignment.Rows() + count};
    }
};

// The PI sheet saved as the save after editing does (elements first), the
// road closed, and both sections read back: the PIs recompute to the same
// key points, and the element rows pass the validation, start at those key
// points and, walked along their bearings and radii, meet end to end.
TEST_F(ElementsFromPIsTest, BothSectionsReadBackToTheSameKeyPoints) {
    for (const PIWriterCase& c : kPIWriterCases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        coreSetDefault("Vazuv", "Horizontal", "0");
        WriteDesign(1, PIWriterDesign(c.rows));
        CHorAlignment* shown = roadHorizontalAlignment(1);
        ASSERT_NE(shown->Sheet(), nullptr);
        shown->WriteElementsFromPIs();
        shown->SaveAlignmentSheet();
        const int count = shown->Compute(0);
        ASSERT_GE(count, 2);
        const std::vector<HorCurveRec> before = Computed(*shown, count);
        EXPECT_TRUE(uiModalRecords().empty());

        CHorAlignment* read = Reopened(false);
        ASSERT_EQ(read->Compute(0), count);
        const std::vector<HorCurveRec> after = Computed(*read, count);
        for (int i = 1; i < count; ++i) {
            SCOPED_TRACE(i);
            const HorCurveRec& a = before[static_cast<std::size_t>(i)];
            const HorCurveRec& b = after[static_cast<std::size_t>(i)];
            const double chainages[][2] = {{a.btcChainage, b.btcChainage},
                                           {a.bcChainage, b.bcChainage},
                                           {a.ecChainage, b.ecChainage},
                                           {a.etcChainage, b.etcChainage}};
            for (const auto& pair : chainages)
                EXPECT_NEAR(pair[0], pair[1], 5e-4);
            const double points[][2] = {{a.btcY, b.btcY}, {a.btcX, b.btcX}, {a.bcY, b.bcY},
                                        {a.bcX, b.bcX},   {a.ecY, b.ecY},   {a.ecX, b.ecX},
                                        {a.etcY, b.etcY}, {a.etcX, b.etcX}};
            for (const auto& pair : points)
                EXPECT_NEAR(pair[0], pair[1], 5e-7);
        }

        const std::vector<PIWriterStart> starts = KeyPointStarts(after);
        const std::vector<std::string> lines = SectionRows(read->DesignFile(), kElementSection);
        ASSERT_EQ(lines.size(), starts.size());
        EXPECT_EQ(lines.back().substr(lines.back().size() - 8), ",0.000,0") << lines.back();

        CHorAlignment* elements = Reopened(true);
        const int n = static_cast<int>(starts.size());
        ASSERT_EQ(elements->ValidateElements(), n);
        EXPECT_TRUE(uiModalRecords().empty());
        const HorCurveRec* e = elements->Rows();
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(lines[static_cast<std::size_t>(j)]);
            const PIWriterStart& s = starts[static_cast<std::size_t>(j)];
            EXPECT_NEAR(e[j].trIn, s.chainage, 5e-4);
            EXPECT_NEAR(e[j].y, s.y, 5e-7);
            EXPECT_NEAR(e[j].x, s.x, 5e-7);
        }
        ExpectPIWriterElementsMeet(e, n, lines);
    }
}

// Every chainage is written as the user reads it, the start and the end
// too, so the element list read back runs as the PIs do.
TEST_F(ElementsFromPIsTest, InteriorChainagesCarryTheRoadsEquations) {
    CHorAlignment* alignment = Stored(PIWriterDesign(kPIWriterCases[1].rows, "[LongShort]\n900,5000,25\n"));
    dbfLoadChgEquations();
    alignment->WriteElementsFromPIs();
    const HorCurveRec curve = alignment->Rows()[1];
    const double end = alignment->Rows()[2].radius;
    const std::vector<std::string> lines = SectionRows(Reopened(false)->DesignFile(), kElementSection);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("s,975.000,0.000,", 0), 0u) << lines[0];
    const double interior[] = {curve.btcChainage, curve.bcChainage, curve.ecChainage, curve.etcChainage};
    for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(coreGetFieldDouble(lines[static_cast<std::size_t>(j)].c_str(), 0, 2, ','),
                    interior[j - 1] - 25, 5e-4)
            << lines[static_cast<std::size_t>(j)];
    EXPECT_NEAR(coreGetFieldDouble(lines[5].c_str(), 0, 2, ','), end - 25, 5e-4);
}

// With no radius the computation lays no transitions and no arc: the lines
// keep finite bearings, the transitions the tangents', and the arc of no
// length is not written.
TEST_F(ElementsFromPIsTest, TransitionsWithoutARadiusWriteFiniteBearings) {
    CHorAlignment* alignment =
        Stored(PIWriterDesign("S,0,0,0,10,10,0,0\nP,0,30,50,10,400,1,0\nE,0,0,0,310,700,2,0\n"));
    alignment->WriteElementsFromPIs();
    const std::vector<std::string> lines = SectionRows(Reopened(false)->DesignFile(), kElementSection);
    ASSERT_EQ(lines.size(), 5u);
    std::string types;
    for (const std::string& line : lines) {
        types += line[0];
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    EXPECT_EQ(types, "sttss");
    EXPECT_EQ(coreGetFieldDouble(lines[1].c_str(), 1, 6, ','), 0.0) << lines[1];  // bearing north
    EXPECT_NEAR(coreGetFieldDouble(lines[2].c_str(), 0, 6, ','), 45.0, 1e-9) << lines[2];
}

// The last PI's name decides whether the sections that run to the road's end
// follow it; the design file is saved either way.
TEST_F(ElementsFromPIsTest, AStarredLastPIMovesTheDependentRowsToTheNewEnd) {
    const std::string dependent =
        "[Vazuv]\nRange=0.000,1500.000\n[LeftVertAlignment]\n0.000,100.000,0.000\n"
        "1500.000,105.000,0.000\n[SuperElevation_Grade]\n0.000,2.000,-2.000,3.000,0\n"
        "1500.000,2.000,-2.000,3.000,1\n";
    for (const char* last : {"END", "*END"}) {
        SCOPED_TRACE(last);
        dbfKillCurrentClass();
        const std::string rows =
            std::string("S,0,0,0,10,10,0,0\nP,200,40,60,10,400,1,0\n") + last + ",0,0,0,310,700,2,0\n";
        coreSetJobDefault("RoadRange", "Road1", "1,1,0.000,1500.000,2,1");
        WriteDesign(1, dependent + "[HorizontalAlignment]\n" + rows);
        CHorAlignment* shown = roadHorizontalAlignment(1);
        shown->WriteElementsFromPIs();
        char end[32];
        std::snprintf(end, sizeof end, "%.3f", shown->Rows()[2].radius);
        const bool moves = last[0] == '*';
        const std::string e = moves ? end : "1500.000";
        INI_LIST* file = Reopened(false)->DesignFile();
        EXPECT_EQ(SectionRows(file, "LeftVertAlignment").back(), e + ",105.000,0.000");
        EXPECT_EQ(SectionRows(file, "SuperElevation_Grade").back(), e + ",2.000,-2.000,3.000,1");
        char range[64];
        file->GetString("Vazuv", "Range", "", range, sizeof range);
        EXPECT_EQ(std::string(range), "0.000," + e);
        coreGetJobDefault("RoadRange", "Road1", "", range, sizeof range);
        EXPECT_EQ(std::string(range), "1,1,0.000," + e + ",2,1");
        EXPECT_EQ(SectionRows(file, kElementSection).size(), 6u);
    }
}

// A lone PI is never computed, so it has no end chainage for the dependent
// rows: they stay, and only the first line is written.
TEST_F(ElementsFromPIsTest, ALonePIWritesItsFirstLineAndMovesNothing) {
    const std::string design =
        "[Vazuv]\nRange=0.000,900.000\n[LeftVertAlignment]\n0.000,100.000,0.000\n"
        "900.000,101.000,0.000\n[HorizontalAlignment]\n*S,250,0,0,10,20,0,0\n";
    CHorAlignment* alignment = Stored(design);
    alignment->WriteElementsFromPIs();
    INI_LIST* file = Reopened(false)->DesignFile();
    EXPECT_EQ(SectionRows(file, kElementSection),
              (std::vector<std::string>{"s,250.000,0.000,10.000000,20.000000,0.00000000,0"}));
    EXPECT_EQ(SectionRows(file, "LeftVertAlignment").back(), "900.000,101.000,0.000");
    char range[64];
    file->GetString("Vazuv", "Range", "", range, sizeof range);
    EXPECT_EQ(std::string(range), "0.000,900.000");
}

// A road without PIs stored, whose elements are the element method's own:
// read under the PI method, nothing is derived from the PIs it lacks, and its
// elements stay.
TEST_F(ElementsFromPIsTest, NoStoredPIsLeaveTheElementsAsTheyStand) {
    const std::vector<std::string> elements{"s,0.000,0.000,10.000000,10.000000,0.00000000,0",
                                            "s,390.000,0.000,10.000000,400.000000,0.000,0"};
    for (const char* pis : {"", "[HorizontalAlignment]\n"}) {
        SCOPED_TRACE(pis);
        CHorAlignment* alignment =
            Stored(std::string(pis) + "[HorizontalElements]\n" + elements[0] + "\n" + elements[1] + "\n");
        alignment->WriteElementsFromPIs();
        EXPECT_EQ(SectionRows(Reopened(false)->DesignFile(), kElementSection), elements);
    }
}

// An unplaced PI whose name is not found stops the computation: the element
// section is emptied, the dependent rows stay, the file is still saved.
TEST_F(ElementsFromPIsTest, AFailedComputationLeavesTheElementSectionEmpty) {
    WriteDesign(1, PIWriterDesign("S,0,0,0,10,10,0,0\nNOSUCH,200,0,0,0,0,1,0\n*E,0,0,0,300,700,2,0\n",
                                  "[LeftVertAlignment]\n0.000,100.000,0.000\n900.000,101.000,0.000\n") +
                       "[HorizontalElements]\ns,0.000,0.000,0,0,0,0\ns,900.000,0.000,0,900,0,0\n");
    CHorAlignment* shown = roadHorizontalAlignment(1);
    ASSERT_NE(shown->Sheet(), nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);  // the point look-up dialog
    uiQueueAnswer(IDOK);
    shown->WriteElementsFromPIs();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "PI 2 coords are 0 but name not found in database");
    INI_LIST* file = Reopened(false)->DesignFile();
    EXPECT_TRUE(SectionRows(file, kElementSection).empty());
    EXPECT_EQ(SectionRows(file, "LeftVertAlignment").back(), "900.000,101.000,0.000");
}

// With equations over the whole road the file holds every row with them, so
// the rows read back, in the element sheet or without it, give the PIs'
// running chainages, start and end included.
TEST_F(ElementsFromPIsTest, ElementRowsReadBackAsTheRunningChainagesOfTheKeyPoints) {
    const char* equations[] = {"[LongShort]\n0,5000,-100\n", "[LongShort]\n900,5000,25\n"};
    for (const char* equation : equations) {
        for (bool withSheet : {true, false}) {
            SCOPED_TRACE(std::string(equation) + (withSheet ? "sheet" : "rows read"));
            CHorAlignment* alignment = Stored(PIWriterDesign(kPIWriterCases[1].rows, equation));
            dbfLoadChgEquations();
            alignment->WriteElementsFromPIs();
            const std::vector<PIWriterStart> starts = KeyPointStarts(Computed(*alignment, 3));
            CHorAlignment* elements = Reopened(true);
            dbfLoadChgEquations();
            if (withSheet) {
                dbfKillCurrentClass();
                elements = roadHorizontalAlignment(1);
                ASSERT_NE(elements->Sheet(), nullptr);
            } else {
                horState().rowsRead = elements->ReadElements();
            }
            ASSERT_EQ(elements->ValidateElements(), static_cast<int>(starts.size()));
            EXPECT_TRUE(uiModalRecords().empty());
            for (std::size_t j = 0; j < starts.size(); ++j)
                EXPECT_NEAR(elements->Rows()[j].trIn, starts[j].chainage, 5e-4) << j;
        }
    }
}

// Curves that leave an element no length: an angle point, transitions
// meeting without an arc, reverse curves touching, a curve from the start to
// the end. The element list they write still validates.
TEST_F(ElementsFromPIsTest, ElementsWithoutLengthAreNotWritten) {
    const PIWriterCase cases[] = {
        {"angle point", "S,0,0,0,0,0,0,0\nP,0,0,0,0,100,1,0\nE,0,0,0,100,200,2,0\n"},
        {"equal transitions on no radius", "S,0,0,0,0,0,0,0\nP,0,40,40,0,100,1,0\nE,0,0,0,100,200,2,0\n"},
        {"reverse curves touching",
         "S,0,0,0,0,0,0,0\nA,170.711,0,0,0,100,1,0\nB,170.711,0,0,100,200,2,0\nE,0,0,0,100,300,3,0\n"},
        {"a curve from the start to the end",
         "S,0,0,0,0,0,0,0\nP,241.421,0,0,0,100,1,0\nE,0,0,0,70.710678,170.710678,2,0\n"},
    };
    for (const PIWriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stored(PIWriterDesign(c.rows))->WriteElementsFromPIs();
        CHorAlignment* elements = Reopened(true);
        const int n = horState().rowsRead;
        EXPECT_EQ(elements->ValidateElements(), n);
        EXPECT_TRUE(uiModalRecords().empty());
        ExpectPIWriterElementsMeet(elements->Rows(), n, SectionRows(elements->DesignFile(), kElementSection));
        uiClearAnswers();
    }
}
