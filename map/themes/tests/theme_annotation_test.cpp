// Annotation layers and charts of a real project database in the real CAD
// window: texts added to the theme's own layer, charts as closed polylines.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/legend.h"
#include "theme_draw_parts.h"
#include "theme_walk_fixture.h"

namespace {

// Fixture that drives a theme's annotation against a project database and then reads the result
// back out of the drawing. A test opens the Parcels tables with OpenParcels, takes a marked theme
// from Theme, has it regenerate or generate its texts, and compares what Texts finds. The project
// has to be opened before the theme works, since the theme holds just table names and reads its
// rows from there.
class Annotation : public ThemeWalkTest {
public:
    // Parcels with two annotated fields, reserved text fields and three chart fields.
    void OpenParcels(const std::string& rows) {
        // The order of the attribute columns matters: WantedDraw holds one flag for each of these
        // eight, so flag 1 is OWNER and flag 2 is CODE. The rows come last because their inserts
        // need both tables.
        OpenProject(
            "CREATE TABLE Parcels_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
            "STARTMASK SHORT, ENDMASK SHORT);"
            "CREATE TABLE Parcels_Atr (GG_ID LONG, OWNER TEXT(20), CODE TEXT(10), TX_PEN LONG, TX_ANGLE LONG, "
            "A DOUBLE, B DOUBLE, C DOUBLE);" +
            rows);
    }
    // Takes the statements Object makes for one point, cuts them at the attribute insert and puts
    // its own insert there, so the coordinates stay and the attributes are the test's. The values
    // are SQL text for the seven columns after GG_ID, in table order, with quotes around the
    // texts.
    std::string Parcel(int id, double x, double y, const std::string& values) {
        const std::string rows = Object("Parcels", id, x, y, {x, y});
        return rows.substr(0, rows.find("INSERT INTO Parcels_Atr")) + "INSERT INTO Parcels_Atr VALUES (" + std::to_string(id) + ", " + values + ");";
    }
    // The theme with OWNER and CODE marked; drawing parameters giving one
    // world unit a line of height 10.
    std::unique_ptr<CPointTheme> Theme() {
        auto theme = std::make_unique<CPointTheme>("Parcels", "Parcels_Crd", "Parcels_Atr");
        Index(*theme, {-50, -50, 50, 50});
        // The marks and their count are separate state: set by hand as here, AnnotationCount must
        // equal the number of flags that are 1.
        theme->WantedDraw = {0, 1, 1, 0, 0, 0, 0, 0};
        theme->AnnotationCount = 2;
        theme->Legend->TextFontName = "Arial";
        theme->Legend->TextFontSize = 10;
        theme->Legend->TextFontColor = RGB(1, 2, 3);
        Window().gsSetDrawingParms(1, 0, 100000, "A4", 0, 1, 0, 0, 0, 0);
        return theme;
    }
    // Copies the text records in drawing order, so a result stays valid when the drawing is
    // changed later, and tests can compare by position.
    std::vector<tDrawnPrim> Texts() {
        std::vector<tDrawnPrim> out;
        for (tDrawnPrim& p : Drawn())
            if (p.type == kRecText)
                out.push_back(p);
        return out;
    }
};

// The limit of 27 counts bytes before "_ANN" is added, so a name has 31 at most. In the last case
// the u umlaut would take bytes 27 and 28; it is dropped whole and 26 bytes remain. Only the ASCII
// letters are raised: the a umlauts stay small.
TEST(AnnotationLayerName, IsTheUpperCaseNameBlanksJoinedCutTo27) {
    const struct {
        std::string name, layer;
    } cases[] = {
        {"Land parcels", "LAND_PARCELS_ANN"},
        {"abcdefghij klmnopqrst uvwxyz0123456789ABC", "ABCDEFGHIJ_KLMNOPQRST_UVWXY_ANN"},
        {"", "_ANN"},
        // The cut ends between two characters: "\u00fc" would lose a byte.
        {"B\u00e4ume und Str\u00e4ucher am S\u00fcdhang", "B\u00e4UME_UND_STR\u00e4UCHER_AM_S_ANN"},
    };
    // No fixture is needed, as the layer name comes from the theme's name without a project or a
    // window.
    for (const auto& c : cases)
        EXPECT_EQ(c.layer, CTheme(c.name, "c", "a").AnnotationLayerName()) << c.name;
}

TEST_F(Annotation, TwoFieldsWriteTwoTextsOneLineApartInTheLegendsColourOrTheirPen) {
    // The first parcel has trailing blanks in its owner, which must not reach the drawing, and
    // NULL for pen and angle, which must fall back to the legend's colour and to upright lines.
    // The second sets both.
    OpenParcels(Parcel(1, 10, 20, "'Smith  ', 'A1', NULL, NULL, 0, 0, 0") +
                Parcel(2, -5, 4, "'Jones', 'B2', 3, 900, 0, 0, 0"));
    auto theme = Theme();
    // A layer of the test's own is made current so that the check below can tell whether
    // regeneration puts the user's current layer back.
    const int current = Window().gsAddLayer("WORK");
    Window().gsSetCurrentLayer(current);
    theme->RegenAnnotation();
    const int layer = Window().gsGetLayerIndexFromName("PARCELS_ANN");
    ASSERT_GE(layer, 0);
    EXPECT_EQ(current, Window().gsGetCurrentLayer());
    const std::vector<tDrawnPrim> texts = Texts();
    ASSERT_EQ(4u, texts.size());
    // TX_ANGLE is in tenths of a degree. Unturned, the second line lies one unit down, from (10,
    // 20) to (10, 19); turned by 90 degrees that step of (0, -1) becomes (1, 0), from (-5, 4) to
    // (-4, 4). A colour from the legend carries kRgbFlag, while TX_PEN 3 arrives as the bare pen
    // number.
    const struct {
        std::string text;
        double x, y;
        long pen;
    } expected[] = {
        {"Smith", 10, 20, kRgbFlag | RGB(1, 2, 3)},
        {"A1", 10, 19, kRgbFlag | RGB(1, 2, 3)},
        // TX_ANGLE 900: the next line lies along the first axis.
        {"Jones", -5, 4, 3},
        {"B2", -4, 4, 3},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].text, texts[i].text);
        EXPECT_NEAR(expected[i].x, texts[i].xy[0], 1e-6) << i;
        EXPECT_NEAR(expected[i].y, texts[i].xy[1], 1e-6) << i;
        EXPECT_EQ(expected[i].pen, texts[i].pen) << i;
        EXPECT_EQ(layer, texts[i].layer);
        EXPECT_EQ("Arial", texts[i].face);
    }
}

TEST_F(Annotation, TheLayerFollowsTheThemesVisibilityAndGoesWithItsMarks) {
    OpenParcels(Parcel(1, 10, 20, "'Smith', 'A1', NULL, NULL, 0, 0, 0"));
    auto theme = Theme();
    // A hidden theme still gets its annotation layer, merely switched off, so showing it later
    // needs no regeneration.
    theme->Legend->Visible = 0;
    theme->RegenAnnotation();
    const int layer = Window().gsGetLayerIndexFromName("PARCELS_ANN");
    ASSERT_GE(layer, 0);
    EXPECT_EQ(0, LayerVisibility("PARCELS_ANN"));
    theme->Legend->Visible = 1;
    // With the annotation layer itself current, ShowAnnotationLayer must hand the current layer
    // back to layer 0, as checked below.
    Window().gsSetCurrentLayer(layer);
    theme->ShowAnnotationLayer();
    EXPECT_EQ(1, LayerVisibility("PARCELS_ANN"));
    EXPECT_EQ(0, Window().gsGetCurrentLayer());
    // A second regeneration keeps the layer as it is.
    theme->RegenAnnotation();
    // Two texts and not four: regenerating must not add a second set beside the first.
    EXPECT_EQ(2u, Texts().size());
    // WantedDraw still has its two marks here, so it is the count of zero that takes the layer
    // away. LayerVisibility answers -1 for a layer that is gone.
    theme->AnnotationCount = 0;
    theme->RegenAnnotation();
    EXPECT_EQ(-1, LayerVisibility("PARCELS_ANN"));
}

TEST_F(Annotation, MarksReadWithRegenerationRebuildTheLayerWhole) {
    OpenParcels(Parcel(1, 10, 20, "'Smith', 'A1', NULL, NULL, 0, 0, 0"));
    auto theme = Theme();
    theme->RegenAnnotation();
    ASSERT_EQ(2u, Texts().size());
    // Only CODE stays marked. AnnotationCount is left at 2 on purpose: reading the marks back has
    // to count them anew and give 1.
    theme->WantedDraw = {0, 0, 1, 0, 0, 0, 0, 0};
    theme->SaveSelectedToDisk();
    // Read without regeneration the layer keeps its texts.
    theme->ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(1, theme->AnnotationCount);
    EXPECT_EQ(2u, Texts().size());
    // The second argument asks for regeneration. OWNER's text must go and CODE's remain, so the
    // layer is rebuilt and not added to.
    theme->ReadSelectedFromDisk(0, 1);
    const std::vector<tDrawnPrim> texts = Texts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("A1", texts[0].text);
    EXPECT_EQ(1, LayerVisibility("PARCELS_ANN"));
    // With no mark left the layer goes.
    theme->WantedDraw.assign(8, 0);
    theme->SaveSelectedToDisk();
    theme->ReadSelectedFromDisk(0, 1);
    EXPECT_EQ(-1, LayerVisibility("PARCELS_ANN"));
}

// A marked-fields file gone or emptied behind the theme's back marks no
// field, so the rebuilt layer holds no text of the fields it marked before.
TEST_F(Annotation, AMarkedFieldsFileGoneOrEmptyRebuildsNoTextOfTheOldMarks) {
    OpenParcels(Parcel(1, 10, 20, "'Smith', 'A1', NULL, NULL, 0, 0, 0"));
    const std::string path = CCSVFile::PathOf(mapGetDatabase()->GetDSN(), "Parcels_Marked");
    const struct {
        const char* what;
        // The actions hold path by reference, which is sound because path is declared before the
        // cases and outlives them.
        std::function<void()> spoil;
    } cases[] = {
        {"removed", [&] { std::filesystem::remove(path); }},
        {"empty", [&] { std::ofstream(path, std::ios::trunc); }},
        {"header only", [&] { std::ofstream(path, std::ios::trunc) << "FieldName,Wanted,WantedDraw,WidthGridPix\n"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto theme = Theme();
        // Each case writes the marks file afresh, as the case before has spoiled it, and first
        // draws two texts. Without them an empty drawing at the end would prove nothing.
        theme->SaveSelectedToDisk();
        theme->ReadSelectedFromDisk(0, 1);
        ASSERT_EQ(2u, Texts().size());
        c.spoil();
        theme->ReadSelectedFromDisk(0, 1);
        // The flags are cleared but the vector keeps its eight entries, one for each attribute
        // column.
        EXPECT_EQ(theme->WantedDraw, std::vector<std::uint32_t>(8, 0));
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(Annotation, AnUnopenableTableIsReportedAndWritesNothing) {
    OpenParcels(Parcel(1, 10, 20, "'Smith', 'A1', NULL, NULL, 0, 0, 0"));
    auto theme = Theme();
    theme->AttribTable = "Missing_Atr";
    uiClearAnswers();
    // The answer is queued before the call because the failure is told in a message box, which
    // takes its reply from the queue.
    uiQueueAnswer(IDOK);
    theme->GenerateAnnotation(static_cast<short>(Layer()));
    EXPECT_TRUE(Texts().empty());
    bool told = false;
    // Looks through all records instead of the first, so the test does not depend on what else is
    // told.
    for (const ModalRecord& r : uiModalRecords())
        told = told || r.text == "Text draw: Unable to open table Missing_Atr for theme Parcels";
    EXPECT_TRUE(told);
}

// Adds chart legends to the parcels. ChartLegend sets up the entries, Chart draws one parcel's
// chart into an emptied drawing and returns its records, one for each wedge or bar, in field
// order.
class Charts : public Annotation {
public:
    // Chart entries over A, B and C (the first n of them).
    void ChartLegend(CTheme& theme, const char* type, int n, double size, double tallest) {
        CLegend& legend = *theme.Legend;
        legend.LegendType = type;
        legend.AttributeActive = 1;
        const char* fields[] = {"A", "B", "C"};
        for (int i = 0; i < n; ++i) {
            auto* entry = new CLegendSettings;
            entry->FieldValue = fields[i];
            // Width_Size means something different by position: the first entry carries the
            // chart's size, the second the height of the tallest bar. With one entry there is no
            // place for a height.
            entry->Width_Size = static_cast<float>(i == 0 ? size : i == 1 ? tallest : 0);
            entry->PenDrawOn = 1;
            entry->PenColor = RGB(0, 0, 10 + i);
            // The third entry has its fill off, so tests can check an unfilled shape; the colours
            // differ by entry to show which field a shape belongs to.
            entry->BrushFillOn = i != 2;
            entry->BrushColor = RGB(100 + i, 0, 0);
            legend.AddLegendSetting(entry);
        }
    }
    std::vector<tDrawnPrim> Chart(CTheme& theme, int id, double cx, double cy) {
        // Clearing first leaves nothing but this chart in Drawn, and the layer is asked for
        // afterwards so that it belongs to the new drawing.
        Window().ClearToNewDrawing(false);
        const int layer = Layer();
        std::unique_ptr<CVLTableGeneric> set = mapOpenAttributes(theme);
        EXPECT_TRUE(set);
        theme.DrawRefPoint = {cx, cy};
        theme.DrawPieOrBar(layer, id, set.get(), theme.Legend->LegendType == "PieChart", "");
        return Drawn();
    }
};

double ChartAngle(const std::vector<double>& xy, std::size_t vertex, double cx, double cy) {
    // Degrees counterclockwise from the first axis. atan2 gives negative angles below the centre,
    // so -90 becomes 270; the small tolerance keeps a start at 0 from turning into 360 by
    // rounding.
    double a = std::atan2(xy[2 * vertex + 1] - cy, xy[2 * vertex] - cx) * 180 / std::numbers::pi;
    return a < -1e-9 ? a + 360 : a;
}

TEST_F(Charts, APieOfOneOneTwoHasWedgesOf90And90And180) {
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 1, 1, 2") + Parcel(2, 0, 0, "'x', 'y', NULL, NULL, 0, 0, 0") +
                Parcel(3, 0, 0, "'x', 'y', NULL, NULL, 0, 5, 0"));
    auto theme = Theme();
    ChartLegend(*theme, "PieChart", 3, 3, 0);
    const std::vector<tDrawnPrim> wedges = Chart(*theme, 1, 7, -2);
    ASSERT_EQ(3u, wedges.size());
    // The circle's area is the sum of the fields times the size squared: for a sum of 4 and size 3
    // the radius is about 3.385.
    const double radius = std::sqrt(4 / std::numbers::pi) * 3;
    const double ends[][2] = {{0, 90}, {90, 180}, {180, 360}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<double>& xy = wedges[i].xy;
        ASSERT_GE(xy.size(), 8u);
        // A wedge runs from the centre along the arc and back to the centre, so the arc is
        // vertices 1 to n - 2. For 90 degrees that is 10 arc vertices and the centre twice, 12 in
        // all; for 180 degrees, 21.
        const std::size_t n = xy.size() / 2;
        EXPECT_EQ(1, wedges[i].closed);
        EXPECT_NEAR(7, xy[0], 1e-9);
        EXPECT_NEAR(-2, xy[1], 1e-9);
        EXPECT_NEAR(7, xy[2 * n - 2], 1e-9);
        EXPECT_NEAR(ends[i][0], ChartAngle(xy, 1, 7, -2), 1e-4) << i;
        // The last wedge ends at 360 degrees, which ChartAngle returns as 0, so a full turn is
        // added.
        EXPECT_NEAR(ends[i][1], ChartAngle(xy, n - 2, 7, -2) + (i == 2 ? 360 : 0), 1e-4) << i;
        for (std::size_t v = 1; v + 1 < n; ++v)
            EXPECT_NEAR(radius, std::hypot(xy[2 * v] - 7, xy[2 * v + 1] + 2), 1e-4);
        // Arc vertices 10 degrees apart.
        EXPECT_EQ(static_cast<std::size_t>((ends[i][1] - ends[i][0]) / 10) + 3, n) << i;
        const long fill = i == 2 ? 0 : kRgbFlag | RGB(100 + i, 0, 0);
        EXPECT_EQ(fill, wedges[i].fill);
        EXPECT_EQ(kRgbFlag | RGB(0, 0, 10 + i), wedges[i].pen);
    }
    // A zero sum draws nothing; a zero field gets no wedge.
    EXPECT_TRUE(Chart(*theme, 2, 0, 0).empty());
    EXPECT_EQ(1u, Chart(*theme, 3, 0, 0).size());
}

TEST_F(Charts, APieOfFieldsThatNearlyCancelDrawsNoWedgeOfMoreThanOneTurn) {
    // A sum of 0.01 makes the first wedge 36 million degrees: one turn of
    // arc is all it can show.
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 1000, -999.99, 0"));
    auto theme = Theme();
    ChartLegend(*theme, "PieChart", 3, 1, 0);
    const std::vector<tDrawnPrim> wedges = Chart(*theme, 1, 0, 0);
    ASSERT_EQ(2u, wedges.size());
    // One turn in steps of 10 degrees has 37 arc vertices, 39 with the centre at both ends; the
    // bound of 40 leaves one to spare. The field of 0 has no wedge, hence two.
    for (const tDrawnPrim& wedge : wedges)
        EXPECT_LE(wedge.xy.size() / 2, 36u + 4u);
    // The first covers the whole pie, back at its start.
    const std::vector<double>& xy = wedges[0].xy;
    const std::size_t n = xy.size() / 2;
    EXPECT_NEAR(xy[2], xy[2 * n - 4], 1e-6);
    EXPECT_NEAR(xy[3], xy[2 * n - 3], 1e-6);
}

TEST_F(Charts, APieOfOneFieldIsACircleWithoutItsCentre) {
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 9, 0, 0"));
    auto theme = Theme();
    ChartLegend(*theme, "piechart", 1, 1, 0);
    // Chart picks pie or bar by comparing with exactly this spelling, so it has to be in place
    // before the call.
    theme->Legend->LegendType = "PieChart";
    const std::vector<tDrawnPrim> circle = Chart(*theme, 1, 1, 1);
    ASSERT_EQ(1u, circle.size());
    const std::vector<double>& xy = circle[0].xy;
    // 36 steps of 10 degrees with the starting vertex repeated at the end. Every vertex lies on
    // the radius, so no line runs to the centre.
    EXPECT_EQ(37u, xy.size() / 2);
    for (std::size_t v = 0; v < xy.size() / 2; ++v)
        EXPECT_NEAR(std::sqrt(9 / std::numbers::pi), std::hypot(xy[2 * v] - 1, xy[2 * v + 1] - 1), 1e-4);
}

// A bar's rectangle as left, bottom, right, top.
std::vector<double> BarBox(const tDrawnPrim& p) {
    // The box starts inside out, so the first vertex sets all four sides and the order of the
    // corners does not matter.
    double l = 1e300, b = 1e300, r = -1e300, t = -1e300;
    for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2) {
        l = std::min(l, p.xy[i]), r = std::max(r, p.xy[i]);
        b = std::min(b, p.xy[i + 1]), t = std::max(t, p.xy[i + 1]);
    }
    return {l, b, r, t};
}

TEST_F(Charts, ThreeBarsOfSizeTwoStandSideBySideAboutTheCentre) {
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 2, 4, 1") + Parcel(2, 0, 0, "'x', 'y', NULL, NULL, 6, 0, 0"));
    auto theme = Theme();
    // Each bar is 2 wide, the first field's on the right. The heights scale with the parcel's own
    // largest value: 4 becomes 8, so 2 becomes 4 and 1 becomes 2. The 6 of the other parcel must
    // not count, or these bars would be lower.
    ChartLegend(*theme, "BarChart", 3, 2, 8);
    const std::vector<tDrawnPrim> bars = Chart(*theme, 1, 0, 0);
    ASSERT_EQ(3u, bars.size());
    // The tallest bar is 8 high; the bars hang below the centre line.
    const std::vector<double> boxes[] = {{1, -4, 3, 0}, {-1, -8, 1, 0}, {-3, -2, -1, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(4u, bars[i].xy.size() / 2);
        const std::vector<double> box = BarBox(bars[i]);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(boxes[i][k], box[k], 1e-9) << i << " " << k;
    }
}

TEST_F(Charts, ABarLegendOfOneFieldDrawsItsBarAsTallAsItsValue) {
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 6, 0, 0"));
    auto theme = Theme();
    ChartLegend(*theme, "BarChart", 1, 2, 0);
    const std::vector<tDrawnPrim> bars = Chart(*theme, 1, 10, 0);
    ASSERT_EQ(1u, bars.size());
    // The bar is 2 wide about x = 10 and hangs 6 down, the plain value of A, since this legend has
    // no second entry to give a height.
    const std::vector<double> box = BarBox(bars[0]), expected = {9, -6, 11, 0};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(expected[k], box[k], 1e-9) << k;
}

TEST_F(Charts, AClassifiedPieLegendDrawsThePointsChartInPlaceOfItsSymbol) {
    OpenParcels(Parcel(1, 0, 0, "'x', 'y', NULL, NULL, 1, 1, 2"));
    auto theme = Theme();
    ChartLegend(*theme, "PieChart", 3, 1, 0);
    const int layer = Layer();
    std::unique_ptr<CVLTableGeneric> set = mapOpenAttributes(*theme);
    Buffer({0, 0});
    theme->DrawRefPoint = {0, 0};
    // Unlike in Chart, nobody tells DrawOne that this is a pie; it has to find that from the
    // active legend.
    theme->DrawOne(layer, 1, 1, 0, set.get(), 0, nullptr);
    int polylines = 0, texts = 0;
    for (const tDrawnPrim& p : Drawn()) {
        polylines += p.type == kRecPolyline ? 1 : 0;
        texts += p.type == kRecText ? 1 : 0;
    }
    // The three polylines are the wedges of 1, 1 and 2. OWNER and CODE are marked in this theme,
    // yet no text may appear beside the chart.
    EXPECT_EQ(3, polylines);
    EXPECT_EQ(0, texts);
}

}  // namespace
