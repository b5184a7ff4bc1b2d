/*
 * Checks the pen dialog from its layout and hit testing to the pen it finally returns, along with
 * the colour chooser and the prompt that macros use. Tests either click on a modeless dialog or
 * queue scripted answers that a modal one consumes, and then read the shared presets, where the
 * selected pen is kept. Colour mode, native colours and presets are process-wide, so a guard
 * object saves and restores them around each test. The mode has to be set before a dialog is
 * opened, because it decides the number of standard cells, the grey row and the numbering of the
 * palette.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_table.h"
#include "cad/style/pen_dialog.h"
#include "cad/style/pen_prompt.h"
#include "macro_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

// Keeps the process-wide colour state of one test from the next.
class PenColourState {
public:
    PenColourState() {
        std::copy(std::begin(cadNativePenColours), std::end(cadNativePenColours), m_native);
        m_mode = cadAutoCadColours;
        m_changed = cadColourModeChanged;
        m_presets = cadPenDialogPresets();
        // Makes sure that a pen table exists before a test reads or changes it.
        cadEnsurePenTable();
    }
    ~PenColourState() {
        std::copy(std::begin(m_native), std::end(m_native), cadNativePenColours);
        cadAutoCadColours = m_mode;
        cadColourModeChanged = m_changed;
        cadPenDialogPresets() = m_presets;
        // The palettes follow from the colours and mode just restored, so they are rebuilt last.
        cadBuildPalettes();
    }

private:
    COLORREF m_native[kNativePenCount];
    std::int32_t m_mode;
    std::int32_t m_changed;
    tPenDialogPresets m_presets;
};

// Returns copies in the order recorded, so the result stays usable after uiClearAnswers.
std::vector<ModalRecord> RecordsOf(const std::string& kind) {
    std::vector<ModalRecord> found;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == kind)
            found.push_back(r);
    return found;
}

std::string TextOf(CWnd& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Works with fractional cell sizes, so rounding errors do not add up along a row. With a rectangle
// 100 wide and 15 columns a cell is 6.67 wide, and the centre of column 14 is int(14.5 * 6.67) =
// 96, still inside.
CPoint CentreOfCell(const RECT& r, int columns, int rows, int column, int row) {
    const double w = static_cast<double>(r.right - r.left) / columns;
    const double h = static_cast<double>(r.bottom - r.top) / rows;
    return CPoint(r.left + static_cast<int>((column + 0.5) * w), r.top + static_cast<int>((row + 0.5) * h));
}

// SendMessage returns after the dialog has handled the click, so the selection can be checked on
// the next line. The point is in client coordinates.
void Click(CWnd& dialog, CPoint p, UINT message = WM_LBUTTONDOWN) {
    dialog.SendMessage(message, 0, MAKELPARAM(p.x, p.y));
}

class PenColourDialog : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadAutoCadColours = 0;
        cadBuildPenTable();
        cadPenDialogPresets() = tPenDialogPresets{true, 5};
    }
    // A modeless dialog opened at pen 5, to click on.
    CColorDlg& Open(bool logicalPens = true, bool modeSwitch = false) {
        // The presets hold the logical-pens switch and the selected pen, and are filled before the
        // dialog is made. Assigning m_dialog then deletes the previous dialog, so a reference from
        // an earlier call is no longer valid.
        cadPenDialogPresets() = tPenDialogPresets{logicalPens, 5};
        m_dialog = std::make_unique<CColorDlg>(nullptr, nullptr, 5, modeSwitch);
        EXPECT_TRUE(m_dialog->Create());
        return *m_dialog;
    }
    void TearDown() override {
        // Some tests destroy the window themselves, so it is destroyed here just when there still
        // is one.
        if (m_dialog && m_dialog->m_hWnd != nullptr)
            m_dialog->DestroyWindow();
        m_dialog.reset();
        WindowTest::TearDown();
    }
    // Reads the shared presets and not the dialog, so it also works after the dialog has closed.
    static int Selected() { return cadPenDialogPresets().pen; }

    // As a member it is constructed before SetUp changes the mode and destroyed after TearDown, so
    // it captures and restores the state from outside the test.
    PenColourState m_colours;
    std::unique_ptr<CColorDlg> m_dialog;
};

TEST_F(PenColourDialog, OpensWithTheGroupsOfTheColourModeAndTheTextsOfThePen) {
    // Without logical pens and without the mode switch, ByLayer, ByBlock and the mode check box
    // are all disabled.
    CColorDlg& dialog = Open(false, false);
    EXPECT_TRUE(dialog.GetDlgItem(CColorDlg::kNativeStandardGroup)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(CColorDlg::kAcadStandardGroup)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(CColorDlg::kGreyGroup)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(CColorDlg::kByLayer)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(CColorDlg::kByBlock)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(CColorDlg::kAcadColours)->IsWindowEnabled());
    EXPECT_EQ(TextOf(dialog, CColorDlg::kColourEdit), "5");

    Click(dialog, CentreOfCell(dialog.StandardRect(), 15, 1, 0, 0));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(TextOf(dialog, CColorDlg::kColourEdit), "1");
    // Each part is padded to three digits, so 0 shows as 000.
    EXPECT_EQ(TextOf(dialog, CColorDlg::kComponents), "Components: R 255 G 000 B 000");

    cadAutoCadColours = 1;
    CColorDlg acad(nullptr, nullptr, 256, true);
    // Both the preset and the constructor get 256, the number of ByLayer. It has no colour of its
    // own, so the components below read zero.
    cadPenDialogPresets() = tPenDialogPresets{true, 256};
    ASSERT_TRUE(acad.Create());
    EXPECT_FALSE(acad.GetDlgItem(CColorDlg::kNativeStandardGroup)->IsWindowVisible());
    EXPECT_TRUE(acad.GetDlgItem(CColorDlg::kGreyGroup)->IsWindowVisible());
    EXPECT_TRUE(acad.GetDlgItem(CColorDlg::kByLayer)->IsWindowEnabled());
    EXPECT_TRUE(acad.GetDlgItem(CColorDlg::kAcadColours)->IsWindowEnabled());
    EXPECT_EQ(acad.IsDlgButtonChecked(CColorDlg::kAcadColours), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(TextOf(acad, CColorDlg::kColourEdit), "ByLayer");
    EXPECT_EQ(TextOf(acad, CColorDlg::kComponents), "Components: R 000 G 000 B 000");
    acad.DestroyWindow();
}

TEST_F(PenColourDialog, LeftClicksSelectThePenOfTheCellInEitherMode) {
    struct Case {
        int mode;
        int area;  // 0 standard, 1 grey, 2 palette
        int column, row;
        int pen;
    };
    // The listed native palette cells follow 16 + 10 * column + row: column 3 starts at 46, and
    // the last cell is 16 + 230 + 9 = 255. In the other mode the top row holds 18 + 10 * column,
    // so column 4 gives 58, and numbers do not simply rise downwards: column 2 has 30 in row 4.
    const Case cases[] = {
        {0, 0, 0, 0, 1},  {0, 0, 14, 0, 15}, {0, 2, 0, 0, 16},   {0, 2, 3, 0, 46},  {0, 2, 23, 9, 255},
        {1, 0, 0, 0, 1},  {1, 0, 8, 0, 9},   {1, 1, 0, 0, 250},  {1, 1, 5, 0, 255}, {1, 2, 0, 0, 18},
        {1, 2, 4, 0, 58}, {1, 2, 2, 4, 30},  {1, 2, 23, 9, 249},
    };
    for (const Case& c : cases) {
        // Set before Open, since both the dialog and cadStandardPenCount below go by the mode.
        cadAutoCadColours = c.mode;
        CColorDlg& dialog = Open();
        const RECT& area = c.area == 0   ? dialog.StandardRect()
                           : c.area == 1 ? dialog.GreyRect()
                                         : dialog.PaletteRect();
        // Standard pens form one row of 15 or 9 cells depending on the mode, the greys one row of
        // 6, and the palette 24 columns by 10 rows.
        const int columns = c.area == 0 ? cadStandardPenCount() : c.area == 1 ? 6 : 24;
        Click(dialog, CentreOfCell(area, columns, c.area == 2 ? 10 : 1, c.column, c.row));
        EXPECT_EQ(Selected(), c.pen) << "mode " << c.mode << " area " << c.area << " cell " << c.column << ","
                                     << c.row;
        // The last pixel of the kept rectangle still belongs to the last cell.
        if (c.area == 0 && c.column == columns - 1) {
            // The right edge of a RECT is exclusive, so right - 1 is the last pixel inside.
            // Rounding there must not lead to a column past the end.
            Click(dialog, CPoint(area.right - 1, area.top));
            EXPECT_EQ(Selected(), c.pen);
        }
        // Closes this window before the next round replaces the dialog object.
        m_dialog->DestroyWindow();
    }
}

TEST_F(PenColourDialog, NineStandardPensHaveWiderCellsAndGreysAreOnlyInTheAcadMode) {
    CColorDlg& native = Open();
    // A copy, not a reference: the second Open below deletes the dialog that owns the rectangle,
    // and the widths are compared after that.
    const RECT nativeRow = native.StandardRect();
    EXPECT_EQ(native.GreyRect().right - native.GreyRect().left, 0);
    // Across the top row a native dialog offers only its fifteen standard pens.
    for (int x = 0; x < 600; x += 3) {
        // PenAt answers -1 between and beyond the cells; a number above 15 would mean that another
        // picture reaches into this row.
        const int pen = native.PenAt(CPoint(x, nativeRow.top + 2));
        EXPECT_TRUE(pen == -1 || (pen >= 1 && pen <= 15)) << x << ": " << pen;
    }
    native.DestroyWindow();

    cadAutoCadColours = 1;
    CColorDlg& acad = Open();
    const RECT acadRow = acad.StandardRect();
    // Compares the width of one cell, with nine pens in the one row and fifteen in the other.
    EXPECT_GT((acadRow.right - acadRow.left) / 9, (nativeRow.right - nativeRow.left) / 15);
    Click(acad, CPoint(acad.PaletteRect().right + 50, acad.PaletteRect().bottom + 50));
    EXPECT_EQ(Selected(), 5) << "a click outside the pictures selects nothing";
}

TEST_F(PenColourDialog, PaintsEachCellInThePenColourItSelects) {
    cadAutoCadColours = 1;
    CColorDlg& dialog = Open();
    RECT client;
    dialog.GetClientRect(&client);
    // The recorder is as large as the client area, so the dialog's rectangles can be used on it
    // unchanged.
    CRecordingDC dc(client.right, client.bottom);
    dialog.PaintPictures(dc);
    const auto colourAt = [&](CPoint p) { return dc.GetPixel(p.x, p.y); };
    for (int column : {0, 7, 23}) {
        for (int row : {0, 4, 9}) {
            const CPoint p = CentreOfCell(dialog.PaletteRect(), 24, 10, column, row);
            // The expected colour is looked up through PenAt, which ties painting to hit testing:
            // a cell painted for one pen but selecting another fails here.
            EXPECT_EQ(colourAt(p), cadPenTable[dialog.PenAt(p)]) << column << "," << row;
        }
    }
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(colourAt(CentreOfCell(dialog.GreyRect(), 6, 1, cell, 0)), cadGreyShade(cell)) << cell;
    // The bottom of a standard cell is clear of its number.
    const CPoint last = CentreOfCell(dialog.StandardRect(), 9, 1, 8, 0);
    // bottom - 1 is the last row inside the cell, as the rectangle's bottom edge is exclusive.
    EXPECT_EQ(colourAt(CPoint(last.x, dialog.StandardRect().bottom - 1)), cadPenTable[9]);
    // The swatch shows the selected pen, which is still the opening pen 5.
    const RECT& swatch = dialog.SwatchRect();
    EXPECT_EQ(colourAt(CPoint((swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2)),
              cadPenTable[5]);
}

TEST_F(PenColourDialog, TheTypedPenIsReadAtOnceAndTheFieldRewrittenWhenLeft) {
    CColorDlg& dialog = Open();
    // Setting the text acts like typing, and the selection follows without any button. Case does
    // not matter.
    dialog.SetDlgItemText(CColorDlg::kColourEdit, "bylayer");
    EXPECT_EQ(Selected(), 256);
    EXPECT_EQ(TextOf(dialog, CColorDlg::kColourEdit), "bylayer") << "not rewritten under the typist";
    // The low word of wParam is the control's id and the high word the notification. Leaving the
    // field is what puts the name into its standard spelling.
    dialog.SendMessage(WM_COMMAND, MAKELONG(CColorDlg::kColourEdit, EN_KILLFOCUS), 0);
    EXPECT_EQ(TextOf(dialog, CColorDlg::kColourEdit), "ByLayer");
    // Reading stops at the first character that is no digit, so "1x" is pen 1.
    dialog.SetDlgItemText(CColorDlg::kColourEdit, "1x");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(TextOf(dialog, CColorDlg::kComponents), "Components: R 255 G 000 B 000");
}

TEST_F(PenColourDialog, ScriptedAnswersChooseThePenAndCancelRestoresTheFirst) {
    struct Case {
        const char* script;
        int result;
        bool logicalPens;
        int pen;
    };
    // Accepted numbers run from 0 (ByBlock) to 256 (ByLayer); 257 and -4 lie outside and leave the
    // opening pen 5. Text without digits reads as 0, so "abc" gives ByBlock. With logical pens
    // switched off, 0 is refused too and 5 stays.
    const Case cases[] = {
        {"type 1009 bylayer", IDOK, true, 256},
        {"type 1009 ByBlock", IDOK, true, 0},
        {"type 1009 37", IDOK, true, 37},
        {"type 1009 256", IDOK, true, 256},
        {"type 1009 257", IDOK, true, 5},
        {"type 1009 -4", IDOK, true, 5},
        {"type 1009 abc", IDOK, true, 0},
        {"press 1012", IDOK, true, 256},
        {"press 1013", IDOK, true, 0},
        {"type 1009 40;type 1009 41", IDCANCEL, true, 5},
        // Without the logical pens none can be typed in either.
        {"type 1009 bylayer", IDOK, false, 5},
        {"type 1009 0", IDOK, false, 5},
        {"type 1009 12", IDOK, false, 12},
    };
    for (const Case& c : cases) {
        // Clears the records as well as the answers, so exactly one dialog is expected per case.
        uiClearAnswers();
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(cadChoosePen(nullptr, nullptr, c.logicalPens, 5, false), c.pen) << c.script;
        EXPECT_EQ(Selected(), c.pen) << c.script;
        // Asserted rather than expected, because the next lines index the first record.
        ASSERT_EQ(RecordsOf("Dialog").size(), 1u);
        EXPECT_EQ(RecordsOf("Dialog")[0].caption, "Select Color");
        EXPECT_EQ(RecordsOf("Dialog")[0].text, "103");
    }
    uiClearAnswers();
    // No answer is queued, and the opening pen comes back, 77 here.
    EXPECT_EQ(cadChoosePen(nullptr, nullptr, true, 77, false), 77) << "headless and unanswered: cancelled";
}

TEST_F(PenColourDialog, CancelAfterClicksReturnsTheOpeningPen) {
    CColorDlg& dialog = Open();
    // Two different selections are made first, so Cancel has to go back to the opening pen and not
    // merely to the one before.
    Click(dialog, CentreOfCell(dialog.StandardRect(), 15, 1, 2, 0));
    Click(dialog, CentreOfCell(dialog.PaletteRect(), 24, 10, 5, 5));
    EXPECT_NE(Selected(), 5);
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(Selected(), 5);
}

// The host frame, noting what it is sent.
class Frame : public CWnd {
public:
    std::vector<UINT> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Messages below WM_USER, such as those sent while the window is created, are left out, so
        // the test can compare the complete list. All messages still go on to the base class.
        if (message >= WM_USER)
            messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(PenColourDialog, TheModeCheckBoxSwitchesTheColourModeAndTellsTheFrame) {
    Frame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 100}, nullptr, 0));
    CWnd* oldFrame = cadLibrary().frame;
    // The library's frame pointer is global and this frame is local, so the old pointer is put
    // back before the test ends.
    cadLibrary().frame = &frame;
    // The script ticks the mode check box and then the dialog closes with OK. It is queued first
    // because DoModal takes its answer while it runs.
    uiQueueAnswer(IDOK, "check 1022");
    cadPenDialogPresets().byLayerAndBlock = true;
    CColorDlg dialog(nullptr, nullptr, 5, true);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    cadLibrary().frame = oldFrame;
    EXPECT_EQ(cadAutoCadColours, 1);
    EXPECT_EQ(cadColourModeChanged, 1);
    EXPECT_EQ(cadPenTable[7], RGB(255, 255, 255)) << "the table is rebuilt for the new mode";
    // Compares the whole list: the frame is told once and gets no other message of this range.
    EXPECT_EQ(frame.messages, std::vector<UINT>{kCadPenListMessage});
    frame.DestroyWindow();
}

TEST_F(PenColourDialog, RightClickEditsANativeStandardColour) {
    CColorDlg& dialog = Open();
    // Queued before the click, because the colour chooser opens and closes within it. The hex
    // parts 10, 20 and 30 are 16, 32 and 48, as the file shows them below.
    uiQueueAnswer(IDOK, "#102030");
    Click(dialog, CentreOfCell(dialog.StandardRect(), 15, 1, 2, 0), WM_RBUTTONDOWN);
    EXPECT_EQ(cadPenTable[3], RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(cadNativePenColours[3], RGB(0x10, 0x20, 0x30));
    char written[32] = {};
    GetPrivateProfileString("COLORS", "pen3", "", written, sizeof written, GetAllPaths()->cadIniPath.c_str());
    EXPECT_STREQ(written, "16 32 48");
    // A right click also selects the pen it edits.
    EXPECT_EQ(Selected(), 3);
    EXPECT_TRUE(dialog.PensChanged());
    EXPECT_EQ(TextOf(dialog, CColorDlg::kComponents), "Components: R 016 G 032 B 048");

    // A cancelled chooser changes nothing.
    uiQueueAnswer(IDCANCEL);
    Click(dialog, CentreOfCell(dialog.StandardRect(), 15, 1, 6, 0), WM_RBUTTONDOWN);
    EXPECT_NE(cadPenTable[7], RGB(0x10, 0x20, 0x30));
    // The window is closed here because Open below replaces the object that this reference names.
    dialog.DestroyWindow();

    cadAutoCadColours = 1;
    CColorDlg& acad = Open();
    const COLORREF before = cadPenTable[3];
    // Forgets the two choosers shown above, so an empty list means that the click in this mode
    // opened none.
    uiClearAnswers();
    Click(acad, CentreOfCell(acad.StandardRect(), 9, 1, 2, 0), WM_RBUTTONDOWN);
    EXPECT_TRUE(RecordsOf("ColorDialog").empty());
    EXPECT_EQ(cadPenTable[3], before);
    EXPECT_FALSE(acad.PensChanged());
}

TEST_F(PenColourDialog, APictureOfTheDialogShowsThePensOfTheNativeMode) {
    CColorDlg& dialog = Open(true, true);
    Click(dialog, CentreOfCell(dialog.PaletteRect(), 24, 10, 4, 3));
    // The picture goes to the system's temporary folder, so the test removes it itself once it has
    // been copied.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pen_dialog.png";
    ASSERT_TRUE(dialog.SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove(file);
}

TEST_F(PenColourDialog, TheWindowsPenDialogOffersTheLogicalPens) {
    CCadWindow& view = Window();
    // The script presses the ByLayer button, and its number 256 comes back as the result. When
    // cancelled, the pen passed in is returned, 9 here.
    uiQueueAnswer(IDOK, "press 1012");
    EXPECT_EQ(view.gsSetupPenDialog(nullptr, 9, nullptr), 256);
    uiQueueAnswer(IDCANCEL, "type 1009 33");
    EXPECT_EQ(view.gsSetupPenDialog(nullptr, 9, nullptr), 9);
}

// Returns the whole file as one string, so that before and after can be compared; a file that
// cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PenColourDialog, TheColourChooserKeepsItsCustomColoursInCadIni) {
    const std::filesystem::path ini = m_folder / "Users" / "Guest" / "CAD.INI";
    {
        std::ofstream out(ini);
        out << "[COLORS]\nCustColor3=300 20 20\nCustColor4=12 oops\n";
    }
    // Points the program's paths at the test folder, so the chooser reads and writes the CAD.INI
    // made above.
    cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    const std::string before = FileText(ini);

    COLORREF colour = RGB(1, 2, 3);
    // Cancelling has to leave both the caller's colour and the file as they were.
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(cadChooseColour(nullptr, colour, false));
    EXPECT_EQ(colour, RGB(1, 2, 3));
    EXPECT_EQ(FileText(ini), before);

    uiQueueAnswer(IDOK, "#0a0b0c");
    EXPECT_TRUE(cadChooseColour(nullptr, colour, true));
    EXPECT_EQ(colour, RGB(10, 11, 12));
    const std::string after = FileText(ini);
    // Accepting writes all sixteen custom colours, not just the chosen one: 300 is stored as its
    // low eight bits, 44, and the malformed entry 4 is replaced by a proper value.
    EXPECT_NE(after.find("CustColor3=44 20 20"), std::string::npos) << after;
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(after.find("CustColor" + std::to_string(i) + "="), std::string::npos) << i;
    EXPECT_EQ(after.find("oops"), std::string::npos);
}

TEST_F(PenColourDialog, FromCadPenPutsAPensColourIntoTheChooser) {
    // The current view is global and some cases set it to null, so it is restored at the end.
    CCadWindow* before = cadGetCurrentView();
    struct Case {
        const char* what;
        bool allowed, view;
        const char* penScript;
        COLORREF expected;
        bool penDialogShown;
    };
    // cadPenTable[12] is read when this array is built, after SetUp has filled the table for the
    // native mode.
    const Case cases[] = {
        {"a pen", true, true, "type 1009 12", cadPenTable[12], true},
        {"ByLayer has no colour of its own", true, true, "press 1012", RGB(1, 2, 3), true},
        {"pen dialog cancelled", true, true, nullptr, RGB(1, 2, 3), true},
        {"button not allowed", false, true, "type 1009 12", RGB(1, 2, 3), false},
        {"no view to take pens from", true, false, "type 1009 12", RGB(1, 2, 3), false},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        cadSetCurrentView(c.view ? &Window() : nullptr);
        // Answers are taken in the order queued: the chooser comes first and its script presses
        // the extra button, which opens the pen dialog for the second answer. Where the button
        // does nothing, the second answer is left over and cleared in the next round.
        uiQueueAnswer(IDOK, "press extra");
        if (c.penScript != nullptr)
            uiQueueAnswer(IDOK, c.penScript);
        else
            uiQueueAnswer(IDCANCEL);
        COLORREF colour = RGB(1, 2, 3);
        // The result is that of the chooser, so it is true even when the inner pen dialog was
        // cancelled; the colour then just stays unchanged.
        EXPECT_TRUE(cadChooseColour(nullptr, colour, c.allowed)) << c.what;
        EXPECT_EQ(colour, c.expected) << c.what;
        // Tells a pen dialog that was cancelled from one that never opened, as the colour is the
        // same in both cases.
        EXPECT_EQ(RecordsOf("Dialog").size(), c.penDialogShown ? 1u : 0u) << c.what;
    }
    uiClearAnswers();
    cadSetCurrentView(before);
}

// Runs on the macro fixture, but needs the same guard because the prompts can reach the dialog and
// its shared presets.
class PenPrompt : public MacroTest {
public:
    PenColourState m_colours;
};

TEST_F(PenPrompt, MacroInputAnswersUnlessOnlyTheDialogWillDo) {
    tMacroState& state = cadMacroState();
    std::int32_t pen = 3;
    // No dialog answer is queued at this point, so the 12 can come from the typed text alone.
    ASSERT_TRUE(state.SetTypedAhead("12"));
    state.TextActive = 1;
    cadChoosePenFor(Engine(), pen, 0);
    EXPECT_EQ(pen, 12);
    EXPECT_TRUE(RecordsOf("Dialog").empty());

    ASSERT_TRUE(state.SetTypedAhead("40"));
    state.TextActive = 1;
    // Both sources now have an answer, 40 typed ahead and 77 in the dialog. The last argument 1
    // makes the call pass over the typed text, so 77 wins.
    uiQueueAnswer(IDOK, "type 1009 77");
    cadChoosePenDialogFor(Engine(), pen, 1);
    EXPECT_EQ(pen, 77);
    EXPECT_EQ(RecordsOf("Dialog").size(), 1u);
}

TEST_F(PenPrompt, WithoutMacroInputTheDialogAsksAndOnlyTheFullFormOffersLogicalPens) {
    std::int32_t pen = 3;
    uiQueueAnswer(IDOK, "press 1012");
    // With 0 as the last argument and no typed text, the dialog is asked as well, and this form
    // accepts ByLayer.
    cadChoosePenDialogFor(Engine(), pen, 0);
    EXPECT_EQ(pen, 256);

    uiQueueAnswer(IDOK, "type 1009 bylayer");
    // Reset, because the call above left 256. The short form refuses the typed name, so 3 must
    // survive.
    pen = 3;
    cadChoosePenFor(Engine(), pen, 0);
    EXPECT_EQ(pen, 3);

    // The same script switches the mode in the test of the check box, where the dialog was made
    // with the mode switch on.
    uiQueueAnswer(IDOK, "check 1022");
    cadChoosePenFor(Engine(), pen, 0);
    EXPECT_EQ(cadAutoCadColours, 0) << "no colour-mode switch from the short form";

    cadChoosePenFor(Engine(), pen, 0);  // headless, unanswered: cancelled
    EXPECT_EQ(pen, 3);
}

}  // namespace
