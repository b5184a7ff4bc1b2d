// The kerb quantities of a chainage range on a road on disk with two kerbs
// from a real kerb library, against lengths worked by hand: the alignment
// runs straight, so a run between two hinges is the hypotenuse of the
// chainage step and the hinge's change of offset.

#include "earthworks/kerb_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/kerb_group.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "templates/kerb_quantity.h"
#include "output/output_wnd.h"
#include "vazuv_fixture.h"

namespace {

// Barrier (kerb 100) and Mountable (kerb 101).
const char* kKerbListingLibrary =
    "[Lookup]\nkerb1=Barrier\nkerb2=Mountable\n"
    "[Barrier]\ngeom0=0,0,0\ngeom1=0.15,0.15,1\n"
    "eq1=0,{1-2}*1.05,Concrete (m3),0.0475000000\n"
    "eq2=1,{1-2},Paint (m2),0.2500000000\n"
    "[Mountable]\ngeom0=0,0,0\ngeom1=0.2,0.1,1\n"
    "eq1=0,{1-2},Concrete (m3),0.0300000000\n";

struct KerbListingStation {
    double chainage;
    int skew;
    double left;   // offset of the -100 hinge
    double right;  // offset of the 100 hinge
    int kerbs[4];  // left shoulder, left median, right shoulder, right median
};

// Along a bearing of 30 degrees from north, chainage 0 at (north 5000,
// east 2000). Skew 15 records kerbs and far hinges that must count nowhere;
// 305 is a kerb no library holds; the left median kerb at 20 has no hinge.
const KerbListingStation kKerbListingRoad[] = {
    {0, 0, -3.5, 3.5, {100, 0, 100, 305}},
    {10, 0, -4.0, 3.5, {101, 0, 100, 0}},
    {15, 10, -40.0, 40.0, {101, 101, 101, 101}},
    {20, 0, -4.0, 3.0, {0, 101, 100, 0}},
    {30, 0, -4.0, 3.0, {100, 0, 0, 0}},
    {40, 0, -4.0, 3.0, {0, 0, 0, 0}},
};

class KerbListingTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetJobDefaultInt("Global", "RoadId", 1);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        m_report->Setup(1);
    }
    void TearDown() override {
        m_libraries.Destroy();
        if (dbfRoadIsOpen())
            dbfRoadClose();
        VazuvTest::TearDown();
        m_report.reset();
    }
    void UseLibrary() {
        const std::string path = (m_jobs / "Urban.krb").string();
        std::ofstream(path, std::ios::binary) << kKerbListingLibrary;
        dbfSetRoadDefault("KerbFiles", "path1", path.c_str());
    }
    static void MakeRoad() {
        const double bearing = 30 * M_PI / 180;
        MakeRoad({std::begin(kKerbListingRoad), std::end(kKerbListingRoad)}, [bearing](double c) {
            return std::pair{5000 + c * std::cos(bearing), 2000 + c * std::sin(bearing)};
        });
    }
    // The stations at the (north, east) the place gives each chainage.
    static void MakeRoad(const std::vector<KerbListingStation>& stations,
                         const std::function<std::pair<double, double>(double)>& place) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& s : stations) {
            const auto [north, east] = place(s.chainage);
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(s.chainage, north, east, s.skew));
        }
        for (const auto& s : stations) {
            auto section = tEmptySection(s.chainage);
            const double points[][3] = {{s.left - 6, 99, 0}, {s.left, 100, -100}, {0, 100.1, 0},
                                        {s.right, 100, 100}, {s.right + 5, 101, 0}};
            for (const auto& p : points)
                ASSERT_EQ(dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), section.get()), 1);
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, section.get()), 1);
            double at = s.chainage;
            ASSERT_NE(dbfFindChainage(at, 1), 0u);
            LAYBASE layer{};
            ASSERT_EQ(dbfGrabLayer(s.chainage, 2, &layer), 1);
            // Written byte by byte: the record's kerb words as the file holds them.
            for (int k = 0; k < 4; ++k) {
                layer.data[2 * k] = static_cast<unsigned char>(s.kerbs[k] & 0xff);
                layer.data[2 * k + 1] = static_cast<unsigned char>((s.kerbs[k] >> 8) & 0xff);
            }
            ASSERT_EQ(dbfStoreLayer(s.chainage, 2, &layer), 1);
        }
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }
    // The value of the first listed line "    description = value" after the
    // kerb's heading; NAN when not listed.
    double Listed(const std::string& kerb, const std::string& description) const {
        const std::vector<std::string> lines = ReportLines();
        bool inKerb = false;
        for (const std::string& line : lines) {
            if (line.rfind("  Kerb: ", 0) == 0)
                inKerb = line == "  Kerb: " + kerb;
            const std::string head = "    " + description + " = ";
            if (inKerb && line.rfind(head, 0) == 0)
                return std::stod(line.substr(head.size()));
        }
        return NAN;
    }

    UI_LIST m_libraries;
    std::unique_ptr<COutputWnd> m_report;
};

TEST_F(KerbListingTest, EachLineIsItsFactorTimesTheRunLengthOverTheRange) {
    UseLibrary();
    MakeRoad();
    const double widening = std::hypot(10.0, 0.5);
    const struct {
        double start, stop;
        double barrier;    // plan length the barrier runs
        double mountable;  // NAN: not met
    } cases[] = {
        // 0-10 both shoulders (left widening), 10-20 right narrowing past the
        // skew section, 20-30 right; the last square section adds nothing.
        {0, 30, widening + 10 + widening + 10, 10},
        // The run from 10 passes the skew section at 15 to a square one
        // beyond the range end: it stops there.
        {0, 17, widening + 10, NAN},
        {10, 40, widening + 10 + 10, 10},
        // A range holding one square section runs no kerb.
        {30, 35, NAN, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop);
        m_report->Clear();
        m_report->Setup(1);
        ASSERT_EQ(roadListKerbQuantities(m_libraries, c.start, c.stop, 2, m_report.get()), 1);
        const auto expect = [&](const char* kerb, const char* line, double value) {
            const double listed = Listed(kerb, line);
            if (std::isnan(value))
                EXPECT_TRUE(std::isnan(listed)) << kerb << " " << line;
            else
                EXPECT_NEAR(listed, std::round(value * 1000) / 1000, 1e-9) << kerb << " " << line;
        };
        expect("Barrier", "Total Length (m)", c.barrier);
        expect("Barrier", "Concrete (m3)", c.barrier * 0.0475);
        expect("Barrier", "Paint (m2)", c.barrier * 0.25);
        expect("Mountable", "Total Length (m)", c.mountable);
        expect("Mountable", "Concrete (m3)", c.mountable * 0.03);
    }
}

TEST_F(KerbListingTest, TheListingGroupsEachKerbsLinesInOrderOfFirstUse) {
    UseLibrary();
    MakeRoad();
    ASSERT_EQ(roadListKerbQuantities(m_libraries, 0, 30, 2, m_report.get()), 1);
    const std::vector<std::string> expected = {
        "  Kerb Quantities",
        "  ===============",
        "  Batter layer :- Layer 2",
        "",
        "  Kerb: Barrier",
        "  ----------------",
        "    Total Length (m) = 40.025",
        "    Concrete (m3) = 1.901",
        "    Paint (m2) = 10.006",
        "",
        "  Kerb: Mountable",
        "  ----------------",
        "    Total Length (m) = 10.000",
        "    Concrete (m3) = 0.300",
    };
    std::vector<std::string> lines = ReportLines();
    while (!lines.empty() && lines.front() != "  Kerb Quantities")
        lines.erase(lines.begin());
    EXPECT_EQ(lines, expected);
}

TEST_F(KerbListingTest, ARoadWithoutKerbLibrariesListsNothing) {
    MakeRoad();
    const int before = m_report->GetLineCount();
    EXPECT_EQ(roadListKerbQuantities(m_libraries, 0, 30, 2, m_report.get()), 0);
    EXPECT_EQ(m_report->GetLineCount(), before);
}

}  // namespace

TEST_F(KerbListingTest, OnACurveTheOuterKerbRunsLongerThanTheInnerOne) {
    // A right-hand curve of radius 50 from north 5000, east 2000, heading
    // north: the left hinge 4 out lies on a radius of 54, the right one 3 in
    // on 47. Sections every 10 m, the first and last outside the range so
    // that each listed section lies square to the curve.
    UseLibrary();
    constexpr double kRadius = 50;
    std::vector<KerbListingStation> stations;
    for (double c = -10; c <= 40; c += 10)
        stations.push_back({c, 0, -4.0, 3.0, {100, 0, 101, 0}});
    MakeRoad(stations, [](double c) {
        const double angle = c / kRadius;
        return std::pair{5000 + kRadius * std::sin(angle), 2000 + kRadius * (1 - std::cos(angle))};
    });
    ASSERT_EQ(roadListKerbQuantities(m_libraries, 0, 30, 2, m_report.get()), 1);
    const double chord = 2 * std::sin(10 / kRadius / 2);
    EXPECT_NEAR(Listed("Barrier", "Total Length (m)"), std::round(3 * chord * 54 * 1000) / 1000, 1e-9);
    EXPECT_NEAR(Listed("Mountable", "Total Length (m)"), std::round(3 * chord * 47 * 1000) / 1000, 1e-9);
}
