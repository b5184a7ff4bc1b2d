// The pen colours of CAD.INI [COLORS], setting a native pen's colour and
// switching the colour mode from the command line.
#include <fstream>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_table.h"
#include "cad/style/pen_colour_verbs.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

// The native pen colours, the colour mode and its changed flag are process-wide. The fixture saves
// them, starts each test in native mode with the flag cleared, and restores them afterwards.
class PenColourVerbs : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::copy(std::begin(cadNativePenColours), std::end(cadNativePenColours), m_native);
        m_mode = cadAutoCadColours;
        m_changed = cadColourModeChanged;
        cadAutoCadColours = 0;
        cadColourModeChanged = 0;
        // The palettes are derived from the colours and the mode, so they are rebuilt after these
        // are set, here and in TearDown.
        cadBuildPalettes();
    }
    void TearDown() override {
        std::copy(std::begin(m_native), std::end(m_native), cadNativePenColours);
        cadAutoCadColours = m_mode;
        cadColourModeChanged = m_changed;
        cadBuildPalettes();
        WindowTest::TearDown();
    }
    // Reads straight from the file, past the globals. A missing key gives an empty string, which
    // the tests use to show that nothing was written.
    std::string Ini(const char* key) const {
        char value[64] = {};
        GetPrivateProfileString("COLORS", key, "", value, sizeof value, GetAllPaths()->cadIniPath.c_str());
        return value;
    }
    // Keeps the message boxes in the order shown and leaves out other modal records.
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }

    COLORREF m_native[kNativePenCount] = {};
    std::int32_t m_mode = 0, m_changed = 0;
};

TEST_F(PenColourVerbs, CadIniSetsTheNativePensAndTheModeAndGetsThemBack) {
    {
        // The enclosing block closes the stream, so the text is on disk before cadReadPenColours
        // looks for it.
        std::ofstream out(GetAllPaths()->cadIniPath);
        out << "[COLORS]\npen1=300 20 20\npen2=12 oops\npen3=1 2 3\nUse_AutoCAD_Colors=2\n";
    }
    // Kept before the file is read, because the malformed pen2 line has to leave this value
    // standing.
    const COLORREF pen2 = cadNativePenColours[2];
    cadReadPenColours();
    cadBuildPalettes();
    // Each part keeps its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(cadNativePenColours[1], RGB(44, 20, 20));
    EXPECT_EQ(cadNativePenColours[2], pen2) << "a malformed value is skipped";
    EXPECT_EQ(cadNativePenColours[3], RGB(1, 2, 3));
    EXPECT_EQ(cadAutoCadColours, 2);
    // In mode 2 pen 3 shows the fixed green although the file gives it 1 2 3; the file's colour
    // goes to the native palette, checked next.
    EXPECT_EQ(cadPenTable[3], RGB(0, 255, 0)) << "the AutoCAD-compatible table is in use";
    EXPECT_EQ(cadNativePalette[3], RGB(1, 2, 3));

    cadWritePenColours();
    // The colours in use are written, not the text that was read, so 300 comes back as 44 and the
    // malformed pen2 line is replaced by a proper one. Pen 15, which the file did not have, is
    // added.
    EXPECT_EQ(Ini("pen1"), "44 20 20");
    EXPECT_EQ(Ini("pen2"), std::to_string(GetRValue(pen2)) + " " + std::to_string(GetGValue(pen2)) + " " +
                               std::to_string(GetBValue(pen2)));
    EXPECT_EQ(Ini("pen15"), "192 192 192");
    EXPECT_EQ(Ini("Use_AutoCAD_Colors"), "2");
}

TEST_F(PenColourVerbs, SettingAPenColourRefusesOtherPensAndTheOtherMode) {
    // Pens 0 and 16 lie just outside the range on either side. Pen 3 is a valid number, so its
    // refusal is due to the mode alone.
    struct Case {
        int mode;
        int pen;
        const char* message;
    } cases[] = {
        {1, 3, "You may only set pen colors in native CAD color mode"},
        {0, 0, "The pen number must be between 1 and 15"},
        {0, 16, "The pen number must be between 1 and 15"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's records, so the comparison below sees one message and no more.
        uiClearAnswers();
        cadAutoCadColours = c.mode;
        // Changing the mode variable does not refill the table; it is rebuilt before its value is
        // noted for comparison.
        cadBuildPenTable();
        const COLORREF before = cadPenTable[c.pen];
        EXPECT_EQ(cadSetPenColour(Window().Engine(), c.pen, RGB(1, 2, 3)), -1) << c.pen;
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.message}) << c.pen;
        EXPECT_EQ(cadPenTable[c.pen], before);
        EXPECT_EQ(Ini("pen3"), "");
    }
    cadAutoCadColours = 0;
    cadBuildPenTable();
    uiClearAnswers();
    // Cleared first, so that a dirty view at the end can be put down to the colour change.
    Window().gsSetViewDirty(false);
    EXPECT_EQ(cadSetPenColour(Window().Engine(), 15, RGB(1, 2, 3)), 0);
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_EQ(cadPenTable[15], RGB(1, 2, 3));
    EXPECT_EQ(cadNativePalette[15], RGB(1, 2, 3));
    EXPECT_EQ(Ini("pen15"), "1 2 3");
    EXPECT_TRUE(Window().gsGetViewDirty());
}

TEST_F(PenColourVerbs, SetColorAsksThePenAndItsColour) {
    // The arguments are the pen and then red, green and blue, answering the verb's questions in
    // turn.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SETCOLOR", "4 10 20 30", false), 0);
    EXPECT_EQ(cadPenTable[4], RGB(10, 20, 30));
    EXPECT_EQ(Ini("pen4"), "10 20 30");
    // The pen is held to 0 to 15: 0 is then refused, and 15 can be reached.
    uiClearAnswers();
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SETCOLOR", "-3 1 1 1", false), -1);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"The pen number must be between 1 and 15"});
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SETCOLOR", "99 7 8 9", false), 0);
    EXPECT_EQ(cadPenTable[15], RGB(7, 8, 9));
    // Parts are wrapped, unlike the pen number, which is held to its range: 300 gives 44, -1 gives
    // 255 and 256 gives 0.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SETCOLOR", "14 300 -1 256", false), 0);
    EXPECT_EQ(cadPenTable[14], RGB(44, 255, 0)) << "each part's low eight bits";
    // "!" keeps the pen's colour part.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SETCOLOR", "14 ! 9 !", false), 0);
    EXPECT_EQ(cadPenTable[14], RGB(44, 9, 0));
}

TEST_F(PenColourVerbs, TheModeVerbSwitchesOnlyForAnotherMode) {
    tVerbDispatcher& commands = Window().Engine().Commands();
    Window().gsSetViewDirty(false);
    // The first answer is the mode, the second the changed flag. In the three calls of this test
    // the result equals the mode then in force, so the 1 returned below is not an error.
    EXPECT_EQ(commands.InvokeVerb("SETACADCOLORMODE", "0 1", false), 0);
    EXPECT_EQ(cadColourModeChanged, 1) << "answered with the mode in use: only the flag changes";
    EXPECT_EQ(cadAutoCadColours, 0);
    EXPECT_FALSE(Window().gsGetViewDirty());

    EXPECT_EQ(commands.InvokeVerb("SETACADCOLORMODE", "1 0", false), 1);
    EXPECT_EQ(cadAutoCadColours, 1);
    // Pen 7 tells the two tables apart: white in the AutoCAD-compatible one and cyan in the native
    // one, which the last call brings back.
    EXPECT_EQ(cadPenTable[7], RGB(255, 255, 255));
    EXPECT_TRUE(Window().gsGetViewDirty());

    EXPECT_EQ(commands.InvokeVerb("SETACADCOLORMODE", "0 0", false), 0);
    EXPECT_EQ(cadPenTable[7], RGB(0, 255, 255));
}

}  // namespace
