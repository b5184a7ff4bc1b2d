// The "Layer Settings" dialog over a window's layers: rows sorted, moved,
// added, deleted and recalled change the drawing only on OK, where objects
// follow their layers to their new indices and the current layer stays the
// same layer; values typed into the grid are checked; layer settings files
// are saved without deleted rows and loaded by name. Its picture is saved
// as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../../../testing/missing_tools.h"
#include "cad/render/pen_colours.h"
#include "cad/store/pattern_header.h"
#include "cad/window/image_button.h"
#include "cad/window/layer_commands.h"
#include "cad/window/layer_settings_dlg.h"
#include "layer_fixture.h"
#include "macro_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_pixels.h"
#include "window_fixture.h"

namespace {

using Names = std::vector<std::string>;
using G = CLayerSettingsGrid;

// Drives the layer dialog as a user would and compares two states: the rows held by the dialog and
// the layer table of the drawing. The fixture makes the layers 0, B, A and C in that order, puts
// one object named after its layer on each and makes B current, so row 1 is the current row at the
// start. Open creates the dialog without blocking, the tests then work its grid and buttons, and
// Ok carries the rows over to the drawing. Answers for menus, questions and file boxes are queued
// before the action that asks for them.
class LayerSettingsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        for (const char* name : {"B", "a", "C"}) {
            // cadAddLayer writes the corrected name back into its argument, so it needs a string
            // it can change; "a" becomes "A" this way.
            std::string n = name;
            cadAddLayer(Engine(), n, false);
        }
        for (int layer = 0; layer < 4; ++layer)
            Object(layer, ("ON_" + LayerName(layer)).c_str());
        // Set after the objects are added, so that adding them cannot decide which layer is
        // current.
        cadSetCurrentLayer(Engine(), 1);
    }
    void TearDown() override {
        // After OK the window may already be gone while the dialog object still exists, so the
        // handle is tested too.
        if (m_dialog && m_dialog->m_hWnd != nullptr)
            m_dialog->DestroyWindow();
        // The dialog holds a reference to the engine of the window, so it has to go before the
        // base class tears that window down.
        m_dialog.reset();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    tLayerTable& Layers() { return Engine().GetLayerTable(); }
    std::string LayerName(int layer) { return Layers().layers[static_cast<std::size_t>(layer)].GetName(); }
    // The names in the drawing's own table; RowNames gives those in the grid, and the two differ
    // until OK.
    Names LayerNames() {
        Names names;
        for (int i = 0; i < Layers().GetCount(); ++i)
            names.push_back(LayerName(i));
        return names;
    }
    void Object(int layer, const char* name) { AddLayerObject(Engine(), layer, name); }
    // Each object's name and the name of the layer it lies on.
    std::map<std::string, std::string> ObjectLayerNames() {
        const std::map<std::string, int> layers = ObjectLayersOf(Engine());
        std::map<std::string, std::string> named;
        // An index beyond the table gives "?" instead of reading past its end, so an object that
        // was not renumbered shows up as a failed comparison.
        for (const auto& [object, layer] : layers)
            named[object] = layer < Layers().GetCount() ? LayerName(layer) : "?";
        return named;
    }
    // Each call replaces the dialog held by the fixture, so a reference from an earlier call must
    // not be used afterwards. The messages are pumped once so that the dialog has settled before a
    // test reads it.
    CLayerSettingsDlg& Open() {
        m_dialog = std::make_unique<CLayerSettingsDlg>(Engine(), &Window(), nullptr);
        EXPECT_TRUE(m_dialog->Create(nullptr));
        PeekAndPump();
        return *m_dialog;
    }
    G& Grid() { return m_dialog->Grid(); }
    // The text typed into the third layer's cell of that column and entered:
    // the boxes it brought up.
    Names TypeInCell(int col, const char* typed) {
        // Drops what earlier edits brought up, so the result holds only the boxes of this one.
        uiClearAnswers();
        // Row 2 is layer A as long as the rows have not been moved.
        Grid().GotoCell(col, 2);
        ugType(Grid(), typed);
        // Return ends the edit, and this is when the value is checked; a refused one leaves the
        // editor open for the caller to close.
        ugPressKey(Grid(), VK_RETURN);
        return MacroTest::Shown("MessageBox");
    }
    Names RowNames() {
        Names names;
        for (long row = 0; row < Grid().GetNumberRows(); ++row)
            names.emplace_back(Grid().QuickGetText(G::kName, row));
        return names;
    }
    void Ok() {
        m_dialog->OnOK();
        PeekAndPump();
    }
    // Picks a command of the right-button menu of a row's name cell.
    // confirm answers the question the command asks.
    void Menu(long row, int command, int confirm = 0) {
        // Answers are used in the order they are queued: first the menu, with the command to pick,
        // then the question that command asks.
        uiQueueAnswer(IDOK, std::to_string(command));
        // Commands that ask nothing, such as adding a row, must leave confirm at 0, or an unused
        // answer would stay queued for the next box.
        if (confirm != 0)
            uiQueueAnswer(confirm);
        ugRightClick(Grid(), G::kName, row);
    }
    bool Enabled(int id) { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    // Empty until Open is called; Grid, Ok, Menu and Enabled use it without a check.
    std::unique_ptr<CLayerSettingsDlg> m_dialog;
};

TEST_F(LayerSettingsTest, TheGridShowsEveryLayerWithTheCurrentOneInBlue) {
    Open();
    EXPECT_EQ(RowNames(), (Names{"0", "B", "A", "C"}));
    CUGCell cell;
    Grid().GetCell(G::kName, 1, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 255));
    Grid().GetCell(G::kName, 2, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(Grid().GetCurrentLayerRow(), 1);
    // None of the fixture's layers is locked, so the lock choice starts at "all unlocked".
    EXPECT_EQ(
        m_dialog->GetCheckedRadioButton(CLayerSettingsDlg::kAllUnlocked, CLayerSettingsDlg::kCurrentOnly),
        CLayerSettingsDlg::kAllUnlocked);
}

// The pen cell shows its number over the pen's colour, in a colour that
// stands out from it, on the current row too (whose text is blue).
TEST_F(LayerSettingsTest, ThePenNumberStandsOutFromItsPensColour) {
    const int pens[] = {1, 5, 7, 2};  // rows 0, B (current), A, C
    // Written straight into the layer records before the dialog opens, as the dialog takes its
    // rows from them on opening.
    for (int layer = 0; layer < 4; ++layer)
        cadPut(Layers().layers[static_cast<std::size_t>(layer)].bytes, LayerDefLayout::kPen,
               std::int32_t{pens[layer]});
    Open();
    for (long row = 0; row < 4; ++row) {
        CUGCell cell;
        Grid().GetCell(G::kPen, row, &cell);
        // The expected colours come from the same functions that drawing code can use, so the test
        // does not fix any colour value of its own.
        const COLORREF back = cadGetPenRGB(Layers(), pens[row], -1);
        EXPECT_EQ(cell.GetBackColor(), back) << row;
        EXPECT_EQ(cell.GetTextColor(), cadContrastColour(back)) << row;
    }
}

TEST_F(LayerSettingsTest, TheColumnsShareTheGridsWidthAndTheCurrentCellIsHighlighted) {
    Open();
    RECT area{};
    Grid().GetGridWnd()->GetClientRect(&area);
    int total = 0;
    for (int col = 0; col < Grid().GetNumberCols(); ++col)
        total += Grid().GetColWidth(col);
    // Up to a scroll bar's width when the rows overflow.
    EXPECT_LE(total, area.right - area.left + 2);
    EXPECT_GE(total, area.right - area.left - 24);
    EXPECT_EQ(Grid().GetCurrentCellMode(), 2);
}

TEST_F(LayerSettingsTest, SortingIgnoresCaseAndOkKeepsEveryObjectOnItsLayer) {
    const auto before = ObjectLayerNames();
    Open();
    m_dialog->OnSort();
    EXPECT_EQ(RowNames(), (Names{"0", "A", "B", "C"}));
    EXPECT_EQ(Grid().GetCurrentLayerRow(), 2) << "the current row follows layer B";
    EXPECT_EQ(LayerNames(), (Names{"0", "B", "A", "C"})) << "nothing reaches the drawing before OK";
    Ok();
    EXPECT_EQ(LayerNames(), (Names{"0", "A", "B", "C"}));
    EXPECT_EQ(LayerName(Layers().GetCurrentLayer()), "B");
    // The objects are compared by layer name, not by index: A and B have swapped indices 1 and 2,
    // yet each object must still name the same layer.
    EXPECT_EQ(ObjectLayerNames(), before);
}

TEST_F(LayerSettingsTest, MovingRowsCarriesTheCurrentLayerAndTheObjects) {
    const auto before = ObjectLayerNames();
    Open();
    // The cursor is on B, which is also the current layer; moving it down swaps it with A and
    // takes the current row from 1 to 2.
    Grid().GotoCell(G::kName, 1);
    EXPECT_TRUE(Enabled(CLayerSettingsDlg::kUp));
    m_dialog->OnDown();
    EXPECT_EQ(RowNames(), (Names{"0", "A", "B", "C"}));
    EXPECT_EQ(Grid().GetCurrentLayerRow(), 2);
    Grid().GotoCell(G::kName, 3);
    EXPECT_FALSE(Enabled(CLayerSettingsDlg::kDown)) << "the last row";
    // Now C moves up from row 3 to row 2 and pushes B to row 3. The current row must change
    // although B was not the row being moved.
    m_dialog->OnUp();
    EXPECT_EQ(RowNames(), (Names{"0", "A", "C", "B"}));
    EXPECT_EQ(Grid().GetCurrentLayerRow(), 3) << "the row above moved down past the current one";
    Ok();
    EXPECT_EQ(LayerNames(), (Names{"0", "A", "C", "B"}));
    EXPECT_EQ(LayerName(Layers().GetCurrentLayer()), "B");
    EXPECT_EQ(ObjectLayerNames(), before);
}

TEST_F(LayerSettingsTest, DeletedRowsTakeTheirObjectsOnOkAndRecalledOnesStay) {
    Open();
    Grid().GotoCell(G::kName, 2);
    Menu(2, G::kDeleteOrRecall, IDYES);
    Grid().GotoCell(G::kName, 3);
    Menu(3, G::kDeleteOrRecall, IDYES);
    Grid().GotoCell(G::kName, 3);
    // The same command works both ways: on a live row it deletes, on a row already deleted it
    // recalls. C is therefore back, while A stays deleted.
    Menu(3, G::kDeleteOrRecall, IDYES);
    EXPECT_EQ(MacroTest::Shown("MessageBox").back(), "Are you sure you want to recall layer C");
    Menu(0, G::kAddNew);
    // The new row goes in right below row 0, where the menu was opened. A is still listed, because
    // a deleted row leaves the grid only with OK.
    EXPECT_EQ(RowNames(), (Names{"0", "LAYER_5", "B", "A", "C"}));
    Grid().GotoCell(G::kName, 1);
    // The added row sits at index 1 now, so this deletes LAYER_5 and not B.
    Menu(1, G::kDeleteOrRecall, IDYES);
    Ok();
    EXPECT_EQ(LayerNames(), (Names{"0", "B", "C"})) << "a row added and deleted in the dialog never arrives";
    EXPECT_EQ(LayerName(Layers().GetCurrentLayer()), "B");
    const auto objects = ObjectLayerNames();
    // A's object went with its layer, while C's survived because C was recalled before OK.
    EXPECT_EQ(objects.count("ON_A"), 0u);
    EXPECT_EQ(objects.at("ON_C"), "C");
    EXPECT_EQ(objects.at("ON_B"), "B");
}

TEST_F(LayerSettingsTest, TypedValuesAreCheckedAgainstTheirLimits) {
    Open();
    // The cases share one dialog and one row, so their order counts: the values accepted last in
    // each column, 2.5, 10.0 and "kerb line", are the ones read back after the loop.
    struct Case {
        int col;
        const char* typed;
        const char* message;  // null: accepted
    } cases[] = {
        {G::kMagnification, "0", "Magnification factor must be a positive value greater than 0"},
        {G::kMagnification, "100000", "Magnification factor must be less than 99999.999"},
        {G::kMagnification, "2x", "Magnification factor must be a number"},
        {G::kMagnification, "2.5", nullptr},
        {G::kWidth, "abc", "Line width must be a number"},
        {G::kWidth, "2x", "Line width must be a number"},
        {G::kWidth, "0x2", "Line width must be a number"},
        {G::kWidth, "10.01", "Line width must be less than or equal to 10.0"},
        {G::kWidth, "-1", "Line width must be 0 or greater"},
        {G::kWidth, "10.0", nullptr},
        {G::kName, "c", "Duplicate layer names are not allowed"},
        {G::kName, "kerb line", nullptr},
    };
    for (const Case& c : cases) {
        const Names shown = TypeInCell(c.col, c.typed);
        if (c.message != nullptr) {
            // Exactly one box per refused value, so a value breaking several rules must not bring
            // up several messages.
            EXPECT_EQ(shown, (Names{c.message})) << c.typed;
            EXPECT_TRUE(ugIsEditing(Grid())) << "a refused edit stays open: " << c.typed;
            // Without the Escape the refused editor would still be open when the next case moves
            // to its own cell.
            ugPressKey(Grid(), VK_ESCAPE);
        } else {
            EXPECT_TRUE(shown.empty()) << c.typed;
        }
    }
    const LayerElement& a = m_dialog->Elements()[2];
    EXPECT_DOUBLE_EQ(a.magnification, 2.5);
    EXPECT_DOUBLE_EQ(a.width, 10.0);
    // A typed name is corrected like any other layer name: upper case, with the blank turned into
    // an underscore.
    EXPECT_EQ(a.name, "KERB_LINE");
}

// The desktop's locale may write decimals with a comma; the grid reads a
// point, as every field does.
TEST_F(LayerSettingsTest, TypedValuesReadAPointWhateverTheLocale) {
    Open();
    // Copied into a string, because the pointer setlocale returns may no longer hold this name
    // after the next call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    struct Case {
        int col;
        const char* typed;
        const char* message;  // null: accepted
    } cases[] = {
        {G::kMagnification, "2.5", nullptr},
        {G::kMagnification, "3,5", "Magnification factor must be a number"},
        {G::kWidth, " 1.25 ", nullptr},
        {G::kWidth, "0,5", "Line width must be a number"},
    };
    // The results are only collected while the comma locale is on and compared after it has been
    // put back, so a failing check cannot leave that locale set for later tests.
    std::vector<std::string> shown;
    for (const Case& c : cases) {
        const Names boxes = TypeInCell(c.col, c.typed);
        shown.push_back(boxes.empty() ? "" : boxes.front());
        if (ugIsEditing(Grid()))
            ugPressKey(Grid(), VK_ESCAPE);
    }
    std::setlocale(LC_NUMERIC, before.c_str());
    // An accepted value has no message and was recorded as an empty string, so a null message is
    // compared as "".
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown[i], cases[i].message ? cases[i].message : "") << cases[i].typed;
    const LayerElement& a = m_dialog->Elements()[2];
    // Still the first value: "3,5" was refused and must not have been cut to 3.
    EXPECT_DOUBLE_EQ(a.magnification, 2.5);
    EXPECT_DOUBLE_EQ(a.width, 1.25);
}

TEST_F(LayerSettingsTest, VisibilityTogglesSpareTheCurrentLayer) {
    Open();
    // Row -1 is the column heading. The click there followed by a right click in row 2 hides 0, A
    // and C together, and only the current row B is left out.
    ugMouseDown(Grid(), G::kVisible, -1);
    ugMouseUp(Grid(), G::kVisible, -1);
    ugRightClick(Grid(), G::kVisible, 2);
    for (long row = 0; row < 4; ++row)
        EXPECT_STREQ(Grid().QuickGetText(G::kVisible, row), row == 1 ? "Yes" : "No") << row;
    // The same toggle aimed at the current row alone must also have no effect.
    ugRightClick(Grid(), G::kVisible, 1);
    EXPECT_STREQ(Grid().QuickGetText(G::kVisible, 1), "Yes") << "the current row stays visible";
    // Brings the hidden rows back, so that after OK every layer of the drawing is visible again.
    m_dialog->OnAllVisible();
    Ok();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Layers().IsVisible(i)) << i;
}

TEST_F(LayerSettingsTest, AFileSavesTheLiveRowsAndLoadsThemBackByName) {
    const std::string file = (m_folder / "roads.lay").string();
    Open();
    // C is deleted before saving, which leaves three live rows to be written.
    Grid().GotoCell(G::kName, 3);
    Menu(3, G::kDeleteOrRecall, IDYES);
    uiQueueAnswer(IDOK, file);
    m_dialog->OnSave();
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Keys count from 1, so row 2 is Layer3. The values after the name are visible, locked,
    // magnification, pen, line type and width.
    EXPECT_NE(text.find("Layer3=A,Yes,No,1,3,1,0"), std::string::npos) << text;
    EXPECT_EQ(text.find("Layer4"), std::string::npos) << "the deleted row is no layer of the file";
    EXPECT_NE(text.find("Name=B"), std::string::npos);

    // The names are in lower case to show that they are matched in any case, and "b,No" tries to
    // hide the current layer. The temporary stream is closed at the end of the statement, so the
    // file is complete before it is loaded.
    std::ofstream(file) << "[Layers]\nLayer1=c,no,yes,2,7,1,0.5\nLayer2=b,No\nLayer3=\nLayer4=NEW\n"
                           "Layer5=pipes,-3,Yes,0,300,-2,99\n";
    uiQueueAnswer(IDOK, file);
    m_dialog->OnLoad();
    // This refers to the dialog's own list, so it also shows the result of the second load below.
    const tLayerElements& e = m_dialog->Elements();
    // Reading stops at the empty Layer3, so neither NEW nor pipes is added and the four rows stay
    // four.
    ASSERT_EQ(e.size(), 4u) << "the empty third key ends the file";
    EXPECT_EQ(e[3].name, "C");
    EXPECT_EQ(e[3].visible, 0);
    EXPECT_EQ(e[3].locked, 1);
    EXPECT_DOUBLE_EQ(e[3].magnification, 2);
    EXPECT_EQ(e[3].pen, 7);
    EXPECT_EQ(e[1].visible, 1) << "the current layer stays visible";

    std::ofstream(file) << "[Layers]\nLayer1=pipes,Yes,No,0,300,-2,99\n";
    uiQueueAnswer(IDOK, file);
    m_dialog->OnLoad();
    // A name that no row has is appended as a new row, here at index 4.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[4].name, "PIPES");
    EXPECT_DOUBLE_EQ(e[4].magnification, kLeastLayerMagnification) << "a file's values come into range";
    // Out of range values are replaced rather than refused: pen 300 and line type -2 both become
    // 1, and width 99 is cut to the limit of 10.
    EXPECT_EQ(e[4].pen, 1);
    EXPECT_EQ(e[4].lineType, 1);
    EXPECT_DOUBLE_EQ(e[4].width, 10.0);
    EXPECT_EQ(e[4].openingIndex, 0);
}

TEST_F(LayerSettingsTest, EditlayCancelledChangesNothingAndTheDialogIsPictured) {
    // The script acts inside the dialog before it is closed with the given answer. Here the rows
    // are sorted first and then cancelled, so the table must keep its old order.
    uiQueueAnswer(IDCANCEL, "press 2519");
    EXPECT_EQ(cadEditLayers(Engine()), -1);
    EXPECT_EQ(LayerNames(), (Names{"0", "B", "A", "C"}));
    uiQueueAnswer(IDOK, "press 2519; check 1002; check 1235");
    // After the sort B, the current layer, lies at index 2.
    EXPECT_EQ(cadEditLayers(Engine()), 2);
    EXPECT_EQ(LayerNames(), (Names{"0", "A", "B", "C"}));
    // The two boxes checked by the script set the highlight mode and open all layers; like the
    // rows, these settings reach the table with OK.
    EXPECT_EQ(Layers().GetHighlightMode(), kHighlightRainbow);
    EXPECT_TRUE(Layers().AllLayersOpen());

    Open();
    m_dialog->ShowWindow(SW_SHOW);
    // Several rounds, so that painting which causes further messages is finished before the
    // picture is taken.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const std::filesystem::path png = m_folder / "layer_settings_dialog.png";
    ASSERT_TRUE(m_dialog->SaveAsPng(png.string().c_str()));
    // A crude lower limit that catches an empty picture file without comparing pixels.
    EXPECT_GT(std::filesystem::file_size(png), 2000u);
    // Overwrites an older picture, since copying onto an existing file would otherwise throw on a
    // second run.
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

TEST_F(LayerSettingsTest, UpAndDownShowTheLibrarysArrowPictures) {
    // Has to come before Open, so that the pictures are there when the dialog makes its buttons.
    cadRegisterWindowBitmaps();
    Open();
    // Black pixels of a button's picture, and how many of them touch a black neighbour on the right.
    const auto black = [&](int id) {
        CBitmap pixels;
        EXPECT_TRUE(uiCopyWindowPixels(*m_dialog->GetDlgItem(id), pixels));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
        const CSize size = pixels.GetBitmapDimension();
        // The second number tells solid from checkered: a solid run of 5 black pixels adds 5 and
        // 4, while 5 black pixels with gaps between them add 5 and 0.
        std::pair<int, int> count{0, 0};
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (dc.GetPixel(x, y) == RGB(0, 0, 0)) {
                    ++count.first;
                    // The right edge is tested first, so no pixel outside the picture is read.
                    count.second += x + 1 < size.cx && dc.GetPixel(x + 1, y) == RGB(0, 0, 0) ? 1 : 0;
                }
        return count;
    };
    // The comparison below relies on Up being disabled and Down enabled right after opening.
    ASSERT_FALSE(Enabled(CLayerSettingsDlg::kUp));
    const auto down = black(CLayerSettingsDlg::kDown);
    const auto up = black(CLayerSettingsDlg::kUp);
    EXPECT_GT(down.first, 40) << "the arrow is drawn";
    EXPECT_GT(down.second, 20) << "solid";
    // Disabled without a disabled picture: the arrow checkered, about half its pixels.
    EXPECT_GT(up.first, down.first / 3);
    // With 60 black pixels in the enabled arrow, the checkered one must have between 21 and 39.
    EXPECT_LT(up.first, down.first * 2 / 3);
    EXPECT_EQ(up.second, 0);
    // Row 2 has a row above it that it can change places with, so Up becomes enabled.
    Grid().GotoCell(G::kName, 2);
    PeekAndPump();
    EXPECT_GT(black(CLayerSettingsDlg::kUp).second, 20) << "enabled: solid";
}
