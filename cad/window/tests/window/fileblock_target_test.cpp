// FBTARGETEDIT: a seed drawing of a fileblock opens in a new CAD window that
// the host frame makes; and seed files of other kinds load by their type.
#include <memory>
#include <string>

#include "cad/file/drawing_store.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/window/zdx_exchange.h"
#include "found_elements.h"
#include "window_fixture.h"

namespace {

// A host frame that answers the new-window message with a real CAD window.
class WindowMakingFrame : public CaptionFrame {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER + 30)
            return CaptionFrame::WindowProc(message, wParam, lParam);
        if (!canMake)
            return 0;
        made = std::make_unique<CCadWindow>(nullptr);
        made->CreateView(200, 150);
        return reinterpret_cast<LRESULT>(made.get());
    }
    bool canMake = true;
    std::unique_ptr<CCadWindow> made;
};

class FileblockTargetTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadLibrary().frame = &m_frame;
    }
    void TearDown() override {
        cadLibrary().frame = nullptr;
        m_frame.made.reset();
        WindowTest::TearDown();
    }
    // A drawing file holding one line of the length along x.
    std::string StoreLine(const char* name, double length) {
        CCadWindow source(nullptr);
        EXPECT_TRUE(source.CreateView(200, 150));
        char line[80];
        std::snprintf(line, sizeof line, "LINE [0,0] [%g,0] [#]", length);
        source.Engine().ExecuteCommandLine(line);
        const std::string path = (m_folder / name).string();
        EXPECT_EQ(cadStoreDrawingAs(source.Engine(), path), 0);
        return path;
    }
    // A fileblock named FB at the world point (x, 0).
    void AddFileblock(const std::vector<std::string>& seedTexts, double x = 0) {
        tCadEngine& engine = Window().Engine();
        tFileblockInfo info;
        info.name = "FB";
        info.baseX = x;
        engine.WorldToDrawing(info.baseX, info.baseY);
        std::vector<tFileblockSeed> seeds;
        for (const std::string& text : seedTexts) {
            tFileblockSeed seed;
            seed.text = text;
            seeds.push_back(seed);
        }
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        vd.SelectChangeableDrawing();
        vd.addpat("");
        cadFillFileblock(engine, info, seeds, std::vector<std::int32_t>(seeds.size(), 0));
        vd.addpat("");
    }
    std::int32_t Run(const char* answers) {
        return Window().Engine().Commands().InvokeVerb("FBTARGETEDIT", answers, false);
    }
    std::string Errors() const {
        std::string all;
        for (const ModalRecord& record : uiModalRecords())
            all += record.text + "\n";
        return all;
    }
    WindowMakingFrame m_frame;
};

TEST_F(FileblockTargetTest, TheChosenSeedOpensInANewWindow) {
    UnitView();
    AddFileblock({"A : " + StoreLine("a.drg", 10), "B : " + StoreLine("b.drg", 25)});
    EXPECT_EQ(Run("[0,0] 2"), 0);
    ASSERT_NE(m_frame.made, nullptr);
    const std::vector<FoundElement> lines = FindElements(m_frame.made->Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Get<double>(LineLayout::kX2) - lines[0].Get<double>(LineLayout::kX1),
                     m_frame.made->Engine().WorldToDrawingLength(25));
    // The window's own drawing keeps its fileblock and nothing more.
    EXPECT_TRUE(FindElements(Window().Engine(), kRecLine).empty());
}

TEST_F(FileblockTargetTest, TheMenusTargetItemOpensTheSeedAndEndsTheMenu) {
    UnitView();
    AddFileblock({"A : " + StoreLine("a.drg", 10)});
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("FBMENU", "T [0,0]", false), 0);
    ASSERT_NE(m_frame.made, nullptr);
    EXPECT_EQ(FindElements(m_frame.made->Engine(), kRecLine).size(), 1u);
}

TEST_F(FileblockTargetTest, FailuresAreReportedAndAnswerMinusOne) {
    UnitView();
    AddFileblock({});
    EXPECT_EQ(Run("[0,0]"), -1);
    EXPECT_NE(Errors().find("No seeds found in fileblock 'FB' !"), std::string::npos);

    uiClearAnswers();
    AddFileblock({"A : " + StoreLine("a.drg", 10)}, 500);
    m_frame.canMake = false;
    EXPECT_EQ(Run("[500,0]"), -1);
    EXPECT_NE(Errors().find("Unable to create a new CAD window !"), std::string::npos);
}

TEST_F(FileblockTargetTest, ASeedOfAnotherKindIsReadByItsTypeIntoItsSeedLevel) {
    UnitView();
    CCadWindow source(nullptr);
    ASSERT_TRUE(source.CreateView(200, 150));
    source.Engine().ExecuteCommandLine("LINE [0,0] [40,0] [#]");
    const std::string zdx = (m_folder / "kerb.zdx").string();
    ASSERT_EQ(cadExportZdx(source, zdx, 0), 0);
    AddFileblock({"Z : " + zdx + " @", "N : " + (m_folder / "kerb").string() + " @"});
    EXPECT_EQ(cadLoadSeeds(Window().Engine(), "FB", "@"), 1) << "a seed file without a type is not read";
    const std::vector<FoundElement> lines = FindElements(Window().Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    const tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
    int seedLevels = 0;
    for (int k = 0; k < vd.GetDrawingCount(); ++k)
        seedLevels += vd.GetEntry(k).level == 1 && vd.GetEntry(k).changeable == 0 ? 1 : 0;
    EXPECT_GE(seedLevels, 1) << "the line lies in a seed level, not in the drawing's own";
}

}  // namespace
