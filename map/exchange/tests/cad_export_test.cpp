// GISEXPORTTOCAD in the real CAD window over a real project: what the view
// shows of the theme added to the drawing on its own layer, the drawing
// stored and read back the same, and every way of stopping leaving the
// drawing as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/exchange/cad_export.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "themes_row.h"

namespace {

// Runs the whole command with its dialogs answered from a queue, then compares the records in the
// drawing and the dialogs that were shown. Answers are used in the order they are queued, so a
// test must queue them in the order the command asks.
class CadExport : public ThemeWalkTest {
protected:
    void TearDown() override {
        // The status window, the open flag and the theme list are shared by the whole process.
        // They are put back before the base class tears down, or the next test would start with a
        // closed bar's handle or this test's themes.
        cadLibrary().statusWindow = nullptr;
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
    // The region theme Parcels: object 1 inside the 400 by 300 view about the
    // origin, object 2 far beyond it; loaded, drawn in fixed colours.
    CTheme& OpenParcels() {
        // Box takes a corner and a size: object 1 covers x -50 to -20 and y -40 to -10, with its
        // point (-35, -25) in the middle; object 2 covers 5000 to 5030 both ways.
        OpenProject(ThemeTables("Parcels") + Object("Parcels", 1, -35, -25, Box(-50, -40, 30, 30)) +
                    Object("Parcels", 2, 5015, 5015, Box(5000, 5000, 30, 30)) +
                    ThemesRow("Parcels", 2, "Parcels_Crd", "Parcels_Atr"));
        mapGetDatabase()->LoadThemes();
        CTheme* theme = mapGetDatabase()->GetThemeByName("Parcels");
        EXPECT_NE(theme, nullptr);
        FixedLook(*theme);
        // The extent spans both objects, so object 2 is left out of an export because of the view
        // and not because the index misses it.
        Index(*theme, {-50, -40, 5030, 5030});
        mapState().projectOpen = 1;
        // The dialogs recorded so far go too, so a test can count its own from the first.
        uiClearAnswers();
        return *theme;
    }
    std::string StoredPath() const { return (m_folder / "exported.drg").string(); }
    // The confirmation, the theme and the layer name answered; the store's
    // name given.
    void Export(const std::string& layer) {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, "select 3031 Parcels");
        uiQueueAnswer(IDOK, layer);
        uiQueueAnswer(IDOK, StoredPath());
        mapExportToCAD();
    }
    // An object can be drawn as several records, such as an outline and a fill; the set counts it
    // once.
    static std::set<long> Ids(const std::vector<tDrawnPrim>& drawn) {
        std::set<long> ids;
        for (const tDrawnPrim& p : drawn)
            ids.insert(p.id);
        return ids;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            texts.push_back(r.text);
        return texts;
    }
};

TEST_F(CadExport, TheViewsObjectsGoOnTheirOwnLayerAndTheStoredDrawingHoldsThem) {
    OpenParcels();
    Export("roads_layer");
    // Typed in lower case, the name is expected in upper case, both in this lookup and in the
    // layer's definition.
    const int layer = Window().gsGetLayerIndexFromName("ROADS_LAYER");
    ASSERT_GE(layer, 0);
    char name[64] = {};
    short visibility = 0, lock = 0, lineType = 0;
    long pen = 0;
    float width = 0, magnification = 0, second = 0;
    Window().gsGetLayerDefIndex(static_cast<short>(layer), name, &visibility, &lock, &pen, &lineType, &width,
                                &magnification, &second);
    EXPECT_STREQ(name, "ROADS_LAYER");

    const std::vector<tDrawnPrim> drawn = Drawn();
    // Without a record the loops below would check nothing and pass.
    ASSERT_FALSE(drawn.empty());
    // Object 2 lies outside the view.
    EXPECT_EQ(Ids(drawn), (std::set<long>{1}));
    // Outline and fill may be in different records, so each flag is gathered over all of them.
    // Eight numbers are the x and y of the square's four corners.
    bool outlined = false, filled = false;
    for (const tDrawnPrim& p : drawn) {
        EXPECT_EQ(p.layer, layer);
        outlined = outlined || (p.pen == (kRgbFlag | RGB(10, 20, 200)) && p.xy.size() >= 8);
        filled = filled || p.fill == (kRgbFlag | RGB(200, 40, 30));
    }
    EXPECT_TRUE(outlined);
    EXPECT_TRUE(filled);
    // The outline is the stored square.
    for (const tDrawnPrim& p : drawn)
        for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2) {
            // The limits are those of Box(-50, -40, 30, 30); the margin allows for rounding
            // between world and drawing coordinates.
            EXPECT_GE(p.xy[i], -50 - 1e-6);
            EXPECT_LE(p.xy[i], -20 + 1e-6);
            EXPECT_GE(p.xy[i + 1], -40 - 1e-6);
            EXPECT_LE(p.xy[i + 1], -10 + 1e-6);
        }
    EXPECT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "Confirm Export");
    EXPECT_EQ(uiModalRecords()[0].text, "Only data currently visible will be exported");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));

    // Stored at once, named in the store's dialog: the file read back holds
    // the same records on the layer of that name.
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
    EXPECT_EQ(uiModalRecords().back().caption, "Save Drawing As..");
    ASSERT_TRUE(std::filesystem::exists(StoredPath()));
    // Emptied first, so that whatever is found afterwards can only have come from the file.
    Window().ClearToNewDrawing(false);
    ASSERT_EQ(Window().gsReadDrawing(StoredPath().c_str()), 1);
    const std::vector<tDrawnPrim> read = Drawn();
    ASSERT_EQ(read.size(), drawn.size());
    // Looked up again, since the layer's number in the drawing read back need not be the one it
    // had before.
    const int readLayer = Window().gsGetLayerIndexFromName("ROADS_LAYER");
    ASSERT_GE(readLayer, 0);
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].type, drawn[i].type);
        EXPECT_EQ(read[i].id, drawn[i].id);
        EXPECT_EQ(read[i].layer, readLayer);
        EXPECT_EQ(read[i].pen, drawn[i].pen);
        EXPECT_EQ(read[i].width, drawn[i].width);
        EXPECT_EQ(read[i].fill, drawn[i].fill);
        EXPECT_EQ(read[i].closed, drawn[i].closed);
        // Compared without a margin: storing and reading must keep the coordinates to the last
        // bit.
        EXPECT_EQ(read[i].xy, drawn[i].xy);
    }
}

TEST_F(CadExport, TheDefaultLayerIsNamedAfterTheThemeAndASecondExportAddsTheObjectsAgain) {
    OpenParcels();
    // Hidden, the prompt bar asks in a dialog, which shows the default.
    CWnd bar;
    // Created without WS_VISIBLE, so the window exists but stays hidden. It ends with this test,
    // while its handle stays in the library until TearDown clears it.
    ASSERT_TRUE(bar.Create(nullptr, "prompt bar", WS_POPUP, RECT{0, 0, 50, 20}, nullptr, 0));
    cadLibrary().statusWindow = bar.m_hWnd;
    const int layers = Window().gsGetLayerCount();
    std::size_t once = 0;
    for (std::size_t run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, "select 3031 Parcels");
        uiQueueAnswer(IDOK);  // the default as offered
        uiQueueAnswer(IDOK, StoredPath());
        if (run == 2)
            uiQueueAnswer(IDYES);  // the file of the first run replaced
        mapExportToCAD();
        // One layer more after either run: the second export must reuse the layer of the first.
        EXPECT_EQ(Window().gsGetLayerCount(), layers + 1);
        const int layer = Window().gsGetLayerIndexFromName("GIS_PARCELS");
        ASSERT_GE(layer, 0);
        const std::vector<tDrawnPrim> drawn = Drawn();
        if (run == 1)
            once = drawn.size();
        // The first run sets the measure: if it draws 3 records, the second must leave 6, the old
        // ones neither replaced nor skipped.
        EXPECT_EQ(drawn.size(), run * once);
        for (const tDrawnPrim& p : drawn)
            EXPECT_EQ(p.layer, layer);
    }
}

TEST_F(CadExport, PointAndLineThemesGoAsTheMapDrawsThem) {
    const struct {
        const char* name;
        int type;
        // Pairs of x and y: one point for Wells, three for Roads. The first pair also serves as
        // the object's own point.
        std::vector<double> xy;
        int prim;  // what the map draws of the object
    } cases[] = {
        {"Wells", kPointTheme, {15, 25}, kRecText},
        {"Roads", kLineTheme, {-60, -10, 40, 30, 90, 35}, kRecPolyline},
    };
    // Both themes go into one project, which is opened once; each case then exports its own.
    std::string sql;
    for (const auto& c : cases) {
        const std::string name = c.name;
        sql += ThemeTables(name) + Object(name, 1, c.xy[0], c.xy[1], c.xy) +
               ThemesRow(name, c.type, name + "_Crd", name + "_Atr");
    }
    OpenProject(sql);
    mapGetDatabase()->LoadThemes();
    mapState().projectOpen = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        CTheme* theme = mapGetDatabase()->GetThemeByName(c.name);
        ASSERT_NE(theme, nullptr);
        FixedLook(*theme);
        // The box just holds the line, x -60 to 90 and y -10 to 35, and the well at (15, 25) lies
        // inside it.
        Index(*theme, {-60, -10, 90, 35});
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, "select 3031 " + name);
        uiQueueAnswer(IDOK, "GIS_" + name);
        uiQueueAnswer(IDOK, StoredPath());
        // The first case finds no file to replace and leaves this answer unused; the clearing at
        // the start of the next case removes it.
        uiQueueAnswer(IDYES);  // the file of the case before replaced
        mapExportToCAD();
        const int layer = Window().gsGetLayerIndexFromName(("GIS_" + name).c_str());
        ASSERT_GE(layer, 0);
        bool kind = false;
        int onLayer = 0;
        for (const tDrawnPrim& p : Drawn()) {
            // The drawing is not emptied between cases, so the second still holds the records of
            // the first.
            if (p.layer != layer)
                continue;
            ++onLayer;
            EXPECT_EQ(p.id, 1);
            // One record of the expected kind is enough, as an object may be drawn with others
            // beside it.
            kind = kind || p.type == c.prim;
        }
        EXPECT_GT(onLayer, 0);
        EXPECT_TRUE(kind);
    }
}

TEST_F(CadExport, ZoomedOutTheObjectsBeyondTheOldViewGoToo) {
    OpenParcels();
    // 20,000 world units wide about (2500, 2500).
    CCadWindow& w = Window();
    double cx = 2500, cy = 2500;
    w.Engine().WorldToDrawing(cx, cy);
    // The view takes its width in drawing units, so the world width is divided by the world length
    // of one unit: at 2 world units each, 20,000 becomes 10,000. Reaching 10,000 to either side of
    // 2500, it spans x -7500 to 12500 and takes in both objects.
    View(20000 / w.Engine().DrawingToWorldLength(1.0), cx, cy);
    w.GetVPort()->UpdateFromClient();
    Export("ALL");
    EXPECT_EQ(Ids(Drawn()), (std::set<long>{1, 2}));
}

TEST_F(CadExport, StoppingAtAnyQuestionLeavesTheDrawingAsItWas) {
    OpenParcels();
    const int layers = Window().gsGetLayerCount();
    // Each case gets one question further than the one before. Cancelled answers still carry a
    // text, so a valid theme or layer name must not count without OK. In the last case the fourth
    // answer closes the error message.
    const struct {
        const char* what;
        std::vector<ModalAnswer> answers;
        const char* error;  // shown, or null
    } cases[] = {
        {"cancelled confirmation", {{IDCANCEL, ""}}, nullptr},
        {"no theme chosen", {{IDOK, ""}, {IDCANCEL, "select 3031 Parcels"}}, nullptr},
        {"escape at the layer name", {{IDOK, ""}, {IDOK, "select 3031 Parcels"}, {IDCANCEL, "ROADS"}}, nullptr},
        {"no layer name",
         {{IDOK, ""}, {IDOK, "select 3031 Parcels"}, {IDOK, ""}, {IDOK, ""}},
         "Error creating CAD layer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        for (const ModalAnswer& a : c.answers)
            uiQueueAnswer(a.result, a.text);
        mapExportToCAD();
        EXPECT_TRUE(Drawn().empty());
        EXPECT_EQ(Window().gsGetLayerCount(), layers);
        EXPECT_FALSE(std::filesystem::exists(StoredPath()));
        // As many dialogs as answers: the command asked nothing after the stop and did not end
        // before it.
        EXPECT_EQ(uiModalRecords().size(), c.answers.size());
        if (c.error != nullptr) {
            EXPECT_EQ(uiModalRecords().back().text, c.error);
        }
    }
}

TEST_F(CadExport, WithoutAVisibleThemeOrAProjectNothingHappens) {
    CTheme& theme = OpenParcels();
    // The theme stays loaded and is hidden only through its legend, so the chooser has nothing to
    // offer although the project has a theme.
    theme.Legend->Visible = 0;
    // One OK is for the confirmation, the other for the message that there is nothing to select.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    mapExportToCAD();
    // The chooser says there is nothing to choose and ends; nothing is asked after it.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Only data currently visible will be exported",
                                                 "No themes to select !", "133"}));
    EXPECT_TRUE(Drawn().empty());

    uiClearAnswers();
    mapState().projectOpen = 0;
    mapExportToCAD();
    // Without an open project even the confirmation must not appear, so the open flag has to be
    // checked before the first question.
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
