// A plot file imported into a real window: its lines, arcs and labels land
// in the drawing in drawing units on the layers its labels ask for, and the
// import and export menu reaches the import with a typed file name.
#include <cmath>
#include <fstream>
#include <string>

#include "cad/base/max_pattern_size.h"
#include "cad/base/plotter_language.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "cad/window/hpgl_import.h"
#include "platform/ui/modal_answers.h"
#include "symbol_window_fixture.h"

namespace {

// Writes short HPGL plots to the test folder, imports them into the window's drawing and checks
// the stored records, the layers and the message boxes. SetUp gives the drawing a scale of 1:500
// and an origin away from zero, so a coordinate that skipped the conversion would not match.
// Stored picks the records by type, and ExpectAt turns a world point into drawing units before
// comparing. The HPGL scaling is shared by the process and is therefore reset before and after
// every test.
class HpglImportTest : public SymbolWindowTest {
public:
    void SetUp() override {
        SymbolWindowTest::SetUp();
        cadHpglScaling() = tHpglScaling{};
        std::uint8_t* d = Window().Engine().GetDrawingState().GetDrawingDefaults();
        cadPut(d, DrawingDefaultsLayout::kScale, 500.0);
        cadPut(d, DrawingDefaultsLayout::kOriginX, 1000.0);
        // A units code other than the 0 expected after the import, so that the change can be seen.
        cadPut(d, DrawingDefaultsLayout::kUnitsCode, std::int16_t(7));
    }
    void TearDown() override {
        cadHpglScaling() = tHpglScaling{};
        SymbolWindowTest::TearDown();
    }
    // Binary mode writes the bytes exactly as given, including the control character that ends a
    // label.
    std::string WritePlot(const std::string& bytes) {
        const std::string path = (m_folder / "site.plt").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The stored records of one type.
    std::vector<tStoredElement> Stored(int type) {
        std::vector<tStoredElement> found;
        for (const tStoredElement& e : StoredElements(Window().Engine()))
            if (cadRecordType(e.record) == type)
                found.push_back(e);
        return found;
    }
    // A world point in drawing units.
    void ExpectAt(const std::uint8_t* record, int xAt, int yAt, double worldX, double worldY) {
        // Converts the two parameters in place. They are copies, so the caller's values stay as
        // they were.
        Window().Engine().WorldToDrawing(worldX, worldY);
        EXPECT_NEAR(cadGet<double>(record, xAt), worldX, 1e-6);
        EXPECT_NEAR(cadGet<double>(record, yAt), worldY, 1e-6);
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            shown.push_back(r.caption + ": " + r.text);
        return shown;
    }
};

// The ETX character, code 3, which ends the text of an HPGL label.
const std::string kEtx(1, '\3');

TEST_F(HpglImportTest, LinesArcsAndLabelsLandInDrawingUnitsOnTheLayersAsked) {
    // The second label begins with !!!NEWLAYER and is an instruction: it leaves no text in the
    // drawing, and the line after it lands on the layer it names. ZZ is the one unknown command,
    // so 14 of 15 tokens are recognised, or 93.33 percent.
    const std::string path =
        WritePlot("IN;SP2;LT2;PU400,400;PD800,400;PU400,0;PD;AA0,0,90;SI0.2,0.3;PU40,40;LBKerb" + kEtx +
                  ";LB!!!NEWLAYER roads" + kEtx + ";PU0,0;PD40,0;ZZ;");
    const std::int32_t largest = cadMaxPatternSize;
    EXPECT_EQ(cadImportHpgl(path.c_str(), &Window()), 0);
    EXPECT_EQ(cadMaxPatternSize, largest) << "the largest object size comes back";

    const auto lines = Stored(kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    // 400 plotter units are 10 mm on paper, 5000 world units at 1:500.
    ExpectAt(lines[0].record, LineLayout::kX1, LineLayout::kY1, 5000, 5000);
    ExpectAt(lines[0].record, LineLayout::kX2, LineLayout::kY2, 10000, 5000);
    EXPECT_EQ(cadGet<std::int32_t>(lines[0].record, LineLayout::kPen), 2);
    EXPECT_EQ(lines[0].record[LineLayout::kLineType], 2);
    const int roads = Window().Engine().GetLayerTable().Find("ROADS");
    // A layer that was not created would give a negative index. The plot writes the name in small
    // letters and it is found here in capitals.
    ASSERT_GE(roads, 0);
    EXPECT_EQ(lines[1].layer, roads);
    EXPECT_NE(lines[0].layer, roads);

    const auto arcs = Stored(kRecArc);
    ASSERT_EQ(arcs.size(), 1u);
    // The arc starts at the pen position (400,0) and turns 90 degrees about (0,0), so it ends at
    // (0,400), which is 5000 up the y axis in world units.
    ExpectAt(arcs[0].record, ArcLayout::kStartX, ArcLayout::kStartY, 5000, 0);
    ExpectAt(arcs[0].record, ArcLayout::kEndX, ArcLayout::kEndY, 0, 5000);

    const auto texts = Stored(kRecText);
    ASSERT_EQ(texts.size(), 1u);
    const std::uint8_t* text = texts[0].record;
    EXPECT_STREQ(reinterpret_cast<const char*>(text + TextLayout::kText), "Kerb");
    // The pen stood at 40,40, which is 1 mm on paper and 500 world units at 1:500.
    ExpectAt(text, TextLayout::kX, TextLayout::kY, 500, 500);
    EXPECT_EQ(text[TextLayout::kLorg], 11);
    EXPECT_FLOAT_EQ(cadGet<float>(text, TextLayout::kHeight), 45);
    // SP2 near the start of the plot still holds for the label, as it did for the first line.
    EXPECT_EQ(cadGet<std::int32_t>(text, TextLayout::kPen), 2);

    EXPECT_EQ(cadGet<std::int16_t>(Window().Engine().GetDrawingState().GetDrawingDefaults(),
                                   DrawingDefaultsLayout::kUnitsCode),
              0)
        << "millimetres below 1:1000";
    // 15 tokens, ZZ not recognised.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"HPGL File Feedback: 93.33 percent of the parsed tokens in " +
                                                path + " were recognized as HPGL commands."});
}

TEST_F(HpglImportTest, AMissingFileIsReportedAndChangesNothing) {
    const std::string path = (m_folder / "none.plt").string();
    EXPECT_EQ(cadImportHpgl(path.c_str(), &Window()), -1);
    EXPECT_TRUE(StoredElements(Window().Engine()).empty());
    // Exactly one box: the failure is reported once and no recognition percentage follows it.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "cant open hpgl plot file " + path);
}

TEST_F(HpglImportTest, TheImportAndExportMenuImportsATypedFile) {
    const std::string path = WritePlot("PU0,0;PD40,0;");
    // The H before the path picks the plot import from the menu, and the rest is taken as the file
    // name without a file dialog.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("IMPORTEXP", ("H " + path).c_str(), false), 0);
    const auto lines = Stored(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    ExpectAt(lines[0].record, LineLayout::kX2, LineLayout::kY2, 500, 0);
}

}  // namespace
