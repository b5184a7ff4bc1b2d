// Entity kinds the import makes nothing of: named once in its closing report,
// with the counts an independent reader (ezdxf) finds in the same file.
#include <map>
#include <sstream>
#include <string>

#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class DwgKinds : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            GTEST_SKIP() << "python3-ezdxf is needed (scripts/packages.txt)";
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

TEST_F(DwgKinds, ADrawingOfConvertedKindsReportsNothing) {
    const std::string path = Write("plain", "msp.add_line((0, 0), (1, 0))\nmsp.add_circle((0, 0), 1)");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    EXPECT_TRUE(cadDwgImportState().notImported.empty());
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
