// The browser's "Auto Replace" from its tool bar: AREA, PERIM and LENGTH of
// the selected objects as shapely measures the same points, the text angle of
// their longest side, reference points moved to centroids, as sqlite3 reads
// them back; the refusals, a refused record and Escape half-way.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "auto_update_fields_dlg.h"
#include "cad/base/cad_library.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"
#include "progress_frame.h"
#include "recompute_fixture.h"
#include "theme_grid_auto_replace_measures.h"

namespace {

using A = CAutoUpdateFieldsDlg;

// Builds the script a queued dialog answer carries: one "check <id>;" for each box in the order
// given, so two boxes give "check X;check Y;". An empty list gives an empty script, which leaves
// the dialog's boxes as they are.
std::string Checks(std::initializer_list<int> boxes) {
    std::string script;
    for (int box : boxes)
        script += "check " + std::to_string(box) + ";";
    return script;
}

// The text of a value sqlite3 printed, as a number.
double Number(const std::string& text) {
    // An unwritten column becomes NAN rather than 0. NAN fails every EXPECT_NEAR and EXPECT_GT, so
    // a value the command did not write cannot pass as a small number. Any other text that is no
    // number makes std::stod throw, which fails the test.
    return text == "NULL" ? NAN : std::stod(text);
}

// Each test makes its themes, selects objects, opens the browser and calls Run, then reads the
// tables back through sqlite3 and not through the theme that wrote them.
class AutoReplace : public RecomputeTest {
protected:
    // The answer must be queued before the command is sent: SendMessage returns only when the
    // handler is done, and the handler shows the modal dialog. Clearing first means that
    // Messages() afterwards holds this run's messages alone.
    void Run(CThemeGridDlg& browser, std::initializer_list<int> boxes) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, Checks(boxes));
        Command(browser, CThemeGridDlg::kAutoReplace);
    }
};

// Vertices in map coordinates, spread over the fixture's area.
const std::vector<tRecomputeShape> kRegions = {
    {1, {-140, -100, -120, -100, -120, -80, -140, -80}},               // square, counterclockwise
    {2, {-100, -100, -100, -80, -80, -80, -80, -100}},                 // square, clockwise
    {3, {-60, -100, -35.5, -97.25, -52, -71}},                         // triangle, counterclockwise
    {4, {-20, -100, -7, -70.5, 10.25, -99}},                           // triangle, clockwise
    {5, {30, -100, 61.5, -96, 68.25, -77, 52, -60.5, 28, -73}},        // pentagon
    // A ring and its hole in one run, the hole running the other way.
    {6, {-140, 0, -80, 0, -80, 50, -140, 50, -140, 0, -130, 10, -130, 30, -100, 30, -100, 10, -130, 10}},
    {7, {0, 0, 40, 0, 40, 40}},                                        // not selected
};

TEST_F(AutoReplace, AreaAndPerimeterOfTheSelectedRegionsAreShapelysOnTheSamePoints) {
    CTheme& plots = Plots(kRegions);
    // Region 7 stays unselected, so its row shows whether the command keeps to the selection.
    for (int id = 1; id <= 6; ++id)
        Select(plots, id);
    CThemeGridDlg& browser = Browse("Plots");
    Run(browser, {A::kArea, A::kPerimeter});
    EXPECT_TRUE(Messages().empty());
    std::vector<std::vector<double>> points;
    for (const tShape& shape : kRegions)
        points.push_back(MapPoints(shape));
    // Region 6 goes to shapely as one ring. The seam between the outer ring and the hole is then
    // walked twice, and the perimeter expected is 220 + 100 + 2 * 14.142, about 348.284.
    const auto answers = Shapely(points, true);
    ASSERT_EQ(answers.size(), kRegions.size());
    const auto rows = Rows("SELECT GG_ID, AREA, PERIM, TX_ANGLE FROM Plots_Atr;");
    // The bound leaves out the last region, the unselected one, which is checked after the loop.
    for (std::size_t i = 0; i + 1 < kRegions.size(); ++i) {
        SCOPED_TRACE(kRegions[i].id);
        const std::vector<std::string>& row = rows.at(kRegions[i].id);
        // Written with three decimals.
        EXPECT_NEAR(Number(row[0]), answers[i].first, 0.0005 + 1e-9);
        // Rounding to thousandths moves a value by at most 0.0005; the 1e-9 leaves room for
        // floating point error in the comparison.
        EXPECT_NEAR(Number(row[1]), answers[i].second, 0.0005 + 1e-9);
        // The smallest region, triangle 3, measures 344.25. A signed area would come out negative
        // for the clockwise regions 2 and 4 and fail here.
        EXPECT_GT(Number(row[0]), 100);
        for (const std::string& value : {row[0], row[1]})
            EXPECT_NEAR(Number(value) * 1000, std::round(Number(value) * 1000), 1e-6) << value;
        // The angle's box was not checked, so its column must stay untouched although the theme
        // has one.
        EXPECT_EQ(row[2], "NULL");
    }
    EXPECT_EQ(rows.at(7), (std::vector<std::string>{"NULL", "NULL", "NULL"}));
    // The hole is taken out of the ring.
    EXPECT_NEAR(answers[5].first, 60 * 50 - 30 * 20, 1e-6);
}

TEST_F(AutoReplace, LengthAndTextAngleOfLinesFromTheirLongestSide) {
    // A short side, then the long one in the direction given.
    const struct {
        // The step from the line's second vertex to its third. It is far longer than the first
        // side (3, 2), so it alone decides the angle.
        double dx, dy;
        // Tenths of a degree, cut and not rounded. For (-30, 31) the direction is 134.06 degrees;
        // past 90 it is turned by 180 to 314.06, which gives 3140. For (30, -29) the direction
        // -44.03 becomes 315.97, which gives 3159.
        int angle;
    } sides[] = {
        {-30, 31, 3140},  // 134.06 degrees, turned half round
        {30, -29, 3159},  // -44.03
        {0.5, 40, 892},   // 89.28
        {0.5, -40, 2707}, // -89.28
        {-40, 0.3, 3595}, // 179.57
        {-40, -0.3, 4},   // -179.57
        {25, 10, 218},    // 21.80
    };
    std::vector<tShape> lines;
    for (const auto& side : sides) {
        // The lines start 35 units apart. Ids count from 1 in the order of sides, which lets the
        // checks below pair lines[i], answers[i] and sides[i] by index.
        const double x = -120 + 35.0 * static_cast<double>(lines.size()), y = -10;
        lines.push_back({static_cast<int>(lines.size()) + 1, {x, y, x + 3, y + 2, x + 3 + side.dx, y + 2 + side.dy}});
    }
    CTheme& lanes = Lanes(lines);
    SelectAll(lanes, lines);
    CThemeGridDlg& browser = Browse("Lanes");
    Run(browser, {A::kLength, A::kAngle});
    EXPECT_TRUE(Messages().empty());
    std::vector<std::vector<double>> points;
    for (const tShape& line : lines)
        points.push_back(MapPoints(line));
    // For lines the first number of each answer is a constant 0.0 and the length is the second.
    const auto answers = Shapely(points, false);
    ASSERT_EQ(answers.size(), lines.size());
    const auto rows = Rows("SELECT GG_ID, LENGTH, TX_ANGLE FROM Lanes_Atr;");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Number(rows.at(lines[i].id)[0]), answers[i].second, 0.0005 + 1e-9);
        EXPECT_EQ(rows.at(lines[i].id)[1], std::to_string(sides[i].angle));
    }
}

TEST_F(AutoReplace, OfLongestSidesOfEqualLengthTheFirstSetsTheAngle) {
    // Two sides of one length in longitude and latitude exactly, the first
    // running north-east, the second north-west; the third is shorter.
    double lon = 0, lat = 0;
    mapGetDatabase()->MapToLonLat(0, 0, lon, lat);
    // 4096 is a power of two, so the rounded position and its sums with d are exact in a double.
    // The steps (d, d) and (-d, d) then have exactly equal lengths; without the rounding the last
    // bits could make either one the longer.
    lon = std::round(lon * 4096) / 4096;
    lat = std::round(lat * 4096) / 4096;
    const double d = 1.0 / 4096;
    const std::vector<tShape> squares = {
        {1, {lon, lat, lon + d, lat + d, lon, lat + 2 * d, lon, lat + d}, true},
    };
    CTheme& plots = Plots(squares);
    SelectAll(plots, squares);
    CThemeGridDlg& browser = Browse("Plots");
    Run(browser, {A::kAngle});
    const std::vector<double> xy = MapPoints(squares[0]);
    // The tie is made in longitude and latitude, but the angle expected is taken between the map
    // points of the first side.
    const int first = mapSideTextAngle(xy[0], xy[1], xy[2], xy[3]);
    // If both sides gave one angle, the check below could not tell which of them was used.
    ASSERT_NE(first, mapSideTextAngle(xy[2], xy[3], xy[4], xy[5]));
    EXPECT_EQ(Rows("SELECT GG_ID, TX_ANGLE FROM Plots_Atr;").at(1)[0], std::to_string(first));
}

TEST_F(AutoReplace, ReferencePointsMoveToTheCentroidOfEachKind) {
    const std::vector<tShape> regions = {{1, {-100, -50, -40, -50, -40, 10, -100, 10}},
                                         {2, {0, 0, 30.5, 4, 12, 50.25}}};
    // Lane 1's sides measure about 10.2, 53.1 and 5.1, so its reference point belongs between
    // vertices 2 and 3.
    const std::vector<tShape> lines = {
        {1, {-50, 60, -40, 62, 10, 80, 15, 79}},  // the second side the longest
        {2, {60, 60}},                             // one vertex: the side from the reference point
        {3, {-20, 30}},
    };
    CTheme& plots = Plots(regions);
    CTheme& lanes = Lanes(lines);
    SelectAll(plots, regions);
    SelectAll(lanes, lines);
    // Lane 3: a reference point and no vertex, as a cancelled entry leaves it.
    Sqlite("DELETE FROM Lanes_Crd WHERE ID = 3 AND SEQUENCE = 1;");
    // Lane 2's and the wells' reference points off their vertices.
    Sqlite("UPDATE Lanes_Crd SET LONGITUDE = LONGITUDE + 0.0001, LATITUDE = LATITUDE - 0.0002 WHERE ID = 2 AND "
           "SEQUENCE = 0; UPDATE Wells_Crd SET LONGITUDE = LONGITUDE - 0.0003 WHERE SEQUENCE = 0;");
    for (int id = 1; id <= 3; ++id)
        Select(*m_wells, id);
    // Reads one coordinate row as (longitude, latitude). Sequence 0 is the reference point and the
    // vertices count from 1. Rows takes the ID off as the key, which leaves the longitude at index
    // 0; a missing row makes at() throw.
    const auto row = [this](const std::string& table, int id, int sequence) {
        const std::vector<std::string> values = Rows("SELECT ID, LONGITUDE, LATITUDE FROM " + table + " WHERE ID = " +
                                                     std::to_string(id) + " AND SEQUENCE = " +
                                                     std::to_string(sequence) + ";")
                                                    .at(id);
        return std::make_pair(std::stod(values[0]), std::stod(values[1]));
    };
    // Read after the shift above and before the command overwrites the reference points. Lane 2's
    // was moved by (0.0001, -0.0002) from its vertex, so the middle expected lies (0.00005,
    // -0.0001) from that vertex; a command that ignored the reference point would miss it by far
    // more than 1e-12.
    const auto lane2Reference = row("Lanes_Crd", 2, 0), lane3Reference = row("Lanes_Crd", 3, 0);
    for (const char* theme : {"Plots", "Lanes", "Wells"}) {
        SCOPED_TRACE(theme);
        Run(Browse(theme), {A::kCentroid});
        EXPECT_TRUE(Messages().empty());
        // Closes the browser so that the next turn opens one for its own theme.
        mapCloseThemeGridDlg();
    }
    // Regions: shapely's centroid of the ring in longitude and latitude.
    for (const tShape& region : regions) {
        SCOPED_TRACE(region.id);
        std::ostringstream script;
        script.precision(17);
        script << "from shapely.geometry import Polygon\nc = Polygon([";
        // Starts at 1 to leave out the reference point, which is no corner of the ring. Region 1
        // has 8 numbers and so the rows 1 to 4.
        for (std::size_t s = 1; s <= region.xy.size() / 2; ++s) {
            const auto [x, y] = row("Plots_Crd", region.id, static_cast<int>(s));
            script << "(" << x << "," << y << "),";
        }
        script << "]).centroid\nprint(repr(c.x), repr(c.y))\n";
        std::istringstream out(CommandOutput("/usr/bin/python3 -c '" + script.str() + "'"));
        double cx = 0, cy = 0;
        // Stops here when the script printed no two numbers; otherwise the zeros would be taken
        // for a centroid.
        ASSERT_TRUE(out >> cx >> cy);
        const auto [rx, ry] = row("Plots_Crd", region.id, 0);
        EXPECT_NEAR(rx, cx, 1e-9);
        EXPECT_NEAR(ry, cy, 1e-9);
    }
    // Lines: the middle of the longest side; with one vertex, of the side from the reference point.
    const auto middle = [](std::pair<double, double> a, std::pair<double, double> b) {
        return std::make_pair((a.first + b.first) / 2, (a.second + b.second) / 2);
    };
    const auto lane1 = row("Lanes_Crd", 1, 0), expected1 = middle(row("Lanes_Crd", 1, 2), row("Lanes_Crd", 1, 3));
    EXPECT_NEAR(lane1.first, expected1.first, 1e-12);
    EXPECT_NEAR(lane1.second, expected1.second, 1e-12);
    const auto lane2 = row("Lanes_Crd", 2, 0), expected2 = middle(lane2Reference, row("Lanes_Crd", 2, 1));
    EXPECT_NEAR(lane2.first, expected2.first, 1e-12);
    EXPECT_NEAR(lane2.second, expected2.second, 1e-12);
    // With no vertex there is no side to take a middle of, so the reference point must keep its
    // exact value.
    EXPECT_EQ(row("Lanes_Crd", 3, 0), lane3Reference);
    // Points: the first vertex.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(row("Wells_Crd", id, 0), row("Wells_Crd", id, 1)) << id;
    // The command's own walk left a cache of the old rows; the next walk reads the new ones.
    CadRect extents = plots.Extents;
    std::unique_ptr<CCoordIterator> walk(plots.StartLatLonPolygonGet(&extents));
    int count = 0, id = 0, walked = 0;
    // Each step fills in id, and the first pair of the polygon held is compared with the stored
    // reference point. The comparison is exact, since a walk over stale rows would return the old
    // position.
    while (plots.GetNextLatLonPolygon(walk.get(), count, id) > 0) {
        const auto [lon, lat] = row("Plots_Crd", id, 0);
        EXPECT_EQ(plots.GetpPolyHold()[0], lon) << id;
        EXPECT_EQ(plots.GetpPolyHold()[1], lat) << id;
        ++walked;
    }
    // Without this count a walk that returned nothing would pass, as the loop would compare
    // nothing.
    EXPECT_EQ(walked, 2);
}

TEST_F(AutoReplace, TheDialogOffersWhatTheThemesKindAndFieldsAllow) {
    const std::vector<tShape> one = {{1, {0, 0, 10, 0, 10, 10}}};
    Plots(one);
    Lanes(one);
    CThemeGridDlg& browser = Browse("Plots");
    const struct {
        const char* theme;
        bool area, length, perimeter, centroid, angle;
    } cases[] = {
        {"Plots", true, false, true, true, true},
        {"Lanes", false, true, false, true, true},
        {"Wells", false, false, false, true, false},
        {"Parcels", false, false, false, true, false},  // a region without the fields
    };
    // All five boxes are checked for every theme, so a flag that comes back false is one the
    // dialog did not let be set. Plots shows that LENGTH is not offered to regions, and Parcels
    // that a region without AREA, PERIM and TX_ANGLE keeps only the centroid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        A dialog(&browser);
        dialog.SetTheme(c.theme);
        uiClearAnswers();
        uiQueueAnswer(IDOK, Checks({A::kArea, A::kLength, A::kPerimeter, A::kCentroid, A::kAngle}));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.Area(), c.area);
        EXPECT_EQ(dialog.Length(), c.length);
        EXPECT_EQ(dialog.Perimeter(), c.perimeter);
        EXPECT_EQ(dialog.Centroid(), c.centroid);
        EXPECT_EQ(dialog.Angle(), c.angle);
        EXPECT_STREQ(dialog.HelpPage(), "AutoUpdate_Fields_Dialog.htm");
    }
}

TEST_F(AutoReplace, RefusalsChangeNothing) {
    Plots(kRegions);
    Select(*mapGetDatabase()->GetThemeByName("Plots"), 1);
    // Holds the attribute rows before the first attempt; they are compared once, after the
    // coordinate table is dropped, which covers the three attempts up to there.
    const std::string before = Sqlite("SELECT * FROM Plots_Atr;");
    CThemeGridDlg& browser = Browse("Plots");
    // Nothing checked.
    Run(browser, {});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nothing to do"});
    // MB_ICONERROR is the bit 0x10, which the warning icon 0x30 also contains, so this rules out
    // both and lets an information icon (0x40) or none pass.
    EXPECT_EQ(uiModalRecords().back().type & MB_ICONERROR, 0u);
    // Cancelled.
    uiClearAnswers();
    // Queued by hand because Run answers with IDOK. The checked box shows that Cancel wins over
    // what was ticked.
    uiQueueAnswer(IDCANCEL, Checks({A::kArea}));
    Command(browser, CThemeGridDlg::kAutoReplace);
    EXPECT_TRUE(Messages().empty());
    // The coordinate table gone.
    ASSERT_EQ(mapGetDatabase()->ExecSQL("DROP TABLE Plots_Crd"), 1);
    Run(browser, {A::kArea, A::kCentroid});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Autoreplace: Unable to open table Plots_Crd for theme Plots"});
    EXPECT_EQ(Sqlite("SELECT * FROM Plots_Atr;"), before);
    // A theme over a view.
    mapCloseThemeGridDlg();
    Run(Browse(kView), {A::kArea});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot edit non-table themes"});
}

TEST_F(AutoReplace, ARefusedRecordKeepsItsValuesAndTheOthersAreWritten) {
    CTheme& plots = Plots(kRegions);
    SelectAll(plots, kRegions);
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
    // open, so the records written before it survive and the run can go on.
    Sqlite("CREATE TRIGGER locked BEFORE UPDATE ON Plots_Atr WHEN NEW.GG_ID = 3 "
           "BEGIN SELECT RAISE(ABORT, 'plot 3 is locked'); END;");
    Run(Browse("Plots"), {A::kArea, A::kAngle});
    const std::vector<std::string> messages = Messages();
    // One refused record gives one message, not one for each of its two fields.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plot 3 is locked"), std::string::npos) << messages[0];
    const auto rows = Rows("SELECT GG_ID, AREA, TX_ANGLE FROM Plots_Atr;");
    for (const tShape& shape : kRegions) {
        SCOPED_TRACE(shape.id);
        const bool refused = shape.id == 3;
        // True both for record 3 with NULL and for any other with a value. The two columns must
        // agree, so a record is written whole or not at all.
        EXPECT_EQ(rows.at(shape.id)[0] == "NULL", refused);
        EXPECT_EQ(rows.at(shape.id)[1] == "NULL", refused);
    }
}

// A trigger's RAISE(ROLLBACK) ends the transaction the run writes in,
// taking the objects written before the refused one with it.
TEST_F(AutoReplace, ARefusalThatEndsTheTransactionKeepsTheOtherObjectsWritten) {
    CTheme& plots = Plots(kRegions);
    SelectAll(plots, kRegions);
    Sqlite("CREATE TRIGGER locked BEFORE UPDATE ON Plots_Atr WHEN NEW.GG_ID = 3 "
           "BEGIN SELECT RAISE(ROLLBACK, 'plot 3 is locked'); END;");
    // The trigger guards Plots_Atr only, so the write to object 3's reference point in Plots_Crd
    // is not refused; this text is what that point is compared with at the end.
    const std::string before = Sqlite("SELECT * FROM Plots_Crd WHERE SEQUENCE = 0 AND ID = 3;");
    Run(Browse("Plots"), {A::kArea, A::kCentroid});
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plot 3 is locked"), std::string::npos) << messages[0];
    const auto rows = Rows("SELECT GG_ID, AREA FROM Plots_Atr;");
    // Objects whose writes were undone by the rollback must have their values again by now, or
    // their AREA would read NULL here.
    for (const tShape& shape : kRegions)
        EXPECT_EQ(rows.at(shape.id)[0] == "NULL", shape.id == 3) << shape.id;
    // The refused object's own reference point was written before its record.
    EXPECT_NE(Sqlite("SELECT * FROM Plots_Crd WHERE SEQUENCE = 0 AND ID = 3;"), before);
}

// Projected metres far from the origin, both sides of the equator.
TEST_F(AutoReplace, MeasuresFarFromTheOriginAreShapelys) {
    // Ten shapes: the first five regions at each of the two northings. The ring with its hole and
    // the last triangle are left out.
    std::vector<tShape> far;
    for (double northing : {3500000.0, -3500000.0})
        for (std::size_t s = 0; s + 2 < kRegions.size(); ++s) {
            // The id is one more than the shape's index in far, which keeps ids unique across both
            // northings. The corner (-140, -100) becomes (41042.767, 3499907) in the first group.
            tShape shape{static_cast<int>(far.size()) + 1, {}};
            for (std::size_t i = 0; i + 1 < kRegions[s].xy.size(); i += 2)
                shape.xy.insert(shape.xy.end(),
                                {kRegions[s].xy[i] * 1.37 + 41234.567, kRegions[s].xy[i + 1] * 0.93 + northing});
            far.push_back(shape);
        }
    CTheme& plots = Plots(far);
    SelectAll(plots, far);
    Run(Browse("Plots"), {A::kArea, A::kPerimeter});
    EXPECT_TRUE(Messages().empty());
    std::vector<std::vector<double>> points;
    for (const tShape& shape : far)
        points.push_back(MapPoints(shape));
    // At this distance the product of two coordinates is near 1.4e11, while region 1 covers about
    // 510. An area summed from such products loses digits that the tolerance of 0.0005 below would
    // show.
    const auto answers = Shapely(points, true);
    ASSERT_EQ(answers.size(), far.size());
    const auto rows = Rows("SELECT GG_ID, AREA, PERIM FROM Plots_Atr;");
    for (std::size_t i = 0; i < far.size(); ++i) {
        SCOPED_TRACE(far[i].id);
        EXPECT_NEAR(Number(rows.at(far[i].id)[0]), answers[i].first, 0.0005 + 1e-9);
        EXPECT_NEAR(Number(rows.at(far[i].id)[1]), answers[i].second, 0.0005 + 1e-9);
    }
}

TEST_F(AutoReplace, EscapeStopsTheWalkAndWhatWasWrittenStays) {
    CTheme& plots = Plots(kRegions);
    SelectAll(plots, kRegions);
    CThemeGridDlg& browser = Browse("Plots");
    ProgressFrame frame;
    // Raises the abort flag from inside the run, since the test itself is held in SendMessage
    // until the command returns.
    frame.atFirstPosition = [this] {
        // The walk looks for Escape at most every 200 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        Window().SetAbortFlag(true);
    };
    // The frame is a local, so the library's own pointer is kept and put back right after the run;
    // left in place, it would dangle once the test ends.
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    Run(browser, {A::kArea, A::kCentroid});
    cadLibrary().frame = host;
    // The flag is not the run's own, so it is lowered here to keep later walks from stopping at
    // once.
    Window().SetAbortFlag(false);
    // The title counts all 7 selected objects, though the run ends early, and "(off)" shows that
    // the progress display is closed on this way out too.
    EXPECT_EQ(frame.titles, (std::vector<std::string>{"Updating 7 records in theme Plots", "(off)"}));
    const auto rows = Rows("SELECT GG_ID, AREA FROM Plots_Atr;");
    int written = 0;
    for (const auto& [id, row] : rows)
        written += row[0] != "NULL";
    // One object was finished before the flag was seen. A count of 0 would mean that stopping
    // undid it, and 7 that Escape was ignored.
    EXPECT_EQ(written, 1);
}

TEST_F(AutoReplace, TheCommandShowsEnabledInTheToolBar) {
    AFX_CMDHANDLERINFO info{};
    CThemeGridDlg& browser = Browse("Parcels");
    // Given a handler info, OnCmdMsg as in MFC only looks the handler up and fills in its target;
    // the command does not run, so no dialog needs an answer. MFC enables a button whose command
    // has a handler and no update handler that says otherwise.
    EXPECT_TRUE(browser.OnCmdMsg(CThemeGridDlg::kAutoReplace, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.target, &browser);
    EXPECT_TRUE(browser.OnCmdMsg(CThemeGridDlg::kReplaceFields, CN_COMMAND, nullptr, &info));
}

}  // namespace
