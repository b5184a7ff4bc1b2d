// The layout imports' two passes on files made here: the scan's square
// against limits worked by hand, records numbered by every line read (lines
// of zeros and headings among them), line references resolved into the
// points they name, skipped lines, surfaces, the height update, and the
// reference map gone after a stop as after the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "ascii_import_fixture.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "escape_press_window.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"

namespace {

class LayoutPointFile : public AsciiImportTest {
protected:
    // The driver's passes without its dialogs: scan, rescale, import.
    bool Import(const std::string& text, const ASCII_LAYOUT& layout = surveyExchangeLayout()) {
        const std::string path = WriteFile("points.csv", text);
        surveyImportState().lineReferences = false;
        PointScan scan;
        EXPECT_TRUE(ScanPointLimits(layout, path.c_str(), scan));
        if (scan.count > 0)
            surveyRescaleForImport(scan.square);
        const auto before = SwapFiles();
        if (m_pressEscape)
            Cad().SetAbortFlag(true);
        const bool read = AddPointFile(layout, path.c_str(), scan.count);
        EXPECT_EQ(SwapFiles(), before);
        return read;
    }
    // The database's grid lies about the origin, where a point would be a
    // record of zeros: the tests' points lie about here.
    static double Y(double dy = 0) { return 100.5 + dy; }
    static double X(double dx = 0) { return -200.25 + dx; }
    static std::string At(double dy, double dx, double z = 0) {
        std::ostringstream p;
        p.precision(17);
        p << Y(dy) << "," << X(dx) << "," << z;
        return p.str();
    }

    bool m_pressEscape = false;
};

TEST_F(LayoutPointFile, TheScanSquareTakesTheFlooredMinimaAndTheNextWholeUnitsAboveTheMaxima) {
    struct Case {
        const char* text;
        double centreY, centreX, size;
        long count;
    } const cases[] = {
        // Y 10.4 to 20.2 becomes 10 to 21; X -3.5 to -1 becomes -4 to 0.
        {"A,10.4,-3.5\nB,20.2,-1\n", 15.5, -2, 11, 2},
        // The larger width is X's; a whole maximum still gains one unit.
        {"A,-7,100\nB,-6.5,150\nC,-6.9,120.25\n", -6.5, 125.5, 51, 3},
        // One point: a square of one unit.
        {"P,1000.9,2000.1\n", 1000.5, 2000.5, 1, 1},
        // Points all beyond 2147483647 on one side: their own square still.
        {"P,3000000000.5,-2500000000.5\nQ,3000000002.25,-2500000001\n", 3000000001.5, -2500000000.5, 3, 2},
        // Lines of zeros and a heading are no points.
        {"Name,Y,X,H\nZ,0,0,0\nP,5,6,7\n", 5.5, 6.5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PointScan scan;
        ASSERT_TRUE(ScanPointLimits(surveyExchangeLayout(), WriteFile("scan.csv", c.text).c_str(), scan));
        EXPECT_EQ(scan.count, c.count);
        EXPECT_EQ(scan.square.centreY, c.centreY);
        EXPECT_EQ(scan.square.centreX, c.centreX);
        EXPECT_EQ(scan.square.size, c.size);
    }
    PointScan scan;
    ASSERT_TRUE(ScanPointLimits(surveyExchangeLayout(), WriteFile("zeros.csv", "A,0,0,0\n\n").c_str(), scan));
    EXPECT_EQ(scan.count, 0);
    EXPECT_FALSE(ScanPointLimits(surveyExchangeLayout(), (m_folder / "missing.csv").c_str(), scan));
}

TEST_F(LayoutPointFile, TheScanMarksTheSurfacesItsPointsUseWithoutTheirFlags) {
    importCommandSettings().surfaceUsed[7] = 1;
    PointScan scan;
    ASSERT_TRUE(ScanPointLimits(surveyExchangeLayout(),
                                WriteFile("s.csv", "A,1,1,0,3\nB,2,2,0,16389\nC,3,3,0\nD,0,0,0,9\n").c_str(),
                                scan));
    // 16389 is 0x4005: surface 5 with a flag; D is no point.
    std::vector<int> seen;
    for (int s = 0; s <= 128; ++s)
        if (importCommandSettings().surfaceUsed[static_cast<std::size_t>(s)] != 0)
            seen.push_back(s);
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 5}));
}

TEST_F(LayoutPointFile, TheBreaklineAndGeographicScansReadTheirOwnItemsAndMarkNoSurfaces) {
    importCommandSettings().surfaceUsed.fill(0);
    PointScan scan;
    // Item 5 is the breakline file's string marker, no surface.
    ASSERT_TRUE(ScanBreaklineLimits(surveyExchangeLayout(),
                                    WriteFile("b.csv", "A,10.4,-3.5,1,7\n\nB,20.2,-1,2,7\n").c_str(), scan));
    EXPECT_EQ(scan.count, 2);
    EXPECT_EQ(scan.square.centreY, 15.5);
    EXPECT_EQ(scan.square.centreX, -2);
    EXPECT_EQ(scan.square.size, 11);
    OpenProjectedDatabase();
    // Longitude, latitude: on the LO at 30 degrees south, and 0.01 degree east.
    ASSERT_TRUE(ScanGeoLimits(surveyExchangeLayout(),
                              WriteFile("g.csv", "G1,19,-30,5\n\nG2,19.01,-30,6\n").c_str(), scan));
    EXPECT_EQ(scan.count, 2);
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    projLatLongToLO(-30, 19, projGetLO(), y1, x1);
    projLatLongToLO(-30, 19.01, projGetLO(), y2, x2);
    const double minY = std::floor(std::min(y1, y2)), maxY = std::floor(std::max(y1, y2)) + 1;
    const double minX = std::floor(std::min(x1, x2)), maxX = std::floor(std::max(x1, x2)) + 1;
    EXPECT_EQ(scan.square.centreY, (minY + maxY) / 2);
    EXPECT_EQ(scan.square.centreX, (minX + maxX) / 2);
    EXPECT_EQ(scan.square.size, std::max(maxY - minY, maxX - minX));
    // About 964 m of westing for 0.01 degree at 30 degrees south.
    EXPECT_NEAR(std::fabs(y2 - y1), 964, 5);
    EXPECT_TRUE(std::all_of(importCommandSettings().surfaceUsed.begin(),
                            importCommandSettings().surfaceUsed.end(),
                            [](unsigned char used) { return used == 0; }));
}

TEST_F(LayoutPointFile, PointsInsideTheGridAreAddedWithoutARescale) {
    const Grid before = DatabaseGrid();
    std::ostringstream text;
    text << "A," << before.centreY - 100.25 << "," << before.centreX + 50.5 << ",3\n"
         << "B," << before.centreY + 200 << "," << before.centreX - 75 << ",-4.5\n";
    ASSERT_TRUE(Import(text.str()));
    const Grid after = DatabaseGrid();
    EXPECT_EQ(after.centreY, before.centreY);
    EXPECT_EQ(after.centreX, before.centreX);
    EXPECT_EQ(after.side, before.side);
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("A").y, before.centreY - 100.25);
    EXPECT_EQ(points.at("A").x, before.centreX + 50.5);
    EXPECT_EQ(points.at("B").z, -4.5);
}

TEST_F(LayoutPointFile, OnePointOutsideWidensADatabaseWithPointsByTheDoubledSquare) {
    const Grid before = DatabaseGrid();
    AddPoint("OLD", before.centreY + 5, before.centreX + 7, 1);
    const double half = before.side / 2;
    // Inside, inside, and one point 3 sides west of the grid.
    const double y1 = before.centreY + 10, x1 = before.centreX + 20;
    const double y3 = before.centreY - 3 * before.side + 0.3, x3 = before.centreX - 40.7;
    std::ostringstream text;
    text.precision(17);
    text << "A," << y1 << "," << x1 << "\nB," << before.centreY << "," << before.centreX - 5 << "\nC," << y3
         << "," << x3 << "\n";
    ASSERT_TRUE(Import(text.str()));
    // Worked apart: the file's square, then the grid widened by its centre
    // plus and minus the whole size.
    const double minY = std::floor(y3), maxY = std::floor(y1) + 1;
    const double minX = std::floor(x3), maxX = std::floor(x1) + 1;
    const double cY = (minY + maxY) / 2, cX = (minX + maxX) / 2, s = std::max(maxY - minY, maxX - minX);
    const double wMinY = std::min(before.centreY - half, cY - s),
                 wMaxY = std::max(before.centreY + half, cY + s);
    const double wMinX = std::min(before.centreX - half, cX - s),
                 wMaxX = std::max(before.centreX + half, cX + s);
    const Grid after = DatabaseGrid();
    EXPECT_NEAR(after.centreY, (wMinY + wMaxY) / 2, 1e-6);
    EXPECT_NEAR(after.centreX, (wMinX + wMaxX) / 2, 1e-6);
    EXPECT_NEAR(after.side, LaidSide(std::max(wMaxY - wMinY, wMaxX - wMinX)), 1e-6);
    std::vector<std::string> names;
    for (const auto& [name, rec] : StoredPoints())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "OLD"}));
}

TEST_F(LayoutPointFile, AGridWidenedPast2To53KeepsTheDatabasesPoints) {
    // A stray value widens the grid to about 1.2e16.
    AddPoint("OLD", Y(), X(), 1);
    ASSERT_TRUE(Import("FAR,1e16," + std::to_string(X()) + "\n"));
    ASSERT_GT(DatabaseGrid().side, 9007199254740992.0);
    const auto points = StoredPoints();
    ASSERT_EQ(points.count("OLD"), 1u);
    EXPECT_EQ(points.at("OLD").y, Y());
    EXPECT_EQ(points.count("FAR"), 1u);
}

TEST_F(LayoutPointFile, AnEmptyDatabaseIsLaidOnTheFilesOwnSquare) {
    const Grid before = DatabaseGrid();
    // Y 10.4 to 20000.2 becomes 10 to 20001: centre 10005.5, size 19991.
    const double y0 = before.centreY + 5 * before.side;
    std::ostringstream text;
    text.precision(17);
    text << "A," << y0 + 10.4 << ",5.5\nB," << y0 + 20000.2 << ",-7.25\n";
    ASSERT_TRUE(Import(text.str()));
    const Grid after = DatabaseGrid();
    EXPECT_NEAR(after.centreY, std::floor(y0 + 10.4) / 2 + (std::floor(y0 + 20000.2) + 1) / 2, 1e-6);
    EXPECT_NEAR(after.centreX, (-8 + 6) / 2.0, 1e-6);
    EXPECT_NEAR(after.side, LaidSide(19991), 1e-6);
}

TEST_F(LayoutPointFile, AFileWithoutPointsLeavesTheExtentsAsTheyAre) {
    const Grid before = DatabaseGrid();
    for (const char* text : {"", "Z,0,0,0\n,0,0\n\n"}) {
        ASSERT_TRUE(Import(text));
        EXPECT_EQ(DatabaseGrid().side, before.side);
        EXPECT_EQ(DatabaseGrid().centreY, before.centreY);
    }
    EXPECT_TRUE(StoredPoints().empty());
}

TEST_F(LayoutPointFile, RecordsAreNumberedByEveryLineAndTheirLineReferencesBecomeLines) {
    const auto at = [](int i) { return At(i, -2 * i, i); };
    // Record 1 is the heading, record 4 a line of zeros.
    const std::string text =
        "Name,Y,X,Height,Surface,Line1,Line2\n"  // 1
        "A," +
        at(1) +
        ",1,3,6\n"  // 2: to B, to D
        "B," +
        at(2) +
        ",1,-5\n"           // 3: a feature line to C
        "ZERO,0,0,0,1,2\n"  // 4: adds nothing
        "C," +
        at(3) +
        ",1,5,4,99,-1\n"  // 5: own, zeros, past the end, heading
        "D," +
        at(4) + ",1,0,3\n";  // 6: to B
    ASSERT_TRUE(Import(text));
    EXPECT_EQ(StoredPoints().size(), 4u);
    const std::map<std::string, std::set<Line>> expected{
        {"A", {{"B", false}, {"D", false}}},
        {"B", {{"C", true}}},
        {"D", {{"B", false}}},
    };
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
    // A feature bit the reader set stays with its slot, the line or not.
    EXPECT_EQ(StoredPoints().at("C").features, 0b1000);
}

TEST_F(LayoutPointFile, ALineIsMadeOnceAndOnlyBetweenPointsOfOneSurface) {
    // A and B name each other; C names A twice; E on surface 2 names A.
    ASSERT_TRUE(Import("A," + At(0, 0) + ",1,2\nB," + At(1, 0) + ",1,1\nC," + At(2, 0) + ",1,1,-1\nE," +
                       At(3, 0) + ",2,1\n"));
    const std::map<std::string, std::set<Line>> expected{
        {"A", {{"B", false}}},
        {"C", {{"A", false}}},
    };
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_EQ(StoredPoints().at("E").surface, 2);
}

TEST_F(LayoutPointFile, WithTheSkipOptionOnlyEveryThirdLineIsARecord) {
    std::ostringstream text;
    // L1 names record 2, which is L4.
    for (int i = 1; i <= 8; ++i)
        text << "L" << i << "," << At(i, 0) << ",1," << (i == 1 ? 2 : 0) << "\n";
    Options().skipLines = true;
    Options().skipCount = 2;
    ASSERT_TRUE(Import(text.str()));
    const auto points = StoredPoints();
    std::vector<std::string> names;
    for (const auto& [name, rec] : points)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"L1", "L4", "L7"}));
    EXPECT_EQ(OwnLines(), (std::map<std::string, std::set<Line>>{{"L1", {{"L4", false}}}}));
}

TEST_F(LayoutPointFile, ALongLineIsOnePointItsItemsBoundedByTheLayout) {
    std::ostringstream text;
    text << "LONGNAMEOFMANYLETTERS," << At(0, 0, 5) << ",1" << std::string(300, ' ') << ",0,0\nNEXT,"
         << At(1, 0, 6) << "\n";
    ASSERT_GT(text.str().find('\n'), 300u);
    ASSERT_TRUE(Import(text.str()));
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("LONGNAMEOFMANYLE").z, 5);
    EXPECT_EQ(points.at("NEXT").z, 6);
}

TEST_F(LayoutPointFile, FixedColumnsGiveTheirItems) {
    ASCII_LAYOUT layout;
    const auto item = [&](int i, int start, int stop) {
        layout.items[static_cast<std::size_t>(i)].start = static_cast<std::int16_t>(start);
        layout.items[static_cast<std::size_t>(i)].stop = static_cast<std::int16_t>(stop);
    };
    item(kLayoutName, 1, 4);
    item(kLayoutY, 5, 14);
    item(kLayoutX, 15, 24);
    item(kLayoutHeight, 25, 30);
    item(kLayoutLine1, 31, 33);
    Options(kImportAscii, 0);
    char text[256];
    std::snprintf(text, sizeof text, "F1  %10.2f%10.2f%6.1f  2\nF2  %10.2f%10.2f%6.1f\n", Y(1.25), X(-2.5),
                  3.5, Y(-4), X(8), -1.0);
    ASSERT_TRUE(Import(text, layout));
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points.at("F1").y, Y(1.25), 1e-9);
    EXPECT_NEAR(points.at("F2").x, X(8), 1e-9);
    EXPECT_EQ(points.at("F2").z, -1);
    EXPECT_EQ(OwnLines(), (std::map<std::string, std::set<Line>>{{"F1", {{"F2", false}}}}));
}

TEST_F(LayoutPointFile, TheSurfaceMapSendsEachSourceSurfaceItsWayKeepingItsFlags) {
    importCommandSettings().surfaceMap[0] = 2;
    importCommandSettings().surfaceMap[1] = 2;
    importCommandSettings().surfaceMap[2] = 1;
    ASSERT_TRUE(Import("S0," + At(0, 0) + ",0\nS1," + At(1, 0) + ",1\nS2," + At(2, 0) + "," +
                       std::to_string(0x4000 | 2) + "\n"));
    const auto points = StoredPoints();
    EXPECT_EQ(points.at("S0").surface, 2);
    EXPECT_EQ(points.at("S1").surface, 2);
    EXPECT_EQ(points.at("S2").surface, 0x4000 | 1);
}

TEST_F(LayoutPointFile, TheFilterLetsOnlyItsPointsIn) {
    NAMEFILT& filter = surveyWork().filter;
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "K*");
    Options().filter = true;
    ASSERT_TRUE(Import("K1," + At(0, 0) + ",1,2\nM1," + At(1, 0) + ",1,1\nK2," + At(2, 0) + ",1,2\n"));
    std::vector<std::string> names;
    for (const auto& [name, rec] : StoredPoints())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"K1", "K2"}));
    // The record M1 filled names no point.
    EXPECT_TRUE(OwnLines().empty());
}

class HeightUpdate : public LayoutPointFile {};

TEST_F(HeightUpdate, TheNearestPointTakesTheHeightOnlyWhenItBearsTheRecordsName) {
    AddPoint("H1", 1000, 1000, 5);
    AddPoint("H2", 1030, 1000, 6);
    AddPoint("h3", 1060, 1000, 7);
    Cad().gsZoomRect(900, 900, 1200, 1200);  // a search square of 25 about each record
    Options(kImportHeights, ',');
    ASSERT_TRUE(
        Import("H1,1000.2,1000.1,55\n"  // H1 nearest: updated
               "H2,1016,1000,66\n"      // H2 is 14 off, H1 16: updated
               "X,1030,1000,77\n"       // H2 nearest, another name
               "H3,1060,1000,88\n"      // the name differs in case
               "H1,1500,1500,99\n"));   // nothing within the square
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.at("H1").z, 55);
    EXPECT_EQ(points.at("H2").z, 66);
    EXPECT_EQ(points.at("h3").z, 7);
    EXPECT_EQ(points.at("H1").y, 1000);
}

TEST_F(HeightUpdate, ZoomedFarOutTheRecordMayFindAnotherNearestPoint) {
    AddPoint("H1", 1000, 1000, 5);
    AddPoint("H2", 1040, 1000, 6);
    Options(kImportHeights, ',');
    // H2's record lies nearer H1: zoomed in, H2 is beyond the square.
    Cad().gsZoomRect(990, 990, 1110, 1110);
    ASSERT_TRUE(Import("H2,1015,1000,66\n"));
    EXPECT_EQ(StoredPoints().at("H2").z, 6);
    Cad().gsZoomRect(0, 0, 12000, 12000);
    ASSERT_TRUE(Import("H2,1015,1000,66\nH1,1045,1000,55\n"));
    EXPECT_EQ(StoredPoints().at("H2").z, 6);
    EXPECT_EQ(StoredPoints().at("H1").z, 5);
    ASSERT_TRUE(Import("H2,1030,1000,66\n"));
    EXPECT_EQ(StoredPoints().at("H2").z, 66);
}

class PointFileStop : public LayoutPointFile {
protected:
    std::string Joined(int count) const {
        std::ostringstream text;
        for (int i = 1; i <= count; ++i)
            text << "J" << i << "," << At(i, 0) << ",1," << (i < count ? i + 1 : 1) << "\n";
        return text.str();
    }
};

TEST_F(PointFileStop, EscapeAnsweredYesLeavesThePointsWithoutRecordNumbersForLines) {
    // Escape before the first record: Yes stops after it.
    m_pressEscape = true;
    uiQueueAnswer(IDYES);
    EXPECT_FALSE(Import(Joined(3)));
    EXPECT_EQ(StoredPoints().size(), 1u);
    EXPECT_TRUE(OwnLines().empty());
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(PointFileStop, EscapeAnsweredNoGoesOnToTheEnd) {
    m_pressEscape = true;
    uiQueueAnswer(IDNO);
    EXPECT_TRUE(Import(Joined(3)));
    EXPECT_EQ(StoredPoints().size(), 3u);
    EXPECT_EQ(OwnLines().size(), 3u);
    EXPECT_TRUE(LinesCrossReferenced());
}

// Escape pressed once the import has got as far as a point holding a line
// of the kind given: one resolved into a point, or one listed back at it.
bool AnyPoint(bool (*holds)(const SURVCOORD& rec)) {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (holds(rec))
            return true;
    return false;
}

TEST_F(PointFileStop, EscapeWhileLinesAreResolvedAnsweredYesLeavesEachLineAtBothEndsOrNone) {
    // Record numbers run to 40; the database's references lie beyond them.
    const EscapePressWindow escape(
        Cad(), [] { return AnyPoint([](const SURVCOORD& r) { return r.lines[0] > 40; }); });
    uiQueueAnswer(IDYES);
    EXPECT_FALSE(Import(Joined(40)));
    EXPECT_EQ(StoredPoints().size(), 40u);
    EXPECT_FALSE(OwnLines().empty());
    EXPECT_LT(OwnLines().size(), 40u);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(PointFileStop, EscapeWhileLinesAreListedBackLeavesEachLineAtBothEndsOrNone) {
    const EscapePressWindow escape(
        Cad(), [] { return AnyPoint([](const SURVCOORD& r) { return r.shadows[0] != 0; }); });
    EXPECT_FALSE(Import(Joined(40)));
    EXPECT_EQ(StoredPoints().size(), 40u);
    EXPECT_FALSE(OwnLines().empty());
    EXPECT_LT(OwnLines().size(), 40u);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(PointFileStop, ARefusedPointStopsTheImportWithItsMessage) {
    OpenProjectedDatabase();
    // Past the far pole: the projected database refuses it.
    const std::string path = WriteFile("points.csv",
                                       "J1,0,19950000,0,1,2\nJ2,100,19950000,0,1,1\nFAR,0,20100000,0,1,1\n"
                                       "AFTER,200,19950000,0,1,1\n");
    surveyImportState().lineReferences = true;
    const auto before = SwapFiles();
    EXPECT_FALSE(AddPointFile(surveyExchangeLayout(), path.c_str(), 4));
    EXPECT_EQ(SwapFiles(), before);
    std::vector<std::string> names;
    for (const auto& [name, rec] : StoredPoints())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"J1", "J2"}));
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kImportAddError);
    // The record numbers they held are not taken for points.
    EXPECT_TRUE(OwnLines().empty());
    EXPECT_TRUE(LinesCrossReferenced());
}

class PointScanBand : public LayoutPointFile {
protected:
    // n points on the LO in the south, the one at position outside (at
    // 300 km, about 3 degrees of longitude off at 30 degrees south).
    std::string Points(int n, int outside) const {
        std::ostringstream text;
        for (int i = 1; i <= n; ++i)
            text << "P" << i << "," << (i == outside ? 300000 : 100000) << "," << 3320000 + i << "\n";
        return WriteFile("band.csv", text.str());
    }
};

TEST_F(PointScanBand, EveryHundredthPointIsCheckedAgainstTheLoBand) {
    OpenProjectedDatabase();
    PointScan scan;
    // 1 km is well within 2 degrees; the first and the 101st point are checked.
    for (const auto& [outside, scanned] :
         {std::pair{0, true}, {1, false}, {2, true}, {100, true}, {101, false}}) {
        SCOPED_TRACE(outside);
        uiClearAnswers();
        EXPECT_EQ(ScanPointLimits(surveyExchangeLayout(), Points(150, outside).c_str(), scan), scanned);
        EXPECT_EQ(Messages(),
                  scanned ? std::vector<std::string>{} : std::vector<std::string>{kOutsideLoBand});
    }
}

TEST_F(PointScanBand, ALocalProjectHasNoBand) {
    PointScan scan;
    EXPECT_TRUE(ScanPointLimits(surveyExchangeLayout(), Points(3, 1).c_str(), scan));
    EXPECT_EQ(scan.count, 3);
}

TEST_F(PointScanBand, EscapeEndsTheScanWithoutAsking) {
    Cad().SetAbortFlag(true);
    PointScan scan;
    EXPECT_FALSE(ScanPointLimits(surveyExchangeLayout(), Points(3, 0).c_str(), scan));
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
