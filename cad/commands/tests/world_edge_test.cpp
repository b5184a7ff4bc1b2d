// Objects placed beyond the edge of the world, or holding a number that is
// not finite: a DXF import leaves such entities out and names them in its
// closing box, and the store never writes such an object, as its own load
// would refuse the file; the file that was there stays.
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/store/drg_save.h"
#include "drawing_builders.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class WorldEdge : public ExchangeTest {
protected:
    // The file imported, its closing box answered: the kinds left out are
    // counted and named in that box.
    void ExpectImportLeavesOut(const std::string& dxf, const std::map<std::string, int>& left,
                               const std::string& told) {
        uiQueueAnswer(IDOK);  // the closing box
        ASSERT_EQ(cadImportDwg(Engine(), dxf, 1), 1) << Messages();
        EXPECT_EQ(cadDwgImportState().notImported, left);
        EXPECT_NE(Messages().find(told), std::string::npos) << Messages();
        uiClearAnswers();
    }
    // Names in the test folder that begin with the file's name, but for the file itself.
    std::vector<std::string> BesideTheFile(const std::string& path) const {
        std::vector<std::string> names;
        const std::string stem = std::filesystem::path(path).filename().string();
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.path().filename().string().starts_with(stem) && entry.path() != path)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(WorldEdge, EntitiesOffTheWorldAreLeftOutOfTheImportAndTheDrawingStoresAndOpens) {
    const std::string dxf = Write("far",
                                  "msp.add_line((0, 0), (10, 5))\n"
                                  "msp.add_line((2e101, 0), (2e101, 5))\n"
                                  "msp.add_line((0, 0), (0, -3e101))\n"
                                  "msp.add_circle((float('nan'), 0), 5)\n"
                                  "msp.add_text('far', dxfattribs={'insert': (float('inf'), 3)})\n"
                                  "msp.add_point((4, 6))\n");
    // ezdxf reads all six back as written: the file is sound, only its places are not.
    const std::vector<std::string> read = dwgtest::CommandLines(
        "/usr/bin/python3 -c \"import ezdxf\nfor e in ezdxf.readfile('" + dxf +
        "').modelspace(): print(e.dxftype(), *(round(v, 3) for v in (e.dxf.start if e.dxftype() == 'LINE' "
        "else e.dxf.center if e.dxftype() == 'CIRCLE' else e.dxf.insert if e.dxftype() == 'TEXT' else "
        "e.dxf.location)))\"");
    ASSERT_EQ(read,
              (std::vector<std::string>{"LINE 0.0 0.0 0.0", "LINE 2e+101 0.0 0.0", "LINE 0.0 0.0 0.0",
                                        "CIRCLE nan 0.0 0.0", "TEXT inf 3.0 0.0", "POINT 4.0 6.0 0.0"}));
    ASSERT_NO_FATAL_FAILURE(
        ExpectImportLeavesOut(dxf, {{"CIRCLE", 1}, {"LINE", 2}, {"TEXT", 1}},
                              "These AutoCAD entities were not imported: CIRCLE (1), LINE (2), TEXT (1)."));
    // The line kept and the point, a line of no length.
    const auto kept = LinesOf(Engine());
    ASSERT_EQ(kept.size(), 2u);
    const std::string path = PathOf("far.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0) << Messages();
    auto reopened = FreshEngine();
    tDrgLoadRequest request{path};
    ASSERT_EQ(cadLoadDrawing(*reopened, request), 1) << Messages();
    EXPECT_EQ(LinesOf(*reopened), kept);
}

TEST_F(WorldEdge, ACircleArcOrEllipseOfNoNumberIsNamedAsNotImported) {
    std::string dxf = Write("round",
                            "msp.add_line((0, 0), (10, 5))\n"
                            "msp.add_arc((3, 3), float('nan'), 0, 90)\n"
                            "msp.add_circle((4, 4), float('nan'))\n"
                            "msp.add_circle((5, 5), 2)\n"
                            "msp.add_ellipse((6, 6), major_axis=(10, 0), ratio=0.123456)\n");
    // ezdxf writes no ellipse of that ratio: the file is mended by hand.
    std::vector<std::uint8_t> bytes = ReadBytes(dxf);
    std::string text(bytes.begin(), bytes.end());
    const std::size_t ratio = text.find("0.123456");
    ASSERT_NE(ratio, std::string::npos);
    text.replace(ratio, 8, "nan");
    WriteBytes(dxf, std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_NO_FATAL_FAILURE(
        ExpectImportLeavesOut(dxf, {{"ARC", 1}, {"CIRCLE", 1}, {"ELLIPSE", 1}},
                              "These AutoCAD entities were not imported: ARC (1), CIRCLE (1), ELLIPSE (1)."));
    EXPECT_EQ(LinesOf(Engine()).size(), 1u);
    EXPECT_EQ(Count(kRecArc), 1);  // the sound circle
}

TEST_F(WorldEdge, AnObjectOffTheWorldIsNeverStoredAndTheOldFileStays) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        const char* reason;
    };
    const Case cases[] = {
        {"BEYOND", 0, 0, 2e101, 1, "it extends beyond the edge of the world"},
        {"BELOW", 0, -9.91e100, 1, 1, "it extends beyond the edge of the world"},
        {"NAN", kNaN, 0, 1, 1, "a coordinate or angle is not a finite number"},
        {"INFINITE", 0, 0, 1, kInf, "it extends beyond the edge of the world"},
    };
    for (const Case& c : cases) {
        for (const int mark : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (mark ? " in a selection" : ""));
            auto engine = FreshEngine();
            engine->GetVirtualDrawing().addpat("SITE");
            cadbuild::AddLine(*engine, 0, 0, 100, 100);
            engine->GetVirtualDrawing().addpat(c.name);
            cadbuild::AddLine(*engine, c.x1, c.y1, c.x2, c.y2);
            engine->GetVirtualDrawing().addpat("_");
            if (mark)
                engine->ChangePatternMarks(0, 1);
            const std::string path = PathOf("site.drg");
            WriteBytes(path, {'o', 'l', 'd'});
            const tDrgSaveResult result = cadSaveDrgFile(*engine, path, mark, true);
            EXPECT_EQ(result.error, tDrgSaveError::ObjectRefused);
            // Named by the drawing's parent name and its own.
            EXPECT_EQ(result.message, "Object 'A " + std::string(c.name) + "' cannot be stored: " + c.reason +
                                          "\n\nDrawing has NOT been stored");
            EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
            EXPECT_EQ(BesideTheFile(path), std::vector<std::string>{});
        }
    }
    // Through the store command a new file is not made either, and the box names the object.
    Engine().GetVirtualDrawing().addpat("OFF");
    cadbuild::AddLine(Engine(), 0, 0, 0, 1e101);
    Engine().GetVirtualDrawing().addpat("_");
    EXPECT_EQ(cadStoreDrawing(Engine(), PathOf("new.drg"), 0, 0, 0), -1);
    EXPECT_NE(Messages().find("Object 'A OFF' cannot be stored"), std::string::npos) << Messages();
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.drg")));
    EXPECT_EQ(BesideTheFile(PathOf("new.drg")), std::vector<std::string>{});
}

TEST_F(WorldEdge, AnObjectAtTheEdgeItselfIsStoredAndOpens) {
    Engine().GetVirtualDrawing().addpat("EDGE");
    cadbuild::AddLine(Engine(), -9.9e100, 0, 9.9e100, 9.9e100);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("edge.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0) << Messages();
    auto reopened = FreshEngine();
    tDrgLoadRequest request{path};
    ASSERT_EQ(cadLoadDrawing(*reopened, request), 1) << Messages();
    EXPECT_EQ(LinesOf(*reopened), (std::vector<std::array<double, 4>>{{-9.9e100, 0, 9.9e100, 9.9e100}}));
}

TEST_F(WorldEdge, ABlocksObjectOffTheWorldIsNeverStored) {
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "TREE", 5, -1));
    StyleListbyHandle& blocks = Engine().GetVirtualDrawing().GetBlocks();
    ASSERT_EQ(blocks.GetCount(), 1);
    const tPatList* objects = cadBlockObjects(blocks.GetStyle(0));
    ASSERT_TRUE(objects != nullptr && cadPatListCount(objects) > 0);
    std::uint8_t* object = cadPatListGet(objects, 0);
    cadForEachElement(object, [](std::uint8_t* e) {
        if (cadRecordType(e) == kRecLine)
            cadPut(e, LineLayout::kX2, kNaN);
        return true;
    });
    const std::string path = PathOf("tree.drg");
    WriteBytes(path, {'o', 'l', 'd'});
    const tDrgSaveResult result = cadSaveDrgFile(Engine(), path, 0, false);
    EXPECT_EQ(result.error, tDrgSaveError::ObjectRefused);
    EXPECT_NE(result.message.find("a coordinate or angle is not a finite number"), std::string::npos)
        << result.message;
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

}  // namespace
