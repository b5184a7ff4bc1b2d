// The import driver on drawings written by an independent writer (ezdxf):
// a paper-space layout loaded over model space, the block merge into a
// drawing that has blocks of its own, the header's point display, the
// project drawing's settings and the defaults texts and leaders leave.
#include <cmath>
#include <fstream>
#include <map>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_driver.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/block_records.h"
#include "cad/store/drg_store.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "symbol_file_fixture.h"
#include "../../../testing/missing_tools.h"

namespace {

// A project of the test's own, open while it lives.
class TestProject {
public:
    explicit TestProject(const std::string& folder) {
        coreGetDefaultPath(m_saved);
        coreSetDefaultPath((folder + "/").c_str(), FALSE);
        const std::string job = folder + "/Job.tvp";
        std::ofstream(job) << "[Global]\n";
        coreSetDefault("Main", "JobPath", job.c_str());
        coreStartProject();
    }
    ~TestProject() {
        coreEndProject();
        coreSetDefaultPath(m_saved, FALSE);
    }

private:
    char m_saved[MAX_PATH] = {};
};

// The lines of a drawing (not of its blocks), in world units.
struct WorldLine {
    double x1, y1, x2, y2;
};

class DwgDriver : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    }
    void TearDown() override {
        cadDwgImportState().projectDrawing = false;
        ExchangeTest::TearDown();
    }
    int Import(const std::string& path, int loadFlag = 1) { return cadImportDwg(Engine(), path, loadFlag); }
    std::vector<WorldLine> Lines() {
        std::vector<WorldLine> lines;
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) != kRecLine)
                return;
            WorldLine l{cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                        cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)};
            Engine().DrawingToWorld(l.x1, l.y1);
            Engine().DrawingToWorld(l.x2, l.y2);
            lines.push_back(l);
        });
        return lines;
    }
    bool HasBlock(const char* name) { return Drawing().GetBlocks().IndexOfName(name) >= 0; }
};

// Model space: a long line across the viewport, one inside it, one above it and
// a far circle. Layout1: paper 420 x 297 with one floating viewport at scale 1;
// a layout never set up and one whose extents were never set.
const char* const kLayoutDrawing = R"(
def setup(layout):
    layout.dxf_layout.dxf.limmin = (0, 0)
    layout.dxf_layout.dxf.limmax = (420, 297)
    layout.dxf_layout.dxf.extmin = (0, 0, 0)
    layout.dxf_layout.dxf.extmax = (420, 297, 0)
msp.add_line((-50, 0), (150, 0))
msp.add_line((10, 50), (90, 50))
msp.add_line((0, 200), (100, 200))
msp.add_circle((500, 500), 10)
lay = doc.layouts.get('Layout1')
lay.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units='mm')
setup(lay)
lay.add_viewport(center=(100, 100), size=(100, 100), view_center_point=(50, 25), view_height=100)
lay.add_line((0, 0), (10, 10))
doc.layouts.new('NeverSetUp')
unset = doc.layouts.new('Unset')
unset.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units='mm')
)";

TEST_F(DwgDriver, OnlyLayoutsThatWereSetUpAreOffered) {
    const std::string path = Write("layout", kLayoutDrawing);
    OdError error;
    std::unique_ptr<OdDbDatabase> db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    std::string names;
    EXPECT_EQ(cadCountDwgLayouts(*db, names), 1);
    EXPECT_EQ(names, "Layout1");
}

TEST_F(DwgDriver, NoToTheLayoutQuestionLoadsModelSpace) {
    const std::string path = Write("layout", kLayoutDrawing);
    uiQueueAnswer(IDNO);
    ASSERT_EQ(Import(path), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_NE(uiModalRecords()[0].text.find("contains a layout (paperspace)"), std::string::npos);
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Count(kRecArc), 1);
    EXPECT_FALSE(HasBlock("MODELSPACE"));
}

// Paper offset -(210, 148.5); the viewport spans x 50..150, y 50..150 on paper
// and shows model space moved by (100 - 50, 100 - 25).
TEST_F(DwgDriver, TheLayoutShowsModelSpaceClippedToItsViewport) {
    const std::string path = Write("layout", kLayoutDrawing);
    uiQueueAnswer(IDYES);
    ASSERT_EQ(Import(path), 1);
    EXPECT_TRUE(HasBlock("MODELSPACE"));
    EXPECT_EQ(Count(kRecArc), 0);  // the circle lies outside the viewport
    std::vector<WorldLine> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    std::sort(lines.begin(), lines.end(), [](const WorldLine& a, const WorldLine& b) { return a.y1 < b.y1; });
    const double ox = -210, oy = -148.5, px = 50 + ox, py = 75 + oy;
    // The paper's own line, at the paper offset.
    EXPECT_NEAR(lines[0].x1, ox, 1e-6);
    EXPECT_NEAR(lines[0].y1, oy, 1e-6);
    EXPECT_NEAR(lines[0].x2, 10 + ox, 1e-6);
    // The long line cut at the viewport's sides; the inner one whole.
    EXPECT_NEAR(std::min(lines[1].x1, lines[1].x2), 50 + ox, 1e-6);
    EXPECT_NEAR(std::max(lines[1].x1, lines[1].x2), 150 + ox, 1e-6);
    EXPECT_NEAR(lines[1].y1, py, 1e-6);
    EXPECT_NEAR(std::min(lines[2].x1, lines[2].x2), 10 + px, 1e-6);
    EXPECT_NEAR(std::max(lines[2].x1, lines[2].x2), 90 + px, 1e-6);
    EXPECT_NEAR(lines[2].y1, 50 + py, 1e-6);
}

TEST_F(DwgDriver, OfSeveralLayoutsTheOnePickedInTheListIsLoaded) {
    const std::string path = Write("layouts", std::string(kLayoutDrawing) + R"(
two = doc.layouts.new('Second')
two.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units='mm')
setup(two)
two.add_circle((30, 30), 5)
)");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "check 2667 Second");
    ASSERT_EQ(Import(path), 1);
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_NE(uiModalRecords()[0].text.find("contains layouts (paperspaces)"), std::string::npos);
    EXPECT_EQ(uiModalRecords()[1].kind, "Dialog");
    // Only the second layout's circle: it has no viewport onto model space.
    EXPECT_EQ(Count(kRecArc), 1);
    EXPECT_TRUE(Lines().empty());
}

// Blocks of the file join the drawing's: one of a name the drawing has is the
// drawing's, a new one gets a key of its own, and the inserts follow.
TEST_F(DwgDriver, TheFilesBlocksMergeIntoTheDrawingsAndInsertsNameThem) {
    const std::string path = Write("blocks", R"(
keep = doc.blocks.new('KEEP')
keep.add_circle((0, 0), 3)
fresh = doc.blocks.new('FRESH')
fresh.add_line((0, 0), (5, 5))
msp.add_blockref('KEEP', (10, 10))
msp.add_blockref('FRESH', (20, 20))
)");
    m_engine = MergeTarget();
    const std::int32_t keep = cadGet<std::int32_t>(
        Drawing().GetBlocks().GetStyle(Drawing().GetBlocks().IndexOfName("KEEP")), RecordHeaderLayout::kKey);
    ASSERT_EQ(Import(path, 0), 1);
    StyleListbyHandle& blocks = Drawing().GetBlocks();
    EXPECT_EQ(blocks.GetCount(), 2);
    ASSERT_TRUE(HasBlock("FRESH"));
    const std::int32_t fresh =
        cadGet<std::int32_t>(blocks.GetStyle(blocks.IndexOfName("FRESH")), RecordHeaderLayout::kKey);
    EXPECT_NE(fresh, keep);
    std::map<double, std::int32_t> keys;  // by insertion x
    ForEachElement([&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecBlockInsert) {
            double x = cadGet<double>(e, InsertLayout::kX), y = 0;
            Engine().DrawingToWorld(x, y);
            keys[std::round(x)] = tBlockRecord(e).GetKey();
            EXPECT_EQ(tBlockRecord(e).GetBit3(), 0);  // the new mark is cleared
        }
    });
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys.begin()->second, keep);
    EXPECT_EQ(keys.rbegin()->second, fresh);
}

TEST_F(DwgDriver, PointDisplayOfTheHeaderGoesIntoTheViewSettings) {
    struct Case {
        const char* header;
        std::int16_t style;
        double size;
    } cases[] = {{"doc.header['$PDMODE'] = 35\ndoc.header['$PDSIZE'] = 2.5", 35, 0.5},
                 {"doc.header['$PDMODE'] = 3\ndoc.header['$PDSIZE'] = 0", 3, -1},
                 {"doc.header['$PDMODE'] = 0\ndoc.header['$PDSIZE'] = -10", 0, -2}};
    for (const Case& c : cases) {
        m_engine.reset();
        ASSERT_EQ(Import(Write("points", std::string(c.header) + "\nmsp.add_point((1, 1))")), 1) << c.header;
        const std::uint8_t* view = Engine().GetDrawingState().GetRecord(kRecViewSettings);
        EXPECT_EQ(cadGet<std::int16_t>(view, 84), c.style) << c.header;
        EXPECT_DOUBLE_EQ(cadGet<double>(view, 86), c.size) << c.header;
    }
}

TEST_F(DwgDriver, TheImportSwitchesTheDrawingOfficeManagerOff) {
    cadAutoSaveSettings().useDom = 1;
    ASSERT_EQ(Import(Write("dom", "msp.add_line((0, 0), (1, 1))")), 1);
    EXPECT_EQ(cadAutoSaveSettings().useDom, 0);
}

TEST_F(DwgDriver, MTextLeavesItsParagraphWidthAndLineSpacingInTheTextDefault) {
    ASSERT_EQ(Import(Write("mtext",
                           "m = msp.add_mtext('One two three', dxfattribs={'char_height': 2.5, 'width': "
                           "50, 'line_spacing_factor': 1.5})")),
              1);
    const std::uint8_t* td = Engine().GetDrawingState().GetTextDefault();
    EXPECT_DOUBLE_EQ(cadGet<double>(td, TextDefaultLayout::kWidth + 4), 50);
    EXPECT_DOUBLE_EQ(cadGet<double>(td, TextDefaultLayout::kWidth + 12), 50);
    EXPECT_FLOAT_EQ(cadGet<float>(td, TextDefaultLayout::kSpacing), 1.5f);
}

TEST_F(DwgDriver, ALeaderSetsTheArrowDefaultsItIsDrawnWith) {
    ASSERT_EQ(Import(Write("leader", R"(
doc.dimstyles.get('Standard').dxf.dimasz = 4
doc.dimstyles.get('Standard').dxf.dimclrd = 3
msp.add_leader([(0, 0), (10, 10), (20, 10)], dxfattribs={'dimstyle': 'Standard'})
)")),
              1);
    const std::uint8_t* arrow = Engine().GetDrawingState().GetRecord(kRecArrowDefaults);
    const float length = cadGet<float>(arrow, ArrowLayout::kHeadLength - ArrowLayout::kStyle);
    EXPECT_GT(length, 0);
    EXPECT_FLOAT_EQ(cadGet<float>(arrow, ArrowLayout::kHeadWidth - ArrowLayout::kStyle), length * 0.333f);
    const std::int32_t pen = cadGet<std::int32_t>(arrow, ArrowLayout::kPen - ArrowLayout::kStyle);
    int arrows = 0;
    ForEachElement([&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecArrow) {
            ++arrows;
            EXPECT_EQ(cadGet<std::int32_t>(e, ArrowLayout::kPen), pen);
            EXPECT_FLOAT_EQ(cadGet<float>(e, ArrowLayout::kHeadLength), length);
        }
    });
    EXPECT_EQ(arrows, 1);
}

// A shared data folder of the test's own while it lives.
class TestDataFolder {
public:
    explicit TestDataFolder(const std::string& folder) {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_saved = old;
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        coreApp().InitInstance();
    }
    ~TestDataFolder() {
        if (m_saved.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", m_saved.c_str(), 1);
        coreApp().InitInstance();
    }

private:
    std::string m_saved;
};

// The symbols of a tolerance frame come from the tolerance symbol file, each
// in its square cell; without the file the frame is drawn all the same.
TEST_F(DwgDriver, ToleranceSymbolsArePlacedFromTheSymbolFileInTheirCells) {
    const std::string path = Write("tolerance", R"(
msp.add_line((0, 0), (1, 0))
msp.new_entity('TOLERANCE', dxfattribs={'content': '{\Fgdt;j}%%v{\Fgdt;n}0.1', 'insert': (10, 10), 'dimstyle': 'Standard'})
)");
    const int framesWithout = [&] {
        EXPECT_EQ(Import(path), 1);
        return Count(kRecLine);
    }();
    EXPECT_GT(framesWithout, 0);
    EXPECT_TRUE(uiModalRecords().empty());

    TestDataFolder data(PathOf("data"));
    char base[MAX_PATH] = {};
    coreGetVLPath(base);
    std::filesystem::create_directories(std::string(base) + "Symbols");
    ASSERT_EQ(StoreSymbolDrawing(std::string(base) + "Symbols/MechTolerances.drg", {"POSITION", "DIAMETER"}),
              0);
    m_engine.reset();
    ASSERT_EQ(Import(path), 1);
    std::map<std::string, double> symbolX;  // object name: its left end
    tPatternWalk walk;
    walk.data = &symbolX;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            const std::string name = tPatternHeader(w->object).GetName();
            if (name == "POSITION" || name == "DIAMETER")
                (*static_cast<std::map<std::string, double>*>(w->data))[name] =
                    tPatternHeader(w->object).Get(PatternLayout::kMinX);
        },
        &walk);
    ASSERT_EQ(symbolX.size(), 2u);
    double x0 = 10, y0 = 10;
    Engine().WorldToDrawing(x0, y0);
    const double q = Engine().WorldToDrawingLength(5);  // two text heights of 2.5
    EXPECT_NEAR(symbolX["POSITION"], x0, 1e-6);
    EXPECT_NEAR(symbolX["DIAMETER"], x0 + q, 1e-6);
    EXPECT_EQ(Count(kRecLine), framesWithout + 2);
    EXPECT_EQ(cadSymbolTable().absolute, 1);
    EXPECT_EQ(cadSymbolTable().attributesToText, 0);
    ForgetSymbols();
}

// A project drawing: a stored scale opens it without the wizard, with the
// stored negate, twist and scale; else the wizard's Finish stores them and
// its Cancel makes the project forget its drawing.
TEST_F(DwgDriver, AProjectDrawingTakesAndKeepsItsSettingsInTheProject) {
    const std::string path = Write("project", "msp.add_line((1000, 2000), (1010, 2000))");
    TestProject project(m_folder.string());
    cadSystemSettings().EnableDwgWizard = 1;
    tDwgImportState& state = cadDwgImportState();
    state.projectDrawing = true;
    state.projectSouthern = 0;
    state.projectNorthern = 1;
    coreSetJobDefaultDouble("DrawingLoad", "DWGScale", 500, 3);
    coreSetJobDefaultInt("DrawingLoad", "DWGNegate", 0);
    coreSetJobDefaultDouble("DrawingLoad", "DWGTwist", 0.25, 3);
    ASSERT_EQ(Import(path), 1);
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Wizard");
    const std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    EXPECT_DOUBLE_EQ(cadGet<double>(dd, DrawingDefaultsLayout::kScale), 500);
    EXPECT_EQ(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch), 0);
    EXPECT_EQ(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kCoordOrder), 1);
    EXPECT_EQ(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode), 1);
    EXPECT_EQ(state.negate, 0);
    EXPECT_DOUBLE_EQ(state.twist, 0.25);

    coreDeleteJobSection("DrawingLoad");
    m_engine.reset();
    uiClearAnswers();
    uiQueueAnswer(ID_WIZFINISH, "press 12324");  // Next, then the wizard's Finish
    ASSERT_EQ(Import(path), 1);
    EXPECT_EQ(coreGetJobDefaultInt("DrawingLoad", "DWGNegate", -1), 1);
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("DrawingLoad", "DWGTwist", -1), 0);
    EXPECT_DOUBLE_EQ(
        coreGetJobDefaultDouble("DrawingLoad", "DWGScale", -1),
        cadGet<double>(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale));

    // Without the wizard and without a stored scale the drawing keeps its scale.
    coreDeleteJobSection("DrawingLoad");
    cadSystemSettings().EnableDwgWizard = 0;
    m_engine.reset();
    const double before =
        cadGet<double>(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    ASSERT_EQ(Import(path), 1);
    EXPECT_DOUBLE_EQ(
        cadGet<double>(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale),
        before);
    EXPECT_EQ(state.negate, 1);
    cadSystemSettings().EnableDwgWizard = 1;

    coreDeleteJobSection("DrawingLoad");
    coreSetJobDefault("Global", "Drawing", path.c_str());
    m_engine.reset();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Import(path), 0);
    char drawing[MAX_PATH] = {};
    coreGetJobDefault("Global", "Drawing", "none", drawing, MAX_PATH);
    EXPECT_STREQ(drawing, "none");
}

}  // namespace
