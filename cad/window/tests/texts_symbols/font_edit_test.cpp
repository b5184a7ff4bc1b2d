// FONTECHAR in a window with the shipped character-cell drawing: the drawing
// is cleared (stored first when asked), the cell loaded with its 5 mm grid
// and grid snap and shown whole, the stored character shown when asked, and
// the character's object started for FONTACHAR to find.
#include <filesystem>
#include <string>
#include <vector>

#include "cad/file/font_files.h"
#include "cad/input/cursor.h"
#include "cad/store/element_records.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/object_lookup.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/stroke_font.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMm = 100000.0;

struct ShownText {
    std::string text;
    double x, y;
    int lorg, angle;
    float height, width;
};

class FontEdit : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        fs::create_directories(m_folder / "program");
        fs::copy_file(fs::path(TV_SOURCE_DIR) / "data" / "Program" / "CHARCELL.DRG",
                      m_folder / "program" / "CHARCELL.DRG");
        GetAllPaths()->programFolder = (m_folder / "program").string();
        cadCurrentFontCharacter() = 64;
        cadInitFontTable();
    }
    void TearDown() override {
        cadCurrentFontCharacter() = 64;
        cadInitFontTable();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // A "#" line gives the verb's own result.
    int Run(const std::string& line) { return Engine().ExecuteCommandLine(("#" + line).c_str()); }
    std::string CurrentName() {
        return tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetName();
    }
    // Draws a line object of that name, as a user would before the font editor.
    void DrawObject(const char* name) {
        Engine().GetVirtualDrawing().addpat(name);
        Window().gsAddLine(0, 0, 1000, 1000);
        Engine().GetVirtualDrawing().addpat("_");
    }
    std::vector<ShownText> Texts() {
        std::vector<ShownText> texts;
        tPatternWalk walk;
        walk.data = &texts;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecText)
                        static_cast<std::vector<ShownText>*>(w->data)->push_back(
                            {cadTextField(e, TextLayout::kText), cadGet<double>(e, TextLayout::kX),
                             cadGet<double>(e, TextLayout::kY), e[TextLayout::kLorg],
                             cadGet<std::int16_t>(e, TextLayout::kAngle),
                             cadGet<float>(e, TextLayout::kHeight), cadGet<float>(e, TextLayout::kWidth)});
                    return true;
                });
            },
            &walk);
        return texts;
    }
};

TEST_F(FontEdit, TheCellReplacesTheDrawingAndTheCharacterIsShownAndStarted) {
    DrawObject("wall");
    EXPECT_EQ(Run("FONTECHAR 70 N Y"), 70);
    EXPECT_EQ(cadCurrentFontCharacter(), 70);
    // The new object is current, the wall is gone and the cell is there.
    EXPECT_EQ(CurrentName(), "font70");
    const std::vector<ShownText> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "F");
    EXPECT_EQ(texts[0].x, 0);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[0].lorg, 1);
    EXPECT_EQ(texts[0].angle, 0);
    EXPECT_EQ(texts[0].height, 800.0f);
    EXPECT_EQ(texts[0].width, 600.0f);
    const std::uint8_t* grid = Engine().GetPrototype(kRecGridDefaults);
    EXPECT_EQ(cadGet<double>(grid, GridDefaultsLayout::kSpacingX), 5.0);
    EXPECT_EQ(cadGet<double>(grid, GridDefaultsLayout::kSpacingY), 5.0);
    EXPECT_EQ(cadGet<std::int16_t>(grid, GridDefaultsLayout::kDensity), 50);
    EXPECT_EQ(Window().Cursor().SnapLetter(), 'G');
    // The whole cell, 60 by 100 millimetres with its descender band, is in view.
    const CadRect view = Window().GetVPort()->ViewWindow();
    EXPECT_LE(view.left, -10 * kMm);
    EXPECT_GE(view.right, 70 * kMm);
    EXPECT_LE(view.bottom, -20 * kMm);
    EXPECT_GE(view.top, 80 * kMm);
    EXPECT_LT(view.right - view.left, 200 * kMm);

    // The character drawn into its object becomes its strokes.
    Window().gsAddLine(0, 0, 30 * kMm, 80 * kMm);
    EXPECT_EQ(Run("FONTACHAR"), 0);
    const tStrokeGlyph g = gFontTable.Glyph(70);
    EXPECT_EQ(std::vector<std::uint8_t>(g.data, g.data + g.size),
              (std::vector<std::uint8_t>{0, 0, 1, 30, 80, 0xFF}));

    EXPECT_EQ(cadFindObjectExact(Engine(), "wall"), 0);
    EXPECT_EQ(cadFindObjectExact(Engine(), "CHARCELL"), 1);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(FontEdit, TheCellIsClearedWithoutAskingAndNoCharacterShownWhenDeclined) {
    EXPECT_EQ(Run("FONTECHAR 65 Y"), 65);
    Window().gsAddLine(0, 0, 10 * kMm, 10 * kMm);
    // The drawing holds the cell: only the show question is asked.
    EXPECT_EQ(Run("FONTECHAR 66 N"), 66);
    EXPECT_EQ(CurrentName(), "font66");
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(cadFindObjectExact(Engine(), "font65"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(FontEdit, ADrawingIsStoredWhenAskedAndKeptWhenItCannotBe) {
    DrawObject("wall");
    const fs::path kept = m_folder / "KEPT.DRG";
    EXPECT_EQ(Run("FONTECHAR 66 Y " + kept.string() + " N"), 66);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(cadFindObjectExact(Engine(), "wall"), 0);

    // A store that fails keeps the drawing and ends the verb.
    Window().ClearToNewDrawing(false);
    DrawObject("house");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("FONTECHAR 67 Y " + (m_folder / "missing" / "LOST.DRG").string()), -1);
    EXPECT_EQ(cadFindObjectExact(Engine(), "house"), 1);
    EXPECT_EQ(cadFindObjectExact(Engine(), "CHARCELL"), 0);
    EXPECT_EQ(cadCurrentFontCharacter(), 67);
}

TEST_F(FontEdit, ACodeOutsideTheTableIsRefusedBeforeAnythingChanges) {
    DrawObject("wall");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("FONTECHAR 300"), -1);
    EXPECT_EQ(cadCurrentFontCharacter(), 64);
    EXPECT_EQ(cadFindObjectExact(Engine(), "wall"), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Character number 300 is not between 0 and 255");
}

}  // namespace
