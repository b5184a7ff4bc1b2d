// The import frame on real files and the project's point database: the
// scanned square, the rescale that makes room for it (against grids worked
// out here from the database's layout rule), the order of the steps and
// where a command ends, and Escape answered either way in either pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "import_frame_fixture.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"

namespace {

// The limits are given as minY, minX, maxY, maxX. Each centre coordinate is the middle of its
// axis, floored, and the size is the larger width, floored, with a least value. The third case has
// y from -10.5 to -3 with middle -6.75, which gives -7, and x from -20.25 to 7.5 with middle
// -6.375, also -7; the widths are 7.5 and 27.75, so the size is 27.
TEST(ImportSquare, TheLimitsSquareIsFlooredAndRaisedToItsLeastSize) {
    struct Case {
        ImportSiteLimits limits;
        double least;
        double centreY, centreX, size;
    } const cases[] = {
        // One point: no width, raised to 10 (or 500).
        {{5.5, -3.2, 5.5, -3.2}, 10, 5, -4, 10},
        {{5.5, -3.2, 5.5, -3.2}, 500, 5, -4, 500},
        // Negative middles floor downwards; the larger width is x's.
        {{-10.5, -20.25, -3, 7.5}, 10, -7, -7, 27},
        {{100.2, 50, 130.9, 55}, 10, 115, 52, 30},
        // Exactly the least size is raised too (it is not above it).
        {{0, 0, 10, 4}, 10, 5, 2, 10},
        {{0, 0, 10.5, 4}, 10, 5, 2, 10},
        {{0, 0, 11.5, 4}, 10, 5, 2, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits.minY);
        const std::optional<ImportSquare> square = surveySiteLimitsSquare(c.limits, c.least);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(square);
        // Exact comparison is possible because the expected results are whole numbers.
        EXPECT_EQ(square->centreY, c.centreY);
        EXPECT_EQ(square->centreX, c.centreX);
        EXPECT_EQ(square->size, c.size);
    }
    // Limits that were started but not widened give no square. One point is enough to give one,
    // even at -2147483648, the least 32-bit integer, so that coordinate must not be taken for the
    // mark of empty limits.
    ImportSiteLimits none;
    surveyStartSiteLimits(none);
    EXPECT_FALSE(surveySiteLimitsSquare(none, 10));
    surveyWidenSiteLimits(none, -2147483647.0 - 1, 3);
    EXPECT_TRUE(surveySiteLimitsSquare(none, 10));
}

// The step is the total divided by 100 in whole numbers, raised to 1 where that gives 0: 99 gives
// 1, 250 gives 2. A total of 0 must give 1 too, so that the step is not zero.
TEST(ImportProgress, TheBarMovesEveryHundredthAndAtLeastEveryPoint) {
    const long totals[][2] = {{0, 1}, {1, 1}, {99, 1}, {100, 1}, {250, 2}, {1'000'000, 10'000}};
    for (const auto& [total, step] : totals)
        EXPECT_EQ(ImportProgress::Hundredth(total), step) << total;
}

class ImportRescale : public ImportTest {};

TEST_F(ImportRescale, ASquareInsideTheGridLeavesTheDatabaseAlone) {
    const Grid before = DatabaseGrid();
    // With a point stored, this is not the case of an empty database, which the next test covers.
    AddPoint("A", before.centreY, before.centreX);
    // The grid's own square fits within the tolerance of its bounds.
    surveyRescaleForImport({before.centreY, before.centreX, before.side});
    // A quarter of the side off centre on both axes is still well short of the edge, which lies
    // half a side away.
    surveyRescaleForImport({before.centreY - before.side / 4, before.centreX + before.side / 4, 10});
    const Grid after = DatabaseGrid();
    // Compared exactly, not within a tolerance as in the tests that lay a new grid, because here
    // the bounds must not be worked out again at all.
    EXPECT_EQ(after.centreY, before.centreY);
    EXPECT_EQ(after.centreX, before.centreX);
    EXPECT_EQ(after.side, before.side);
}

TEST_F(ImportRescale, AnEmptyDatabaseIsLaidOutOnTheSquareAlone) {
    const Grid before = DatabaseGrid();
    // Several whole sides away on both axes, so the square cannot touch the old grid, and a layout
    // that kept part of that grid would miss the centre expected below.
    const double farY = before.centreY - 5 * before.side, farX = before.centreX + 7 * before.side;
    surveyRescaleForImport({farY, farX, 4000});
    Grid after = DatabaseGrid();
    EXPECT_NEAR(after.centreY, farY, 1e-6);
    EXPECT_NEAR(after.centreX, farX, 1e-6);
    // 4000 * 1.2247 / 25 is 195.952 a block, above the least of 100, so the side is 4898.8.
    EXPECT_NEAR(after.side, LaidSide(4000), 1e-6);
    // A least size applies to the laid square.
    surveyRescaleForImport({-farY, -farX, 10}, 500);
    after = DatabaseGrid();
    EXPECT_NEAR(after.centreY, -farY, 1e-6);
    // 500 * 1.2247 / 25 is 24.494, so the least block of 100 decides and the side is 2500.
    EXPECT_NEAR(after.side, LaidSide(500), 1e-6);
}

TEST_F(ImportRescale, ADatabaseWithPointsTakesInTheSquareWithTheWholeSizeOnEachSide) {
    const Grid before = DatabaseGrid();
    const unsigned a = AddPoint("A", before.centreY + 10, before.centreX - 20, 3);
    const unsigned b = AddPoint("B", before.centreY - 30, before.centreX + 40, 4);
    // A return of 1 means the line was stored; without it the check on the lines at the end would
    // mean nothing.
    ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
    // Worked apart: the grid [minY, maxY] x [minX, maxX] widened by the
    // square's centre plus and minus the whole size, west and north of it.
    const double half = before.side / 2;
    const double minY = before.centreY - half, maxY = before.centreY + half;
    const double minX = before.centreX - half, maxX = before.centreX + half;
    // The square's y range is minY - 4200 to minY - 1800 and its x range maxX - 200 to maxX +
    // 2200. The grid therefore grows by 4200 at its low y edge and by 2200 at its high x edge,
    // while the other two edges stay.
    const double cY = minY - 3000, cX = maxX + 1000, s = 1200;
    const double wMinY = std::min(minY, cY - s), wMaxY = std::max(maxY, cY + s);
    const double wMinX = std::min(minX, cX - s), wMaxX = std::max(maxX, cX + s);
    // The grid is square, so the wider axis decides: the old side plus 4200 here. The layout rule
    // is then applied to this widened span, not to the old side.
    const double side = std::max(wMaxY - wMinY, wMaxX - wMinX);
    surveyRescaleForImport({cY, cX, s});
    const Grid after = DatabaseGrid();
    EXPECT_NEAR(after.centreY, (wMinY + wMaxY) / 2, 1e-6);
    EXPECT_NEAR(after.centreX, (wMinX + wMaxX) / 2, 1e-6);
    EXPECT_NEAR(after.side, LaidSide(side), 1e-6);
    // The points and their line came through.
    const auto points = StoredPoints();
    // Checked first because at() throws for a name that is missing.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("A").z, 3);
    EXPECT_EQ(points.at("B").x, before.centreX + 40);
    // Either end may hold the line's reference after the rescale, so a reference at one of the two
    // points is enough.
    EXPECT_EQ(points.at("A").lines[0] != 0 || points.at("B").lines[0] != 0, true);
}

// The width, 3.4e308, is past the largest double and overflows to infinity. A square is still
// returned, so it is the rescale that has to turn it down, without a message and before it touches
// the grid or the stored point.
TEST_F(ImportRescale, ASquareBeyondTheNumbersLeavesTheDatabaseAsItWas) {
    // Values at both ends of the numbers: the limits' width is no number.
    const Grid before = DatabaseGrid();
    AddPoint("A", before.centreY + 1, before.centreX + 2, 3);
    ImportSiteLimits limits;
    surveyStartSiteLimits(limits);
    surveyWidenSiteLimits(limits, -1.7e308, 5);
    surveyWidenSiteLimits(limits, 1.7e308, 6);
    const std::optional<ImportSquare> square = surveySiteLimitsSquare(limits, 10);
    ASSERT_TRUE(square);
    uiClearAnswers();
    surveyRescaleForImport(*square, 10);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const Grid after = DatabaseGrid();
    EXPECT_EQ(after.centreY, before.centreY);
    EXPECT_EQ(after.side, before.side);
    EXPECT_EQ(StoredPoints().size(), 1u);
}

// A file of "name,y,x,height" lines as a format's two passes read it.
class PointFileImport : public ImportTest {
protected:
    // Reads the path that the file dialog left in the settings, so both passes see the same file.
    // An empty file gives an empty list, and a newline at the end adds no extra line.
    static std::vector<std::string> Lines() {
        std::ifstream in(importCommandSettings().userFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    struct Point {
        std::string name;
        double y = 0, x = 0, z = 0;
    };
    // The name runs to the first comma. Reading a number stops at the next comma, which ignore(1)
    // then steps over: "A,1,2,3" gives name A, y 1, x 2, z 3.
    static Point Read(const std::string& line) {
        Point p;
        std::stringstream fields(line);
        std::string field;
        std::getline(fields, p.name, ',');
        fields >> p.y;
        fields.ignore(1);
        fields >> p.x;
        fields.ignore(1);
        fields >> p.z;
        return p;
    }
    // Widens the limits held in the shared settings without starting them, so they must be started
    // before this is called. A confirmed Escape ends the loop but not the command: the square is
    // made from the points read so far, and the result is m_scanGoesOn whatever the answer was.
    bool Scan(std::optional<ImportSquare>& square) {
        ++m_scans;
        ImportSiteLimits& limits = importCommandSettings().siteLimits;
        for (const std::string& line : Lines()) {
            const Point p = Read(line);
            surveyWidenSiteLimits(limits, p.y, p.x);
            PressEscapeAfter(p.name, m_scanEscapeAfter);
            if (surveyImportCancelled())
                break;
        }
        square = surveySiteLimitsSquare(limits, 10);
        return m_scanGoesOn;
    }
    // Stores the points and joins each one added to the one added before it. A reference of 0
    // stands for no earlier point, so the first draws no line.
    void ImportPass() {
        unsigned previous = 0;
        for (const std::string& line : Lines()) {
            Point p = Read(line);
            SURVCOORD rec{};
            dbfPackStruct(p.name.data(), p.y, p.x, p.z, importCommandSettings().destinationSurface, rec);
            unsigned ref = 0;
            // A point that is not added leaves previous as it was, so the next one added is joined
            // across the gap.
            if (dbfAddCoord(rec, ref) == 1) {
                if (previous != 0)
                    dbfAddLine(previous, ref, 0, 0);
                previous = ref;
            }
            // Comes after the point is stored, so a cancel confirmed here keeps that point.
            PressEscapeAfter(p.name, m_importEscapeAfter);
            if (surveyImportCancelled())
                return;
        }
    }
    // Sets the drawing's abort flag in place of a key press; the call to surveyImportCancelled
    // that follows in both passes picks it up.
    void PressEscapeAfter(const std::string& name, const std::string& after) {
        if (name == after)
            Cad().SetAbortFlag(true);
    }
    // Queues the file dialog's answer at once, so a test must queue its answers to the cancel
    // question after calling this. The steps capture the fixture, so the command must not outlive
    // it.
    SurveyImportCommand Command(const std::string& path) {
        SurveyImportCommand command;
        uiQueueAnswer(IDOK, path);
        command.choose = [this] {
            if (!surveyChooseImportFile("Points to Import...", "Points", "pts"))
                return false;
            // ImportPass packs this surface into its points, and the first import test looks for
            // it there.
            importCommandSettings().destinationSurface = 2;
            return m_dialogsGoOn;
        };
        command.scan = [this](std::optional<ImportSquare>& square) { return Scan(square); };
        command.importStatus = "Importing points";
        command.importPass = [this] { ImportPass(); };
        return command;
    }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        for (const auto& [name, rec] : StoredPoints())
            names.push_back(name);
        return names;
    }

    // What the choose and scan steps return; a false from either makes the command end there.
    bool m_dialogsGoOn = true;
    bool m_scanGoesOn = true;
    int m_scans = 0;
    // The point after which each pass gets its Escape. Left unset, they match none of the names in
    // these files.
    std::string m_scanEscapeAfter, m_importEscapeAfter;
};

TEST_F(PointFileImport, PointsFarAwayAreAddedOntoTheDestinationSurfaceAfterTheDatabaseMadeRoom) {
    const Grid before = DatabaseGrid();
    const double y = before.centreY + 3 * before.side, x = before.centreX - 2 * before.side;
    std::ostringstream text;
    text << "P1," << y << "," << x << ",10\nP2," << y + 300 << "," << x - 100 << ",11\n";
    // A stale name, so that the last check shows the chosen file replaced it.
    importCommandSettings().userFile = "left over";
    surveyRunImport(Command(WriteFile("far.pts", text.str())));
    const Grid after = DatabaseGrid();
    // An empty database: laid on the file's square alone.
    EXPECT_NEAR(after.centreY, y + 150, 1e-6);
    // The file's x values are x and x - 100, so the middle is x - 50. The square's centre is
    // floored, so this and the y check hold while y and x are whole numbers.
    EXPECT_NEAR(after.centreX, x - 50, 1e-6);
    EXPECT_NEAR(after.side, LaidSide(300), 1e-6);
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("P2").y, y + 300);
    // Just the low byte of the surface field is compared with the surface number.
    EXPECT_EQ(points.at("P2").surface & 0xFF, 2);
    EXPECT_NE(points.at("P1").lines[0], 0u);
    EXPECT_EQ(importCommandSettings().userFile, (m_folder / "far.pts").string());
}

// The points imported are in view at the end, as after a zoom to all (the
// site display draws a point's Y across and X up), wherever the paper lies:
// the second file's points fit the database the first laid out, so no
// rescale sets the drawing up on them, and fitting the paper to the view
// left them outside it.
TEST_F(PointFileImport, ThePointsImportedAreInViewAtTheEnd) {
    const Grid before = DatabaseGrid();
    const double y = before.centreY + 3 * before.side, x = before.centreX - 2 * before.side;
    std::ostringstream first, second;
    // Without std::fixed a stream keeps six significant digits, which would round large
    // coordinates.
    first << std::fixed << "P1," << y << "," << x << ",10\nP2," << y + 300 << "," << x - 100 << ",11\n";
    // The first file lays a grid of side 2500 centred on y + 150, x - 50, so it reaches 1250 to
    // either side. This point lies 850 and 950 from that centre, inside it.
    second << std::fixed << "Q1," << y + 1000 << "," << x - 1000 << ",12\n";
    surveyRunImport(Command(WriteFile("first.pts", first.str())));
    const Grid laid = DatabaseGrid();
    surveyRunImport(Command(WriteFile("second.pts", second.str())));
    ASSERT_EQ(StoredPoints().size(), 3u);
    ASSERT_EQ(DatabaseGrid().side, laid.side) << "the second file needed no rescale";
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The corners may come in either order, hence the min and max below.
    Cad().gsGetZoomRect(&x1, &y1, &x2, &y2);
    for (const auto& [across, up] : {std::pair{y, x}, std::pair{y + 300, x - 100}, std::pair{y + 1000, x - 1000}}) {
        SCOPED_TRACE(across);
        EXPECT_LE(std::min(x1, x2), across);
        EXPECT_GE(std::max(x1, x2), across);
        EXPECT_LE(std::min(y1, y2), up);
        EXPECT_GE(std::max(y1, y2), up);
    }
    // Not the whole database either: the view is of the site's size.
    EXPECT_LT(std::fabs(x2 - x1), 10 * 1000);
}

// Each case stops the command one step later than the one before, and the scan count shows whether
// it got as far as the scan.
TEST_F(PointFileImport, WhereTheCommandEndsBeforeItsImportPassNothingChanges) {
    const std::string path = WriteFile("near.pts", "A,1,2,3\n");
    struct Case {
        const char* what;
        bool database, fileChosen, dialogs, scan;
        int scans;
    } const cases[] = {
        {"no database", false, true, true, true, 0},
        {"file dialog cancelled", true, false, true, true, 0},
        {"dialogs cancelled", true, true, false, true, 0},
        {"scan gave up", true, true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the database for the first case; the cases after it need it open and reopen it.
        if (!c.database)
            dbfTerrainInit(0);
        else if (dbfTerrainIsOpen() == 0)
            OpenDatabase();
        uiClearAnswers();
        m_scans = 0;
        m_dialogsGoOn = c.dialogs;
        m_scanGoesOn = c.scan;
        SurveyImportCommand command = Command(path);
        // Command has already queued an OK for the file dialog, so that answer is dropped before
        // the Cancel is queued.
        if (!c.fileChosen) {
            uiClearAnswers();
            uiQueueAnswer(IDCANCEL);
        }
        surveyRunImport(command);
        EXPECT_EQ(m_scans, c.scans);
        // Without a database there are no points to look at, so the check is that no dialog was
        // opened.
        if (c.database)
            EXPECT_TRUE(StoredPoints().empty());
        else
            EXPECT_TRUE(uiModalRecords().empty());
    }
}

TEST_F(PointFileImport, AFileWithoutPointsRunsItsImportPassWithoutARescale) {
    const Grid before = DatabaseGrid();
    bool imported = false;
    SurveyImportCommand command = Command(WriteFile("empty.pts", ""));
    // Replaces the fixture's pass, so the flag shows the step ran although the scan gave no
    // square.
    command.importPass = [&] { imported = true; };
    surveyRunImport(command);
    EXPECT_TRUE(imported);
    EXPECT_EQ(DatabaseGrid().side, before.side);
    EXPECT_EQ(DatabaseGrid().centreY, before.centreY);
}

class PointFileEscape : public PointFileImport {
protected:
    // The points lie within four units of the grid's centre, so no rescale is needed and the tests
    // see just the effect of Escape.
    std::string FourPoints() const {
        const Grid g = DatabaseGrid();
        std::ostringstream text;
        for (int i = 1; i <= 4; ++i)
            text << "Q" << i << "," << g.centreY + i << "," << g.centreX - i << "," << i << "\n";
        return WriteFile("four.pts", text.str());
    }
    // How often the question was asked.
    static long Asked() {
        const std::vector<std::string> texts = Messages();
        return std::count(texts.begin(), texts.end(), "Are you sure you want to cancel this import");
    }
};

// The No must also clear the abort flag; left set, it would bring the question up again after Q3,
// and the count would not be 1.
TEST_F(PointFileEscape, AnsweredNoTheImportGoesOnFromTheNextLine) {
    m_importEscapeAfter = "Q2";
    const SurveyImportCommand command = Command(FourPoints());
    uiQueueAnswer(IDNO);
    surveyRunImport(command);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4"}));
    EXPECT_EQ(Asked(), 1);
}

TEST_F(PointFileEscape, AnsweredYesThePointsAddedSoFarStay) {
    m_importEscapeAfter = "Q2";
    const SurveyImportCommand command = Command(FourPoints());
    uiQueueAnswer(IDYES);
    surveyRunImport(command);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Q1", "Q2"}));
    EXPECT_EQ(Asked(), 1);
}

// The scan stops after Q1 and its Yes leaves the flag set, so the import asks once Q1 is stored.
// The No there clears the flag and Q2 to Q4 follow. The answers are used in the order queued: the
// file, the Yes, the No.
TEST_F(PointFileEscape, AYesInTheScanIsAskedAgainAfterTheImportsFirstLine) {
    // The cancel flag stays set from the scan, which the frame follows with
    // its import pass all the same.
    m_scanEscapeAfter = "Q1";
    const SurveyImportCommand command = Command(FourPoints());
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDNO);
    surveyRunImport(command);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4"}));
    EXPECT_EQ(Asked(), 2);
}

}  // namespace
