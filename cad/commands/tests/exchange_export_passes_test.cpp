// The export's passes beside the entity kinds: images with their
// definitions (named after the file, numbered when the name is taken) and
// clip boundaries, the point display of the view defaults, the warning for
// tile-format images, the progress texts and wait cursor, and the user's
// break between objects. Files are read back by our reader and by ezdxf.
#include <gtest/gtest.h>

#include <filesystem>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/display_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "core/ini_list.h"
#include "drawing_builders.h"
#include "drg_fixture.h"
#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"
#include "platform/ui/modal_answers.h"
#include "scripted_prompts.h"

namespace {

constexpr double kMm = 100000;

// The host's frame: the progress titles and the wait cursor as the export shows them.
class HostFrame : public CWnd {
public:
    HostFrame() {
        Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        m_host = cadLibrary().frame;
        cadLibrary().frame = this;
    }
    ~HostFrame() override { cadLibrary().frame = m_host; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadProgressOnOffMessage)
            titles.push_back(wParam != 0 ? reinterpret_cast<const char*>(lParam) : "(off)");
        if (message == kCadWaitCursorMessage)
            waits.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> titles;
    std::vector<int> waits;

private:
    CWnd* m_host = nullptr;
};

// Breaks off once it has been asked a given number of times.
class BreakingPrompts : public ScriptedPrompts {
public:
    explicit BreakingPrompts(int polls) : m_polls(polls) { confirms = {true}; }
    int CheckUserBreak() override {
        ++asked;
        return --m_polls < 0 ? 2 : 0;
    }
    int asked = 0;

private:
    int m_polls;
};

class DwgExportPasses : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        Engine().GetVirtualDrawing().addpat("PLAN");
        cadSystemSettings().EnableDwgWizard = 0;
    }
    void TearDown() override {
        cadSystemSettings().EnableDwgWizard = 1;
        DrgTest::TearDown();
    }
    // A 200 x 100 pixel image of 0.5 mm pixels with its top-left corner at (x, y) mm.
    std::uint8_t* AddImage(const char* path, double x, double y, double rotation,
                           const std::vector<std::pair<double, double>>& clip = {}) {
        const std::uint8_t* prototype = Engine().GetPrototype(kRecNewBitmap);
        std::vector<std::uint8_t> r(prototype, prototype + cadRecordLength(prototype));
        r.resize(BitmapLayout::kClipVertices +
                 std::max<std::size_t>(clip.size(), 1) * BitmapLayout::kVertexSize);
        tRecordHeader(r.data()).SetLength(static_cast<std::int32_t>(r.size()));
        cadPut(r.data(), BitmapLayout::kX, x * kMm);
        cadPut(r.data(), BitmapLayout::kY, y * kMm);
        cadPut(r.data(), BitmapLayout::kPixelsX, std::uint16_t{200});
        cadPut(r.data(), BitmapLayout::kPixelsY, std::uint16_t{100});
        cadPut(r.data(), BitmapLayout::kPixelSizeX, 0.5 * kMm);
        cadPut(r.data(), BitmapLayout::kPixelSizeY, 0.5 * kMm);
        cadPut(r.data(), BitmapLayout::kRotation, rotation);
        std::snprintf(reinterpret_cast<char*>(r.data() + BitmapLayout::kPath), BitmapLayout::kPathSize, "%s",
                      path);
        cadPut(r.data(), BitmapLayout::kClipCount, static_cast<std::int16_t>(clip.size()));
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const std::int32_t at =
                BitmapLayout::kClipVertices + static_cast<std::int32_t>(i) * BitmapLayout::kVertexSize;
            cadPut(r.data(), at, clip[i].first * kMm);
            cadPut(r.data(), at + 8, clip[i].second * kMm);
        }
        return Engine().AddRecord(r.data());
    }
    std::string Export(const std::string& name, int expected = 0) {
        const std::string path = PathOf(name);
        EXPECT_EQ(cadExportDwg(Engine(), path), expected);
        return path;
    }
    static std::vector<const OdDbRasterImage*> Images(const OdDbDatabase& db) {
        std::vector<const OdDbRasterImage*> images;
        for (const auto& e : db.getModelSpace().newIterator())
            if (e->kind() == OdDbKind::kRasterImage)
                images.push_back(static_cast<const OdDbRasterImage*>(e.get()));
        return images;
    }
};

TEST_F(DwgExportPasses, ImagesGetDefinitionsNamedAfterTheirFilesAndTheirClipBoundaries) {
    AddImage("/data/north/site.tif", 0, 100, 0);
    AddImage("C:\\south\\site.tif", 200, 100, 90, {{200, 100}, {250, 100}, {250, 70}});
    const std::string path = Export("images.dxf");
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    const auto images = Images(*db);
    ASSERT_EQ(images.size(), 2u);
    OdGePoint3d origin;
    OdGeVector3d u, v;
    images[0]->getOrientation(origin, u, v);
    // The lower-left corner, 50 mm below the top-left one; edges of 200 and 100 pixels of 0.5 mm.
    EXPECT_NEAR(origin.x, 0, 1e-9);
    EXPECT_NEAR(origin.y, 50, 1e-9);
    EXPECT_NEAR(u.x, 100, 1e-9);
    EXPECT_NEAR(v.y, 50, 1e-9);
    EXPECT_FALSE(images[0]->isClipped());
    const OdDbRasterImageDef* def = db->findImageDef(images[0]->imageDefId());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->sourceFileName, "/data/north/site.tif");
    EXPECT_EQ(def->size.x, 200);
    // Turned a quarter about its top-left corner: the lower-left corner lies right of it.
    images[1]->getOrientation(origin, u, v);
    // (The turn takes degrees as 0.017453292 radians each.)
    EXPECT_NEAR(origin.x, 250, 1e-5);
    EXPECT_NEAR(origin.y, 100, 1e-5);
    EXPECT_NEAR(u.y, 100, 1e-5);
    EXPECT_NEAR(v.x, -50, 1e-5);
    ASSERT_TRUE(images[1]->isClipped());
    // Three open clip points in pixels from the top-left corner, closed by the first again.
    const auto& clip = images[1]->clipVertices();
    ASSERT_EQ(clip.size(), 4u);
    EXPECT_NEAR(clip[0].x, -0.5, 1e-9);
    EXPECT_NEAR(clip[0].y, -0.5, 1e-9);
    EXPECT_NEAR(clip[1].x, 99.5, 1e-9);
    EXPECT_NEAR(clip[2].y, 59.5, 1e-9);
    EXPECT_NEAR(clip[3].x, clip[0].x, 1e-12);
    if (!dwgtest::HaveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const std::string script = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_audit.py";
    EXPECT_EQ(dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'"),
              (std::vector<std::string>{"errors 0", "fixes 0"}));
    EXPECT_EQ(dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf; d = ezdxf.readfile('" + path +
                                    "'); print(' '.join(sorted(d.rootdict['ACAD_IMAGE_DICT'].keys())))\""),
              (std::vector<std::string>{"site site1"}));
}

TEST_F(DwgExportPasses, R12FilesHaveNoImages) {
    AddImage("site.tif", 0, 100, 0);
    cadbuild::AddLine(Engine(), 0, 0, kMm, 0);
    cadExchangeIni()->SetInt("DXFFlags", "TargetVersion", 12);
    OdError error;
    auto db = odReadDxfFile(Export("old.dxf"), tDxfReadMode::kStrict, error);
    cadExchangeIni()->SetInt("DXFFlags", "TargetVersion", 15);
    ASSERT_TRUE(db) << error.description;
    EXPECT_TRUE(Images(*db).empty());
    EXPECT_EQ(db->getModelSpace().newIterator().size(), 1u);
}

TEST_F(DwgExportPasses, PointDisplayComesFromTheViewDefaults) {
    struct Case {
        std::int16_t mode;
        double size;
        int pdmode;
        double pdsize;
    };
    for (const Case& c : {Case{3, 2.5, 3, 2.5}, Case{100, -5, 100, -5}, Case{130, -250, 98, -100}}) {
        std::uint8_t* view = Engine().GetDrawingState().GetViewDefaults();
        cadPut(view, ViewDefaultsLayout::kPointStyle, c.mode);
        cadPut(view, ViewDefaultsLayout::kPointSize, c.size);
        OdError error;
        auto db = odReadDxfFile(Export("points.dxf"), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        EXPECT_EQ(db->getPDMODE(), c.pdmode) << c.mode;
        EXPECT_EQ(db->getPDSIZE(), c.pdsize) << c.size;
    }
}

TEST_F(DwgExportPasses, TileFormatImagesAreWarnedOfOnce) {
    AddImage("/maps/site.bbf", 0, 100, 0);
    AddImage("/maps/other.BBF", 0, 200, 0);
    for (int answer : {IDCANCEL, IDOK}) {
        uiClearAnswers();
        uiQueueAnswer(IDYES);  // write everything
        uiQueueAnswer(answer);
        const std::string path = Export("tiles.dxf", answer == IDOK ? 0 : -1);
        EXPECT_EQ(std::filesystem::exists(path), answer == IDOK);
        int warnings = 0;
        for (const ModalRecord& r : uiModalRecords())
            warnings += r.text.find("references to BBF image files") != std::string::npos;
        EXPECT_EQ(warnings, 1);
    }
    uiClearAnswers();
}

TEST_F(DwgExportPasses, ProgressAndTheWaitCursorAreShownAndTakenAway) {
    cadbuild::AddLine(Engine(), 0, 0, kMm, 0);
    HostFrame frame;
    Export("progress.dxf");
    const std::vector<std::string> steps = {"Saving AutoCAD file...",         "Saving AutoCAD view...",
                                            "Writing AutoCAD Linetypes...",   "Writing AutoCAD Layers...",
                                            "Writing AutoCAD Text Styles...", "Building AutoCAD blocks...",
                                            "Writing AutoCAD entitites...",   "Writing file to disk"};
    std::size_t next = 0;
    for (const std::string& title : frame.titles)
        if (next < steps.size() && title == steps[next])
            ++next;
    EXPECT_EQ(next, steps.size()) << "missing " << (next < steps.size() ? steps[next] : "");
    EXPECT_EQ(frame.titles.back(), "(off)");
    ASSERT_FALSE(frame.waits.empty());
    EXPECT_EQ(frame.waits.front(), 1);
    EXPECT_EQ(frame.waits.back(), 0);
    EXPECT_EQ(cadLibrary().waitCount, 0);
}

TEST_F(DwgExportPasses, AWaitCursorHeldOnEntryIsGivenUpForTheQuestionsAndKept) {
    HostFrame frame;
    cadSetWaitCursor(true);
    uiQueueAnswer(IDYES);     // write everything
    uiQueueAnswer(IDCANCEL);  // the tile-format warning
    AddImage("site.bbf", 0, 100, 0);
    Export("none.dxf", -1);
    EXPECT_EQ(frame.waits, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(cadLibrary().waitCount, 1);
    cadSetWaitCursor(false);
    uiClearAnswers();
}

TEST_F(DwgExportPasses, AUserBreakStopsTheWalkBetweenObjects) {
    for (int i = 0; i < 5; ++i) {
        Engine().GetVirtualDrawing().addpat("PART");
        cadbuild::AddLine(Engine(), 0, i * kMm, kMm, i * kMm);
        cadbuild::AddLine(Engine(), 0, i * kMm, kMm, (i + 1) * kMm);
    }
    auto written = [&](int polls, int* asked) {
        BreakingPrompts prompts(polls);
        Engine().SetPrompts(&prompts);
        const std::string path = Export("break.dxf");
        Engine().SetPrompts(nullptr);
        if (asked != nullptr)
            *asked = prompts.asked;
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        EXPECT_TRUE(db) << error.description;
        return db ? db->getModelSpace().newIterator().size() : 0u;
    };
    int asked = 0;
    EXPECT_EQ(written(1000000, &asked), 10u);
    EXPECT_EQ(written(0, nullptr), 0u);
    // The last object is polled at its start and at each element (the walk's
    // poll comes between objects): a break at its start leaves it out whole,
    // one at its second element keeps its first.
    EXPECT_EQ(written(asked - 3, nullptr), 8u);
    EXPECT_EQ(written(asked - 1, nullptr), 9u);
}

}  // namespace
