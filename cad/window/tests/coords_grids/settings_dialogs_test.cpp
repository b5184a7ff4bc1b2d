// The small settings verbs of the window: snap mode, grid settings, the
// drawing description, the reference point and the drawing statistics.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/input/cursor.h"
#include "cad/render/symbol_lines.h"
#include "cad/render/tdc.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/window/description_verb.h"
#include "cad/window/entity_statistics.h"
#include "cad/window/grid_dialog.h"
#include "cad/window/reference_point_dlg.h"
#include "cad/window/snap_dialog.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// The whole text must match, not a part of it, and a record of any kind will do.
bool Shown(const char* text) {
    for (const ModalRecord& r : uiModalRecords())
        if (r.text == text)
            return true;
    return false;
}

using SnapDialogTest = WindowTest;

TEST_F(SnapDialogTest, OpensOnTheCursorsLetterAndOkStoresTheOneClicked) {
    struct Case {
        char before;
        const char* script;
        int answer;
        char after;
    };
    // Control 84 carries the character code of 'T', the letter stored after it is clicked. The
    // first case changes the letter without a click: OK on a dialog opened with '0' stores 'F'.
    const Case cases[] = {
        {'0', "", IDOK, 'F'},              // '0' is free movement: "&Freehand" shows it
        {'j', "press 84", IDOK, 'T'},      // a click on "&Tan"
        {'A', "press 71", IDCANCEL, 'A'},  // Cancel keeps the letter
    };
    CCadWindow& w = Window();
    for (const Case& c : cases) {
        // Set anew in each round, because the window and its cursor are shared by the cases and
        // the previous result would otherwise be the starting letter.
        w.Cursor().SetSnapLetter(c.before);
        // The script is carried out on the open dialog first and the answer closes it, so both
        // must be queued before DoModal.
        uiQueueAnswer(c.answer, c.script);
        CSnapDlg dialog(w);
        dialog.DoModal();
        EXPECT_EQ(w.Cursor().SnapLetter(), c.after) << c.before;
    }
}

TEST_F(SnapDialogTest, FreeMovementSelectsTheFreehandButton) {
    CCadWindow& w = Window();
    w.Cursor().SetSnapLetter('0');
    // The button can be read only while the dialog exists. The probe lets the base class set up
    // its controls, reads the state and ends the dialog itself, so no answer has to be queued.
    struct Probe : CSnapDlg {
        using CSnapDlg::CSnapDlg;
        BOOL OnInitDialog() override {
            CSnapDlg::OnInitDialog();
            freehand = IsDlgButtonChecked(kFreehand);
            EndDialog(IDCANCEL);
            return TRUE;
        }
        UINT freehand = 0;
    } dialog(w);
    dialog.DoModal();
    EXPECT_EQ(dialog.freehand, 1u);
}

class GridDialogTest : public WindowTest {
public:
    // The engine's own record, not a copy: writing through the pointer changes the live settings.
    // Fields are reached by their offsets in GridDefaultsLayout.
    std::uint8_t* Grid() { return Window().Engine().GetPrototype(kRecGridDefaults); }
};

TEST_F(GridDialogTest, OkStoresTheEditedSettingsAndMarksTheDrawing) {
    CCadWindow& w = Window();
    // Cleared first, so that the last check can be met only by the command marking the drawing.
    w.Engine().SetDataDirty(false);
    // Controls 101 and 102 take the spacing in X and Y, 103 the density and 105 the switch that
    // shows the grid. The two spacings differ, so swapped fields would be noticed.
    uiQueueAnswer(IDOK, "type 101 2.5;type 102 4;type 103 60;check 105");
    EXPECT_EQ(cadGridDefCommand(w.Engine()), 0);
    EXPECT_EQ(cadGet<double>(Grid(), GridDefaultsLayout::kSpacingX), 2.5);
    EXPECT_EQ(cadGet<double>(Grid(), GridDefaultsLayout::kSpacingY), 4.0);
    EXPECT_EQ(cadGet<std::int16_t>(Grid(), GridDefaultsLayout::kDensity), 60);
    EXPECT_EQ(cadGet<std::int16_t>(Grid(), GridDefaultsLayout::kShown), 1);
    EXPECT_TRUE(w.Engine().IsDataDirty());
}

TEST_F(GridDialogTest, OkErasesTheGridAsItWasAndDrawsItAgainAsItIsNow) {
    CCadWindow& w = Window();
    UnitView();
    cadPut<std::int16_t>(Grid(), GridDefaultsLayout::kShown, 1);
    cadPut<std::int32_t>(Grid(), GridDefaultsLayout::kPen, 1);
    // Drawing into a device context held in memory lets single pixels be read back. The window's
    // own context is kept in old and put back before the wrapper goes out of scope.
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    tDC* old = w.SetpDC(&wrapper);
    DrawGrid(w.Renderer());
    // x and y are copies, as WorldToDrawing converts its arguments in place. The way is world to
    // drawing to screen, the same one a grid dot takes.
    const auto pixel = [&](double x, double y) {
        w.Engine().WorldToDrawing(x, y);
        int px = 0, py = 0;
        w.GetVPort()->WorldToScreen(x, y, px, py);
        return dc.GetPixel(px, py);
    };
    const COLORREF pen = wrapper.PenColour(1);
    // The starting state for what follows: at the default spacing of 10 there is a dot at (10, 10)
    // and none at (25, 25). Without this the later checks could pass on a grid that was never
    // drawn.
    ASSERT_EQ(pixel(10, 10), pen);
    ASSERT_NE(pixel(25, 25), pen);

    uiQueueAnswer(IDOK, "type 101 25;type 102 25");
    EXPECT_EQ(cadGridDefCommand(w.Engine()), 0);
    w.SetpDC(old);
    // Wiping this dot needs the old spacing, so the command has to erase before the new values are
    // in force.
    EXPECT_EQ(pixel(10, 10), w.Renderer().Background());  // a dot of the old spacing only
    EXPECT_EQ(pixel(25, 25), pen);
    // 50 is 5 · 10 and also 2 · 25. Erasing after the new grid was drawn would leave a hole here.
    EXPECT_EQ(pixel(50, 50), pen);  // on both grids: erased, then drawn again
}

TEST_F(GridDialogTest, GridAndSnapSettingsComeBackWithTheStoredDrawing) {
    CCadWindow& w = Window();
    uiQueueAnswer(IDOK, "type 101 2.5;type 102 4;type 103 60;check 105");
    ASSERT_EQ(cadGridDefCommand(w.Engine()), 0);
    uiQueueAnswer(IDOK, "press 84");
    // The snap letter goes through its own dialog, so the file must carry settings from two
    // different records, the grid's and the cursor's.
    CSnapDlg(w).DoModal();
    const std::string path = (m_folder / "settings.drg").string();
    ASSERT_EQ(cadStoreDrawing(w.Engine(), path, 0, 0, 0), 0);

    // An engine that has never seen the dialogs: whatever it holds afterwards beyond its defaults
    // came from the file.
    tCadEngine fresh;
    tDrgLoadRequest request{path, 1};
    // Loading reports success with 1, storing with 0.
    ASSERT_EQ(cadLoadDrawing(fresh, request), 1);
    const std::uint8_t* grid = fresh.GetPrototype(kRecGridDefaults);
    EXPECT_EQ(cadGet<double>(grid, GridDefaultsLayout::kSpacingX), 2.5);
    EXPECT_EQ(cadGet<double>(grid, GridDefaultsLayout::kSpacingY), 4.0);
    EXPECT_EQ(cadGet<std::int16_t>(grid, GridDefaultsLayout::kDensity), 60);
    EXPECT_EQ(cadGet<std::int16_t>(grid, GridDefaultsLayout::kShown), 1);
    EXPECT_EQ(fresh.GetPrototype(kRecCursor)[CursorLayout::kSnapLetter], 'T');
}

TEST_F(GridDialogTest, ASpacingNotAboveZeroWarnsKeepsTheDialogAndTheRecord) {
    CCadWindow& w = Window();
    std::uint8_t before[kGridDefaultsLength];
    // The bytes are copied because Grid() points into the live record; comparing that pointer with
    // itself later would prove nothing.
    std::memcpy(before, Grid(), sizeof before);
    // The script presses OK itself (control 1) and the answer 0 does not close the dialog, so the
    // warning comes up while it is still open. The next two answers then go to the warning and to
    // the dialog, in that order.
    uiQueueAnswer(0, "type 101 0;press 1");
    uiQueueAnswer(IDOK);      // the warning
    uiQueueAnswer(IDCANCEL);  // the dialog is still open
    // A cancelled dialog gives −1, an accepted one 0.
    EXPECT_EQ(cadGridDefCommand(w.Engine()), -1);
    EXPECT_TRUE(Shown("Grid spacing too small"));
    // The record is compared as a whole, so no other field may have been stored before the spacing
    // was refused.
    EXPECT_EQ(std::memcmp(before, Grid(), sizeof before), 0);
}

TEST_F(GridDialogTest, ANewDrawingShowsSpacingTenAndDensityForty) {
    // The drawing tests above build on this spacing of 10, and they have to switch the grid on
    // themselves because it starts hidden.
    EXPECT_EQ(cadGet<double>(Grid(), GridDefaultsLayout::kSpacingX), 10.0);
    EXPECT_EQ(cadGet<std::int16_t>(Grid(), GridDefaultsLayout::kDensity), 40);
    EXPECT_EQ(cadGet<std::int16_t>(Grid(), GridDefaultsLayout::kShown), 0);
}

using DescriptionTest = WindowTest;

TEST_F(DescriptionTest, TypedAnswersFillTheHeaderFieldsCutToTheirSize) {
    CCadWindow& w = Window();
    w.Engine().SetDataDirty(false);
    tMacroState& state = cadMacroState();
    // Each word answers one prompt, in the order description, department, draftsperson. Spaces
    // separate the answers, hence the hyphens within the department.
    state.SetTypedAhead("Junction Highways-and-structures-dept Smith");
    state.TextActive = 1;
    EXPECT_EQ(cadDescriptionCommand(w.Engine()), 0);
    // The macro state is shared by the whole program. Left active, the typed text could answer
    // prompts in a later test.
    state.SetTypedAhead("");
    state.TextActive = 0;
    const char* header = reinterpret_cast<const char*>(w.Engine().GetDrawingState().GetHeader());
    EXPECT_STREQ(header + DrgLayout::kDescription, "Junction");
    EXPECT_STREQ(header + DrgLayout::kDepartment, "Highways-and-struct");  // 19 characters
    EXPECT_STREQ(header + DrgLayout::kDraftsperson, "Smith");
    EXPECT_TRUE(w.Engine().IsDataDirty());
}

using ReferencePointTest = WindowTest;

TEST_F(ReferencePointTest, EachWayOfEndingTheDialog) {
    struct Case {
        const char* script;
        int press;
        std::int16_t result;
        double x, y;  // world
    };
    // The result is 1 when the dialog has settled the point and 0 when the caller still has to
    // have it picked. Typed values count only with OK: the 999 of the other two cases must not
    // reach x.
    const Case cases[] = {
        {"type 100 120;type 101 -35.5", IDOK, 1, 120, -35.5},
        {"type 100 999", CRefPointDlg::kFromDrawing, 0, 10, 20},  // picked in the drawing instead
        {"type 100 999", IDCANCEL, 1, 10, 20},                    // closed: the point as given
    };
    CCadWindow& w = Window();
    for (const Case& c : cases) {
        double x = 10, y = 20;
        // The function takes and returns drawing coordinates while the dialog works in world
        // units, so the point is converted before the call and back after it. The 1e-9 allows for
        // that round trip.
        w.Engine().WorldToDrawing(x, y);
        uiQueueAnswer(c.press, c.script);
        EXPECT_EQ(cadAskReferencePoint(w, x, y), c.result) << c.script;
        w.Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(x, c.x, 1e-9) << c.script;
        EXPECT_NEAR(y, c.y, 1e-9) << c.script;
    }
}

TEST_F(ReferencePointTest, TheStoreAsksThroughTheDialogWhenTheOptionIsSet) {
    CCadWindow& w = Window();
    tCadEngine& e = w.Engine();
    cadPut<std::int16_t>(e.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kOriginSwitch, 1);
    cadAutoSaveSettings().referencePrompt = 1;
    uiQueueAnswer(IDOK, "type 100 12;type 101 34");
    const std::string path = (m_folder / "ref.drg").string();
    const int stored = cadStoreDrawing(e, path, 0, 0, 0);
    // Switched off before the assertion: the setting is global, and a failed store would otherwise
    // leave it on for the tests that follow.
    cadAutoSaveSettings().referencePrompt = 0;
    ASSERT_EQ(stored, 0);
    std::ifstream file(path, std::ios::binary);
    std::uint8_t header[kDrgHeaderLength];
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(header), sizeof header));
    // World values were typed, but the header holds drawing coordinates, so the expected point is
    // converted by the engine first.
    double x = 12, y = 34;
    e.WorldToDrawing(x, y);
    EXPECT_NEAR(cadGet<double>(header, DrgLayout::kReferenceX), x, 1e-6);
    EXPECT_NEAR(cadGet<double>(header, DrgLayout::kReferenceY), y, 1e-6);
}

class StatisticsTest : public WindowTest {
public:
    void Line(double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    tEntityTable entities{}, blocks{};
};

TEST_F(StatisticsTest, AZeroLengthLineCountsAsAPoint) {
    CCadWindow& w = Window();
    Line(0, 0, 10, 0);
    Line(5, 5, 5, 5);
    ASSERT_NE(w.Engine().AddElement(kRecPoint), nullptr);
    cadCountEntities(w.Engine(), entities, blocks);
    EXPECT_EQ(entities[4], 1);   // lines
    // The zero-length line is counted here and not under lines, making two with the real point.
    // The table's index is one above the code gsCountPrim takes: 4 against 3 for lines, 38 against
    // 37 for points.
    EXPECT_EQ(entities[38], 2);  // points
    EXPECT_EQ(entities[kCountObjects], 1);
    EXPECT_EQ(entities[kCountLayers], w.Engine().GetLayerTable().GetCount());
    EXPECT_EQ(w.gsCountPrim(3), 1);
    EXPECT_EQ(w.gsCountPrim(37), 2);
}

TEST_F(StatisticsTest, EachDimensionKindCountsUnderDims) {
    CCadWindow& w = Window();
    w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100");
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetAdim(0, 0, 10, 0, 0, 10, 5, 5, 1, 0, 4, 0, 6, "90");
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetRdim(0, 0, 10, 0, 20, 0, 1, 1, 8, 0, 1, 0, 3, "R10");
    ASSERT_EQ(w.gsAddPrim(), 0);
    cadCountEntities(w.Engine(), entities, blocks);
    // The three kinds have separate entries; the sum checks that none is lost or counted twice,
    // not which entry a kind goes to.
    EXPECT_EQ(entities[8] + entities[9] + entities[10], 3);
}

TEST_F(StatisticsTest, BlocksAreCountedApartWithTheirNestedBlocks) {
    CCadWindow& w = Window();
    cadCountEntities(w.Engine(), entities, blocks);
    // Starts at 1 because entry 0 holds the layers, which exist even in a drawing without blocks.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i], 0) << i;  // no blocks: nothing but the layers
    // Block 0 holds one line; block 1 holds an insert of block 0.
    tCadEngine& e = w.Engine();
    StyleListbyHandle& list = e.GetVirtualDrawing().GetBlocks();
    // The order fixes the indices used below: KERB becomes block 0 and GULLY block 1.
    for (const char* name : {"KERB", "GULLY"}) {
        std::string n = name;
        std::int32_t key = -1;
        cadAddBlockHeader(e, 0, 0, n, nullptr, 0, 0, key, false);
    }
    Line(0, 0, 1, 0);
    cadAddBlockInsert(e, 0, "KERB", 0, 0, 0, 1, 1, 1, 0);
    // Taken after both elements were added, so that the distance to the object's end covers the
    // line and the insert. The length must be written into the header, as cadAddPatternToBlock
    // receives no size of its own.
    std::uint8_t* object = e.GetVirtualDrawing().CurrentObject();
    tPatternHeader(object).SetObjectLength(
        static_cast<std::int32_t>(e.GetVirtualDrawing().CurrentObjectEnd() - object));
    // Block 0 gets the line alone, block 1 the line and the insert.
    std::vector<std::uint8_t> lineOnly(object, object + kPatternHeaderLength + kLineLength);
    // The copied header still states the length of the full object, so it is cut to the header and
    // one line. This relies on the line being the object's first element.
    tPatternHeader(lineOnly.data()).SetObjectLength(static_cast<std::int32_t>(lineOnly.size()));
    ASSERT_TRUE(cadAddPatternToBlock(list, lineOnly.data(), 0));
    ASSERT_TRUE(cadAddPatternToBlock(list, object, 1));
    cadCountEntities(e, entities, blocks);
    EXPECT_EQ(blocks[kCountBlocks], 2);
    EXPECT_EQ(blocks[kCountObjects], 3);  // block 0, block 1 and block 0 inside it
    // One line in block 0, one in block 1 and one more in the block 0 nested there: 3. The insert
    // itself occurs once, in block 1.
    EXPECT_EQ(blocks[4], 3);
    EXPECT_EQ(blocks[41], 1);
    EXPECT_EQ(entities[41], 1);  // the drawing's own insert is not expanded
    EXPECT_EQ(entities[4], 1);
}

TEST_F(StatisticsTest, TheDialogShowsTheCountsOfTheCurrentWindow) {
    Window();
    Line(0, 0, 10, 0);
    struct Probe : CStatisticsDlg {
        using CStatisticsDlg::CStatisticsDlg;
        BOOL OnInitDialog() override {
            CStatisticsDlg::OnInitDialog();
            // The texts are kept in members because the controls are gone once DoModal has
            // returned.
            GetDlgItemText(kLines, lines);
            GetWindowText(caption);
            EndDialog(IDOK);
            return TRUE;
        }
        std::string lines, caption;
    };
    // The argument chooses the table: 0 counts the drawing's own entities, 1 the blocks, and the
    // caption follows it.
    Probe entity(0), block(1);
    entity.DoModal();
    block.DoModal();
    // Counts are padded to five characters, so the leading spaces belong to the expected text.
    EXPECT_EQ(entity.lines, "    1");
    EXPECT_EQ(entity.caption, "Entity Statistics");
    EXPECT_EQ(block.lines, "    0");
    EXPECT_EQ(block.caption, "Block Statistics");
}

}  // namespace
