// Whole themes of a project database drawn through the index walk: the
// objects whose cells meet the view and no others, cut to a rectangle when
// asked (the pieces set beside shapely's), regions with parts drawn with
// their main object (holes, or joined by exclusive-or, against shapely), a
// damaged chain of parts cut, Escape, one object drawn again highlighted, and
// a polygon of longitudes and latitudes painted.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "command_output.h"
#include "ring_area.h"
#include "theme_walk_fixture.h"

namespace {

class ThemeWalk : public ThemeWalkTest {};

std::vector<double> Square(double x, double y, double size) {
    return {x, y, x + size, y, x + size, y + size, x, y + size};
}

std::string Wkt(const std::vector<double>& ring) {
    std::ostringstream s;
    s.precision(17);
    s << "Polygon([";
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2)
        s << (i ? "," : "") << "(" << ring[i] << "," << ring[i + 1] << ")";
    s << "])";
    return s.str();
}

// What shapely prints for an expression over polygons (shapely.geometry's names).
double Shapely(const std::string& expression) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("theme_walk_" + std::to_string(::getpid()) + ".py");
    std::ofstream(file) << "from shapely.geometry import Polygon, box\nprint(repr(" << expression << "))\n";
    const std::string out = CommandOutput("/usr/bin/python3 " + file.string());
    std::filesystem::remove(file);
    return std::stod(out);
}

std::set<long> Ids(const std::vector<tDrawnPrim>& drawn) {
    std::set<long> ids;
    for (const tDrawnPrim& p : drawn)
        ids.insert(p.id);
    return ids;
}

// The area of the fills without outline that large and multi-part regions are stored as.
double FilledArea(const std::vector<tDrawnPrim>& drawn, long id) {
    double area = 0;
    for (const tDrawnPrim& p : drawn)
        if (p.id == id && p.fill != 0 && p.pen == -1)
            area += RingArea(p.xy);
    return area;
}

TEST_F(ThemeWalk, ARegionThemeDrawsTheObjectsMeetingTheViewCutWhenAsked) {
    // The view: 400 by 300 about the origin. Object 2 crosses its right edge,
    // object 3 lies far beyond it.
    const std::vector<double> inside = Square(-50, -40, 30), across = {170, -20, 260, -10, 240, 30, 180, 25},
                              beyond = Square(5000, 5000, 30);
    OpenProject(ThemeTables("Parcels") + Object("Parcels", 1, -35, -25, inside) +
                Object("Parcels", 2, 200, 0, across) + Object("Parcels", 3, 5015, 5015, beyond));
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    Index(theme, {-60, -50, 5040, 5040});

    int layer = Layer();
    EXPECT_EQ(0, theme.Draw(layer, 0, nullptr));
    std::vector<tDrawnPrim> drawn = Drawn();
    EXPECT_EQ((std::set<long>{1, 2}), Ids(drawn));
    for (const tDrawnPrim& p : drawn)
        EXPECT_NEAR(RingArea(p.id == 1 ? inside : across), RingArea(p.xy), 1e-6);

    // Cut to the view: object 2 keeps shapely's share of it.
    layer = Fresh();
    CadRect view{-200, -150, 200, 150};
    EXPECT_EQ(0, theme.Draw(layer, 1, &view));
    drawn = Drawn();
    EXPECT_EQ((std::set<long>{1, 2}), Ids(drawn));
    const double expected = Shapely(Wkt(across) + ".intersection(box(-200, -150, 200, 150)).area");
    for (const tDrawnPrim& p : drawn) {
        if (p.id == 2) {
            EXPECT_NEAR(expected, RingArea(p.xy), 1e-9 * expected);
        }
    }
}

TEST_F(ThemeWalk, PartsAreDrawnWithTheirMainObjectAsHolesOrByExclusiveOr) {
    // Object 12 and its chain of parts: 13 a hole inside it, 14 (after 13)
    // crossing its edge.
    const std::vector<double> main = Square(-80, -60, 120), hole = Square(-60, -40, 30),
                              crossing = {20, 10, 90, 0, 95, 40, 25, 35};
    OpenProject(ThemeTables("Lots") + Object("Lots", 12, -20, 0, main) +
                Object("Lots", 13, -45, -25, hole, 12) + Object("Lots", 14, 50, 20, crossing, 13));
    CRegionTheme theme("Lots", "Lots_Crd", "Lots_Atr");
    FixedLook(theme);
    Index(theme, {-80, -60, 95, 60});
    ASSERT_GE(theme.PrevPartField, 0);
    const double expected = Shapely(Wkt(main) + ".symmetric_difference(" + Wkt(hole) +
                                    ").symmetric_difference(" + Wkt(crossing) + ").area");
    // The outlines: the rings as they are, or the contours of the joined area.
    const std::string joined = "(" + Wkt(main) + ".symmetric_difference(" + Wkt(hole) +
                               ").symmetric_difference(" + Wkt(crossing) + "))";
    const int outlines[] = {3, static_cast<int>(Shapely("sum(1 + len(p.interiors) for p in getattr(" +
                                                        joined + ", 'geoms', [" + joined + "]))"))};
    for (int slow = 0; slow < 2; ++slow) {
        SCOPED_TRACE(slow);
        mapState().display.slowPolys = slow;
        const int layer = Fresh();
        EXPECT_EQ(0, theme.Draw(layer, 0, nullptr));
        const std::vector<tDrawnPrim> drawn = Drawn();
        EXPECT_EQ((std::set<long>{12}), Ids(drawn));
        EXPECT_NEAR(expected, FilledArea(drawn, 12), 1e-9 * expected);
        int rings = 0;
        for (const tDrawnPrim& p : drawn)
            rings += p.fill == 0 && p.xy.size() > 4 ? 1 : 0;
        EXPECT_EQ(outlines[slow], rings);
    }
}

// A U cut into its two arms by the view, a hole (its part) in the right arm:
// the left arm is filled without the hole, which lies outside it.
TEST_F(ThemeWalk, AHoleInOnePieceOfACutRegionStaysEmpty) {
    const std::vector<double> u = {-50, -40, 50, -40, 50, 40, 30, 40, 30, -20, -30, -20, -30, 40, -50, 40},
                              hole = Square(35, 0, 10);
    OpenProject(ThemeTables("Lots") + Object("Lots", 12, 40, -30, u) + Object("Lots", 13, 40, 5, hole, 12));
    CRegionTheme theme("Lots", "Lots_Crd", "Lots_Atr");
    FixedLook(theme);
    Index(theme, {-50, -40, 50, 40});
    ASSERT_GE(theme.PrevPartField, 0);
    const double expected =
        Shapely(Wkt(u) + ".difference(" + Wkt(hole) + ").intersection(box(-60, -10, 60, 60)).area");
    const int layer = Fresh();
    CadRect view{-60, -10, 60, 60};
    EXPECT_EQ(0, theme.Draw(layer, 1, &view));
    EXPECT_NEAR(expected, FilledArea(Drawn(), 12), 1e-9 * expected);
}

TEST_F(ThemeWalk, AChainOfPartsLeadingBackIsCutAndSaid) {
    // Damaged: a second row keyed 21 names 22 as the part before it.
    OpenProject(ThemeTables("Lots") + Object("Lots", 20, 0, 0, Square(-50, -50, 100)) +
                Object("Lots", 21, 0, 0, Square(-20, -20, 10), 20) +
                Object("Lots", 22, 0, 0, Square(0, 0, 10), 21) +
                "INSERT INTO Lots_Atr VALUES (21, 22, 'again');");
    CRegionTheme theme("Lots", "Lots_Crd", "Lots_Atr");
    FixedLook(theme);
    Index(theme, {-50, -50, 50, 50});
    const int layer = Layer();
    EXPECT_EQ(0, theme.Draw(layer, 0, nullptr));
    EXPECT_EQ((std::set<long>{20}), Ids(Drawn()));
    bool said = false;
    for (const ModalRecord& record : uiModalRecords())
        said |= record.text.find("theme Lots") != std::string::npos &&
                record.text.find("20") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(ThemeWalk, EscapeStopsTheWalkAndOneObjectIsDrawnAgainHighlighted) {
    OpenProject(ThemeTables("Parcels") + Object("Parcels", 1, -35, -25, Square(-50, -40, 30)) +
                Object("Parcels", 2, 35, 25, Square(20, 10, 30)));
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    Index(theme, {-50, -40, 50, 40});
    const int layer = Layer();
    // The user's Escape, after the window's own repaints (a repaint starts unbroken).
    Window().UpdateWindow();
    Window().SetAbortFlag(true);
    EXPECT_EQ(-1, theme.Draw(layer, 0, nullptr));
    Window().SetAbortFlag(false);
    EXPECT_TRUE(Drawn().empty());

    // Highlighted on the screen only, in the selection mode, then normal again.
    int result = 0;
    Paint([&] { result = theme.GetOnePolygonAndDraw(2, 1); });
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(Calls("Polygon(").empty());
    EXPECT_EQ(kModeNormal, gDrawMode);
    Paint([&] { result = theme.GetOnePolygonAndDraw(99, 1); });
    EXPECT_EQ(0, result);
}

TEST_F(ThemeWalk, APolygonOfLongitudesAndLatitudesIsPaintedFilledInYellow) {
    OpenProject(ThemeTables("Parcels"));
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    // Five slots: the polygon takes the first four.
    const std::vector<double> map = {-60, -40, 50, -30, 40, 60, -50, 45, 90, 90};
    std::vector<double> lonLat;
    for (std::size_t i = 0; i < map.size(); i += 2) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(map[i], map[i + 1], lon, lat);
        lonLat.insert(lonLat.end(), {lon, lat});
    }
    Paint([&] {
        Buffer(lonLat);
        theme.PlotLatLonPoly(5);
    });
    EXPECT_EQ(RGB(255, 255, 0), Pixel(0, 10));
    EXPECT_NE(RGB(255, 255, 0), Pixel(80, 80));  // the fifth slot is left out
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
