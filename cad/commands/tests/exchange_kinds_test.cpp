// Entity kinds the import makes nothing of: named once in its closing report,
// with the counts an independent reader (ezdxf) finds in the same file.
#include <strings.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"
#include "../../../testing/missing_tools.h"

namespace {

class DwgKinds : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    }
    // The counts by kind of model space and block "B" that ezdxf reads, for the kinds given.
    std::map<std::string, int> EzdxfCounts(const std::string& path, const std::string& kinds) {
        std::map<std::string, int> counts;
        for (const std::string& line : dwgtest::CommandLines(
                 "/usr/bin/python3 -c \"import ezdxf\nd = ezdxf.readfile('" + path +
                 "')\nfor s in [d.modelspace()] + ([d.blocks['B']] if 'B' in d.blocks else []):\n"
                 " for e in s:\n  if e.dxftype() in '" +
                 kinds + "'.split(): print(e.dxftype())\"")) {
            ++counts[line];
        }
        return counts;
    }
    // The texts of the information boxes shown.
    std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.text.find("not imported") != std::string::npos)
                texts.push_back(r.text);
        return texts;
    }
};

TEST_F(DwgKinds, KindsThatMakeNothingAreNamedOnceWithTheCountsEzdxfReads) {
    const std::string path = Write("kinds", R"(
msp.add_line((0, 0), (1, 0))
msp.add_3dsolid()
msp.add_region()
msp.add_wipeout([(0, 0), (2, 0), (2, 2)])
msp.add_wipeout([(5, 0), (6, 0), (6, 2)])
b = doc.blocks.new('B')
b.add_shape('X', (1, 1))
msp.add_blockref('B', (0, 0))
msp.add_shape('X', (3, 3))
)");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    const std::map<std::string, int> expected = EzdxfCounts(path, "3DSOLID REGION WIPEOUT SHAPE");
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(cadDwgImportState().notImported, expected);
    ASSERT_EQ(Reports().size(), 1u);
    // Bodies and regions only mark the drawing as 3D; the one box says both.
    EXPECT_EQ(Reports()[0],
              "The imported AutoCAD drawing has 3D entities which may not display correctly in Draftmere!\n"
              "These AutoCAD entities were not imported: 3DSOLID (1), REGION (1), SHAPE (2), WIPEOUT (2).");
}

// Pattern hatches whose pattern the hatch table lacks are drawn from their
// own pattern lines; those whose lines give nothing (none given, or lines too
// dense to draw) become solid fills: the closing report names those patterns
// with the counts of the hatches ezdxf draws nothing of (in model space, a
// block and a block nested in others, a name in another case counted with
// it), and none of the table's (ANSI31, grid), of those drawn from their
// lines or of the solid fills, by their flag or by the name SOLID.
TEST_F(DwgKinds, PatternsTheHatchTableLacksWithoutLinesAreNamedAsSolidFills) {
    cadLoadHatchTable(std::string(TV_SOURCE_DIR) + "/data/Vellmora Software/Users/Guest");
    ASSERT_NE(cadHatchTable(), nullptr);
    const std::string path = Write("patterns", R"(
def hatch(layout, pattern, x, **kw):
    h = layout.add_hatch()
    if pattern:
        h.set_pattern_fill(pattern, **kw)
    h.paths.add_polyline_path([(x, 0), (x + 5, 0), (x + 5, 5)], is_closed=True)
dense = [[0, (0, 0), (0, 1e-6), []]]
hatch(msp, 'ANSI31', 0)
hatch(msp, 'HONEY', 10)
hatch(msp, 'NoLines', 20, definition=[])
hatch(msp, None, 30)
hatch(msp, 'MYPAT', 40, definition=[[45, (0, 0), (0, 3.175), []], [135, (0, 0), (0, 3.175), [2, -1]]])
hatch(msp, 'SOLID', 50)
hatch(msp, 'grid', 60)
b = doc.blocks.new('B')
hatch(b, 'AR-CONC', 0)
hatch(b, 'NOLINES', 10, definition=[])
n = doc.blocks.new('N')
hatch(n, 'Dense', 0, definition=dense)
n.add_blockref('B', (0, 10))
b2 = doc.blocks.new('B2')
b2.add_blockref('N', (0, 0))
msp.add_blockref('B', (0, 20))
msp.add_blockref('B2', (0, 40))
)");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    const auto inTable = [](const std::string& name) {
        for (const tHatchPattern& p : cadHatchTable()->patterns)
            if (strcasecmp(p.GetName(), name.c_str()) == 0)
                return true;
        return false;
    };
    std::map<std::string, int> expected;
    for (const std::string& name : dwgtest::CommandLines(
             "/usr/bin/python3 -c \"import ezdxf\nfrom ezdxf.render import hatching\nd = ezdxf.readfile('" + path +
             "')\ndef drawn(h):\n try:\n  return any(True for _ in hatching.hatch_entity(h))\n"
             " except hatching.DenseHatchingLinesError:\n  return False\n"
             "for s in (d.modelspace(), d.blocks['B'], d.blocks['N']):\n"
             " for e in s.query('HATCH'):\n  if not e.dxf.solid_fill and not drawn(e): "
             "print(e.dxf.pattern_name.upper())\""))
        if (!inTable(name) && name != "SOLID")
            ++expected[name];
    cadFreeHatchTable();
    ASSERT_EQ(expected, (std::map<std::string, int>{{"DENSE", 1}, {"NOLINES", 2}}));
    EXPECT_EQ(cadDwgImportState().patternsFilled, expected);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "These hatch patterns are not in the hatch table and were imported as solid fills: DENSE (1), "
              "NOLINES (2).");
}

TEST_F(DwgKinds, ADrawingOfConvertedKindsReportsNothing) {
    const std::string path = Write("plain", "msp.add_line((0, 0), (1, 0))\nmsp.add_circle((0, 0), 1)");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    EXPECT_TRUE(cadDwgImportState().notImported.empty());
    EXPECT_TRUE(uiModalRecords().empty());
}

// Walls of another application, kept in the file under their own class
// name with their graphics: each is drawn from its graphics (a circle), and
// the kind counts as ezdxf counts it.
TEST_F(DwgKinds, WallsOfAnotherApplicationAreDrawnFromTheirGraphics) {
    std::string walls;
    for (int i = 0; i < 3; ++i)
        walls += "0\nAEC_WALL\n5\n" + std::to_string(40 + i) +
                 "\n100\nAcDbEntity\n8\n0\n92\n72\n310\n"
                 "00000000000000004000000002000000000000000000244000000000000034400000000000000000000000000000"
                 "144000000000000000000000000000000000000000000000F03F\n100\nAecDbWall\n92\n7\n310\nDEADBEEF\n";
    const std::string path = PathOf("walls.dxf");
    std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n" << walls << "0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    EXPECT_EQ(cadDwgImportState().imported, EzdxfCounts(path, "AEC_WALL"));
    EXPECT_EQ(Count(kRecArc), 3);
    EXPECT_TRUE(cadDwgImportState().notImported.empty());
    EXPECT_TRUE(Reports().empty());
}

// The sample's table is an insert (of the block that draws it) at the
// table's point, read from the DXF file and through the DWG helper alike.
TEST_F(DwgKinds, ATableIsPlacedAsAnInsertOfItsBlock) {
    if (!dwgtest::HaveHelper())
        TV_SKIP_MISSING() << "the DWG helper's node package is missing: run scripts/setup.sh";
    for (const char* name : {"example_2000.dxf", "example_2000.dwg"}) {
        const std::string path = (dwgtest::Samples() / name).string();
        if (!std::filesystem::exists(path))
            TV_SKIP_MISSING() << "no sample " << path;
        m_engine.reset();
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // model space, not a layout
        ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1) << name;
        EXPECT_EQ(cadDwgImportState().imported["ACAD_TABLE"], 1) << name;
        EXPECT_EQ(cadDwgImportState().blockNames.count("*T13"), 1u) << name;
        int placed = 0;
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) != kRecBlockInsert)
                return;
            double x = cadGet<double>(e, InsertLayout::kX), y = cadGet<double>(e, InsertLayout::kY);
            Engine().DrawingToWorld(x, y);
            placed += std::fabs(x - 3298.794776911746) < 1e-6 && std::fabs(y - 839.6133480853896) < 1e-6;
        });
        EXPECT_EQ(placed, 1) << name;
        for (const ModalRecord& r : uiModalRecords())
            EXPECT_EQ(r.text.find("Block Insert"), std::string::npos) << name << ": " << r.text;
    }
}

// Through the DWG helper a drawing reports the same kinds not imported as
// its DXF twin does (where the twin holds the same entities).
TEST_F(DwgKinds, ADwgDrawingReportsTheKindsItsDxfTwinReports) {
    if (!dwgtest::HaveHelper())
        TV_SKIP_MISSING() << "the DWG helper's node package is missing: run scripts/setup.sh";
    if (dwgtest::SampleTwins().empty())
        TV_SKIP_MISSING() << "no DWG samples with DXF twins at " << dwgtest::Samples();
    for (const auto& [dwg, dxf] : dwgtest::SampleTwins()) {
        std::map<std::string, int> reported[2];
        int i = 0;
        for (const auto& file : {dxf, dwg}) {
            m_engine.reset();
            uiClearAnswers();
            uiQueueAnswer(IDNO);  // model space, not a layout
            ASSERT_EQ(cadImportDwg(Engine(), file.string(), 1), 1) << file;
            for (const auto& [kind, n] : cadDwgImportState().notImported)
                if (!dwgtest::KnownLoss(dwg, "entities " + kind + " "))
                    reported[i][kind] = n;
            ++i;
        }
        EXPECT_EQ(reported[1], reported[0]) << dwg;
    }
}

}  // namespace
