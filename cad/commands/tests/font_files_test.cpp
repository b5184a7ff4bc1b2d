// FONTECHAR, FONTACHAR, STOREFONT and LOADFONT on an engine: the character
// cell opened for the next code, a drawn character made into its strokes, the
// table stored in the user folder under the upper-case name, a font file of
// the program folder loaded, and the errors of files that cannot be made or read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/fake_tick_source.h"
#include "cad/file/font_files.h"
#include "cad/store/object_lookup.h"
#include "cad/store/pattern_header.h"
#include "cad/store/stroke_font.h"
#include "drawing_builders.h"
#include "macro_fixture.h"
#include "scripted_prompts.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

class FontFiles : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        fs::create_directories(m_folder / "program");
        UseTestPaths(m_folder, (m_folder / "program").string());
        Prompts().SetUserPrompts(&user);
        cadInitFontTable();
        cadCurrentFontName().clear();
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        cadInitFontTable();
        cadCurrentFontName().clear();
        cadForgetAllPaths();
        MacroTest::TearDown();
    }
    int Run(const char* verb) { return Commands().InvokeVerb(verb, "", false); }
    static std::vector<std::uint8_t> Image() {
        return {gFontTable.Bytes(), gFontTable.Bytes() + gFontTable.TotalLength()};
    }

    QueuedTextPrompts user;
    // A second a reading, so the two-second notes end at once.
    tFakeTickSource clock{1000};
};

TEST_F(FontFiles, AStoredFontLoadsBackAndItsNameIsOfferedNext) {
    tNotices notices;
    ASSERT_TRUE(cadReplaceFontCharacter('A', {{0, 0, 1}, {20, 60, 1}, {40, 0, 0xFF}}, notices));
    const std::vector<std::uint8_t> drawn = Image();
    user.answers = {"roman"};
    EXPECT_EQ(Run("STOREFONT"), 0);
    const fs::path stored = fs::path(GetAllPaths()->userFolder) / "ROMAN.FNT";
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_EQ(fs::file_size(stored), drawn.size());
    EXPECT_EQ(cadCurrentFontName(), "ROMAN");

    // Fonts load from the program folder.
    fs::copy_file(stored, m_folder / "program" / "ROMAN.FNT");
    cadInitFontTable();
    user.answers = {"ROMAN"};
    EXPECT_EQ(Run("LOADFONT"), 0);
    EXPECT_EQ(Image(), drawn);
    EXPECT_EQ(user.asked, (std::vector<std::string>{"What font name do you wish to store this font as?",
                                                    "Which font would you like to load"}));
    EXPECT_EQ(user.offered, (std::vector<std::string>{"", "ROMAN"}));
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(FontFiles, FilesThatCannotBeMadeOrReadAreErrors) {
    // A damaged font file: cut short of its total length.
    tNotices notices;
    ASSERT_TRUE(cadStoreStrokeFont((m_folder / "program" / "CUT.FNT").string(), notices));
    fs::resize_file(m_folder / "program" / "CUT.FNT", 1000);
    ASSERT_TRUE(cadReplaceFontCharacter('B', {{1, 1, 0xFF}}, notices));
    const std::vector<std::uint8_t> before = Image();
    uiQueueAnswer(IDOK);
    user.answers = {"CUT"};
    EXPECT_EQ(Run("LOADFONT"), 0);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(cadCurrentFontName(), "");

    fs::remove_all(GetAllPaths()->userFolder);
    uiQueueAnswer(IDOK);
    user.answers = {"lost"};
    EXPECT_EQ(Run("STOREFONT"), -1);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Damaged font file " + (m_folder / "program" / "CUT.FNT").string(), 0), 0u)
        << shown[0];
    EXPECT_EQ(shown[1], "Can't open font file " + GetAllPaths()->userFolder + "/LOST.FNT");
}

}  // namespace

namespace {

constexpr double kMm = 100000.0;

TEST_F(FontFiles, TheDrawnCharacterBecomesItsStrokes) {
    cadCurrentFontCharacter() = 65;
    // Another character's object first, then this one's: a caret and an arc
    // whose ends lie off the millimetre grid.
    Engine().GetVirtualDrawing().addpat("font64");
    cadbuild::AddLine(Engine(), 0, 0, 9 * kMm, 9 * kMm);
    Engine().GetVirtualDrawing().addpat("font65");
    cadbuild::AddLine(Engine(), 0, 0, 20 * kMm, 60 * kMm);
    cadbuild::AddLine(Engine(), 20 * kMm, 60 * kMm, 40 * kMm, 0);
    cadbuild::AddArc(Engine(), 50.5 * kMm, 0, 10.5 * kMm, 3.14159265358979, 0);
    EXPECT_EQ(Run("FONTACHAR"), 0);
    const tStrokeGlyph g = gFontTable.Glyph(65);
    const std::vector<std::uint8_t> bytes(g.data, g.data + g.size);
    EXPECT_EQ(bytes,
              (std::vector<std::uint8_t>{0, 0, 1, 20, 60, 1, 40, 0, 2, 50, 0, 0, 128, 0, 0, 61, 0, 0xFF}));
    EXPECT_TRUE(Shown("MessageBox").empty());

    cadCurrentFontCharacter() = 66;
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("FONTACHAR"), 0);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"character object 'font66' not found"});
    EXPECT_EQ(gFontTable.Glyph(66).size, 3u);
}

}  // namespace

namespace {

TEST_F(FontFiles, EachCharacterCellOffersTheNextCodeAndAsksToStoreOnlyAForeignDrawing) {
    fs::copy_file(fs::path(TV_SOURCE_DIR) / "data" / "Program" / "CHARCELL.DRG",
                  m_folder / "program" / "CHARCELL.DRG");
    cadCurrentFontCharacter() = 64;
    Engine().GetVirtualDrawing().addpat("wall");
    cadbuild::AddLine(Engine(), 0, 0, kMm, kMm);
    Engine().GetVirtualDrawing().addpat("_");
    user.confirms = {false, false, false};
    // The offered code taken as it stands.
    user.answers = {"65", "66"};
    EXPECT_EQ(Run("FONTECHAR"), 65);
    // The character cell holds the cell object: no question about storing it.
    EXPECT_EQ(Run("FONTECHAR"), 66);
    EXPECT_EQ(user.asked,
              (std::vector<std::string>{
                  "Enter character number you want to enter font for",
                  "This deletes current drawing. Do you want to save it ?", "Show existing character ?",
                  "Enter character number you want to enter font for", "Show existing character ?"}));
    EXPECT_EQ(user.offered, (std::vector<std::string>{"65", "66"}));
    EXPECT_EQ(cadFindObjectExact(Engine(), "wall"), 0);
    EXPECT_EQ(cadFindObjectExact(Engine(), "font65"), 0);
    EXPECT_EQ(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetName(), std::string("font66"));
    EXPECT_EQ(cadFindObjectExact(Engine(), "CHARCELL"), 1);
    EXPECT_TRUE(Shown("MessageBox").empty());
}

}  // namespace
