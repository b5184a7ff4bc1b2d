// The export's passes beside the entity kinds: images with their
// definitions (named after the file, numbered when the name is taken) and
// clip boundaries, the point display of the view defaults, the warning for
// tile-format images, the progress texts and wait cursor, and the user's
// break between objects. Files are read back by our reader and by ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/engine/dimension_adding.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/display_settings.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/line_type_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "core/ini_list.h"
#include "drawing_builders.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "scripted_prompts.h"
#include "../../../testing/missing_tools.h"

namespace {

// Exports drawings built in memory to DXF, reads the files back with the strict reader and
// compares the entities with what was put in; some values are read through ezdxf as well.
// Coordinates go in as drawing units, kMm to the millimetre, while the values expected in the
// files are in millimetres. Some tests add an element and then patch fields of its record before
// exporting. Export settings, the host frame and the queued dialog answers are shared by the
// process, so the order of setting, exporting and restoring matters.
constexpr double kMm = 100000;

// The host's frame: the progress titles and the wait cursor as the export shows them.
class HostFrame : public CWnd {
public:
    // Takes the place of the library's frame, so that the export's messages arrive here, and
    // remembers the frame that was there for the destructor to put back. A frame therefore has to
    // be created before the export it watches.
    HostFrame() {
        Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        m_host = cadLibrary().frame;
        cadLibrary().frame = this;
    }
    ~HostFrame() override { cadLibrary().frame = m_host; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The title is copied because only a pointer to it comes with the message. With wParam 0
        // the progress goes away and lParam is not read.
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
        // Lets m_polls calls through and breaks at the next: with 0 the first call already returns
        // 2, with 3 the fourth. It goes on returning 2 after that.
        return --m_polls < 0 ? 2 : 0;
    }
    int asked = 0;

private:
    int m_polls;
};

class DwgExportPasses : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // Opens the current object, which LastElement walks to find what a test has just added.
        Engine().GetVirtualDrawing().addpat("PLAN");
    }
    // A 200 x 100 pixel image of 0.5 mm pixels with its top-left corner at (x, y) mm.
    std::uint8_t* AddImage(const char* path, double x, double y, double rotation,
                           const std::vector<std::pair<double, double>>& clip = {}) {
        // Starts from the engine's prototype record, so fields not set below keep the prototype's
        // values.
        const std::uint8_t* prototype = Engine().GetPrototype(kRecNewBitmap);
        std::vector<std::uint8_t> r(prototype, prototype + cadRecordLength(prototype));
        // The clip points stand at the end of the record, so its size follows their number: three
        // points take kClipVertices + 3 * kVertexSize bytes. Room for one stays even without
        // clipping.
        r.resize(BitmapLayout::kClipVertices +
                 std::max<std::size_t>(clip.size(), 1) * BitmapLayout::kVertexSize);
        // The length stored in the record has to match the new size, since elements are found by
        // stepping from one length to the next.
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
        // ASSERT_EQ would not compile in a function that returns a value. The path is returned
        // after a refused export too, so the caller can look for the file.
        EXPECT_EQ(cadExportDwg(Engine(), path), expected);
        return path;
    }
    std::uint8_t* LastElement() {
        tPatternHeader h(Engine().GetVirtualDrawing().CurrentObject());
        std::uint8_t* last = nullptr;
        // Steps by the stored lengths; a length of 0 ends the walk, which would otherwise stand
        // still for ever. An object without elements gives null.
        for (std::uint8_t* e = h.FirstElement(); e < h.End() && cadRecordLength(e) > 0;
             e += cadRecordLength(e))
            last = e;
        return last;
    }
    // ezdxf's reading of one group of every dimension, in file order.
    static std::vector<std::string> EzdxfDimensions(const std::string& path, const char* attribute) {
        // A group missing from the file prints as 0, the default given here, but a written zero as
        // 0.0; the expected values tell the two apart.
        return dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf\nfor d in ezdxf.readfile('" + path +
                                     "').modelspace().query('DIMENSION'): print(round(d.dxf.get('" +
                                     attribute + "', 0), 3))\"");
    }
    // The pointers belong to the database and hold only while it lives. The name DIMENSION covers
    // several kinds, which kind() tells apart.
    static std::vector<const OdDbDimension*> Dimensions(const OdDbDatabase& db) {
        std::vector<const OdDbDimension*> dimensions;
        for (const auto& e : db.getModelSpace().newIterator())
            if (e->dxfName() == "DIMENSION")
                dimensions.push_back(static_cast<const OdDbDimension*>(e.get()));
        return dimensions;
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
    // Two files of one stem in different folders, one with Windows separators, must end up under
    // the two names site and site1.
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
    // The offset from the top-left corner, (0, -50), turned by 90 degrees is (50, 0), and (200,
    // 100) plus that is (250, 100). The edges turn likewise: (100, 0) to (0, 100), (0, 50) to
    // (-50, 0).
    EXPECT_NEAR(origin.x, 250, 1e-9);
    EXPECT_NEAR(origin.y, 100, 1e-9);
    EXPECT_NEAR(u.y, 100, 1e-9);
    EXPECT_NEAR(v.x, -50, 1e-9);
    ASSERT_TRUE(images[1]->isClipped());
    // Three open clip points in pixels from the top-left corner, closed by the first again.
    const auto& clip = images[1]->clipVertices();
    ASSERT_EQ(clip.size(), 4u);
    // Pixel coordinates start half a pixel before the first pixel's centre, at -0.5. The point
    // (250, 70) lies 50 mm right of the corner and 30 mm below it, 100 and 60 pixels of 0.5 mm,
    // which gives 99.5 and 59.5. The image's rotation does not enter into it.
    EXPECT_NEAR(clip[0].x, -0.5, 1e-9);
    EXPECT_NEAR(clip[0].y, -0.5, 1e-9);
    EXPECT_NEAR(clip[1].x, 99.5, 1e-9);
    EXPECT_NEAR(clip[2].y, 59.5, 1e-9);
    EXPECT_NEAR(clip[3].x, clip[0].x, 1e-12);
    // Skipped only here, so the checks with our own reader have run even without ezdxf.
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is not installed";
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
    // Put back before the assertion below, which on failure would leave the test with the shared
    // setting still at 12.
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
    // The last case exceeds both ranges. Point modes end at 100, which is 64 + 32 + 4, and 130 is
    // written as 98, 64 + 32 + 2. A negative size is a percentage of the view, so -250 stops at
    // -100.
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
    // Cancel goes first: after an accepted export the file would exist and the check for its
    // absence would say nothing.
    for (int answer : {IDCANCEL, IDOK}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // write everything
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
    // Compared letter for letter with what the export sends, so a change of wording there has to
    // be made here too.
    const std::vector<std::string> steps = {"Saving AutoCAD file...",         "Saving AutoCAD view...",
                                            "Writing AutoCAD Linetypes...",   "Writing AutoCAD Layers...",
                                            "Writing AutoCAD Text Styles...", "Building AutoCAD blocks...",
                                            "Writing AutoCAD entitites...",   "Writing file to disk"};
    std::size_t next = 0;
    // Looks for the steps in this order but lets other titles come between them. If one is
    // missing, next stays on it and the message below names it.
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
    uiQueueAnswer(IDOK);      // write everything
    uiQueueAnswer(IDCANCEL);  // the tile-format warning
    AddImage("site.bbf", 0, 100, 0);
    Export("none.dxf", -1);
    // The 1 of the caller's own request, 0 for the questions, then 1 again for the caller, who
    // still holds the cursor when the export returns.
    EXPECT_EQ(frame.waits, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(cadLibrary().waitCount, 1);
    cadSetWaitCursor(false);
    uiClearAnswers();
}

TEST_F(DwgExportPasses, AUserBreakStopsTheWalkAndKeepsTheFileThatWasThere) {
    for (int i = 0; i < 5; ++i) {
        Engine().GetVirtualDrawing().addpat("PART");
        cadbuild::AddLine(Engine(), 0, i * kMm, kMm, i * kMm);
        cadbuild::AddLine(Engine(), 0, i * kMm, kMm, (i + 1) * kMm);
    }
    const std::string path = PathOf("break.dxf");
    auto exported = [&](int polls, int* asked) {
        // A new counter for each run, taken off the engine before it goes out of scope.
        BreakingPrompts prompts(polls);
        Engine().SetPrompts(&prompts);
        uiClearAnswers();
        const int result = cadExportDwg(Engine(), path);
        Engine().SetPrompts(nullptr);
        if (asked != nullptr)
            *asked = prompts.asked;
        return result;
    };
    int asked = 0;
    // A limit far beyond the need lets the export finish, and asked then holds the number of polls
    // of a full run.
    ASSERT_EQ(exported(1000000, &asked), 0);
    const std::vector<std::uint8_t> whole = ReadBytes(path);
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(db->getModelSpace().newIterator().size(), 10u);
    // A break at the first poll, at the last object's start and at its second
    // element: none is a file of the drawing, so the whole one stays.
    for (const int polls : {0, asked - 3, asked - 1}) {
        // With n polls let through, the break falls on poll n + 1. The last object polls at its
        // start and at each of its two elements, the last three polls of the run: asked - 3 breaks
        // at the first of them, asked - 1 at the third.
        EXPECT_EQ(exported(polls, nullptr), -1) << polls;
        ASSERT_FALSE(uiModalRecords().empty()) << polls;
        EXPECT_EQ(uiModalRecords().back().text, "Export stopped: " + path + " has not been written");
        EXPECT_EQ(ReadBytes(path), whole) << polls;
    }
    // Nothing is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("break.dxf") && entry.path() != path)
            << entry.path();
    uiClearAnswers();
}

TEST_F(DwgExportPasses, LinearDimensionsAreRotatedUnlessTheirExtensionLinesMatch) {
    tCadEngine& e = Engine();
    struct Case {
        double x2, y2, textX, textY;
        std::int16_t angle;  // tenths of a degree
        OdDbKind kind;
        double rotation;  // degrees
    };
    // In the third case the extension lines are equal because both measured points coincide; in
    // the fourth they are about 9.6 and 59.6 mm long. The first stays rotated although both its
    // lines are 10 mm, so at 0 degrees equal lengths alone do not make a dimension aligned.
    const Case cases[] = {
        {100, 0, 50, 10, 0, OdDbKind::kRotatedDimension, 0},
        {100, 0, 50, 10, 899, OdDbKind::kRotatedDimension, 90},  // rounds to 90
        {0, 0, 30, 70, 450, OdDbKind::kAlignedDimension, 0},     // extension lines of exactly one length
        {100, 0, 50, 40, 300, OdDbKind::kRotatedDimension, 30},  // unequal at 30 degrees
    };
    for (const Case& c : cases) {
        cadAddLinearDimension(e, 0, 0, c.x2 * kMm, c.y2 * kMm, c.textX * kMm, c.textY * kMm, "", 0, 0);
        // Patched at once, while the new dimension is still the last element.
        cadPut(LastElement(), LinearDimLayout::kAngle, c.angle);
    }
    OdError error;
    auto db = odReadDxfFile(Export("linear.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    const auto dims = Dimensions(*db);
    ASSERT_EQ(dims.size(), std::size(cases));
    for (std::size_t i = 0; i < dims.size(); ++i) {
        EXPECT_EQ(dims[i]->kind(), cases[i].kind) << i;
        if (cases[i].kind == OdDbKind::kRotatedDimension) {
            EXPECT_NEAR(dims[i]->rotation() * 180 / 3.14159265358979323846, cases[i].rotation, 1e-4) << i;
        }
    }
    // The 30-degree one: its line point lies on the dimension line through the
    // text position, at the foot of the second extension line (not at the origin).
    const auto& slanted = static_cast<const OdDbAlignedDimension&>(*dims[3]);
    const OdGePoint3d p = slanted.dimLinePoint();
    const double ux = std::cos(30 / 57.29577951308232), uy = std::sin(30 / 57.29577951308232);
    // The cross product with the line's direction is the distance from the dimension line; the dot
    // product below is 0 where the extension line is square to it. Both hold at about (70.18,
    // 51.65).
    EXPECT_NEAR((p.x - 50) * uy - (p.y - 40) * ux, 0, 1e-4) << "on the dimension line";
    EXPECT_NEAR((p.x - 100) * ux + p.y * uy, 0, 1e-4) << "square to the second point";
}

TEST_F(DwgExportPasses, OrdinateAngularAndRadialDimensionsTakeTheirOwnFields) {
    tCadEngine& e = Engine();
    cadAddLinearDimension(e, 0, 0, 20 * kMm, 10 * kMm, 40 * kMm, 10 * kMm, "10", 0, 0);
    // Type 5 makes the linear record an ordinate dimension; its text rotation then comes from
    // kTextAngle, 450 tenths being the 45.0 expected below.
    LastElement()[LinearDimLayout::kDimType] = 5;
    cadPut(LastElement(), LinearDimLayout::kTextAngle, std::int16_t{450});
    // The centre is (0, 0) and the legs end at (20, 0) and (0, 20), so the arc point lies at 20 /
    // sqrt 2 = 14.14 on both axes. The chord from the second leg to the first falls at -45
    // degrees, the text's rotation.
    cadAddAngularDimension(e, 0, 0, 20 * kMm, 0, 0, 20 * kMm, 30 * kMm, 30 * kMm, 0, "");
    cadAddRadialDimension(e, 0, 0, 10 * kMm, 0, 16 * kMm, 8 * kMm, 0, 1, "");
    cadPut(LastElement(), RadialDimLayout::kAngle, std::int16_t{300});
    cadAddRadialDimension(e, 0, 0, 10 * kMm, 0, 16 * kMm, 8 * kMm, 0, 1, "");
    LastElement()[RadialDimLayout::kMiddleText] = 1;
    const std::string path = Export("others.dxf");
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    const auto dims = Dimensions(*db);
    ASSERT_EQ(dims.size(), 4u);
    ASSERT_EQ(dims[1]->kind(), OdDbKind::k3PointAngularDimension);
    const auto& angular = static_cast<const OdDb3PointAngularDimension&>(*dims[1]);
    // The arc at the bisector (45 degrees) on the second leg's radius, the text beyond it.
    // (Degrees are taken as 0.017453292 radians each.)
    EXPECT_NEAR(angular.arcPoint().x, 20 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(angular.arcPoint().y, 20 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(angular.textPosition().x, angular.textPosition().y, 1e-5);
    EXPECT_GT(angular.textPosition().x, angular.arcPoint().x);
    EXPECT_NEAR(angular.centerPoint().x, 0, 1e-12);
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is not installed";
    // Text rotations: the ordinate's second text angle, the angular's chord
    // from the second leg to the first, the radius's angle.
    EXPECT_EQ(EzdxfDimensions(path, "text_rotation"),
              (std::vector<std::string>{"45.0", "-45.0", "30.0", "0"}));
    // Leader lengths: the radius's from its chord point to its text, none with the text at the middle.
    const auto leaders = EzdxfDimensions(path, "leader_length");
    ASSERT_EQ(leaders.size(), 4u);
    // From (10, 0) to the text at (16, 8) is 6 across and 8 up, a length of 10.
    EXPECT_EQ(leaders[2], "10.0");
    EXPECT_EQ(leaders[3], "0.0");
}

// A line of symbol 5 (a block whose line is 15 drawing units long), at a spacing of spacing mm.
std::uint8_t* AddSymbolLine(tCadEngine& e, double length, float spacing) {
    std::uint8_t* line = cadbuild::AddLine(e, 0, 0, length * kMm, 0);
    // The style of a symbol line is the handle of its block, so the tests add a block with handle
    // 5 before they call this.
    cadPut(line, LineLayout::kStyle, std::int16_t{5});
    line[LineLayout::kLineType] = kSymbolLineType;
    // For a symbol line the width field carries the spacing, in millimetres and not in drawing
    // units.
    cadPut(line, LineLayout::kWidth, spacing);
    return line;
}

TEST_F(DwgExportPasses, ContinuousSymbolLinesRunNoseToTailBetweenTwoEqualEnds) {
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "SYM", 5, -1));
    Engine().GetVirtualDrawing().addpat("PLAN");
    AddSymbolLine(Engine(), 200, 50.0f);
    SymbolContinuous = true;
    OdError error;
    auto db = odReadDxfFile(Export("continuous.dxf"), tDxfReadMode::kStrict, error);
    // Switched off again before the first assertion, so a failed read cannot leave it on for other
    // tests.
    SymbolContinuous = false;
    ASSERT_TRUE(db) << error.description;
    std::vector<double> at, ends;
    double scale = 0;
    for (const auto& e : db->getModelSpace().newIterator()) {
        if (e->kind() == OdDbKind::kBlockReference) {
            at.push_back(static_cast<const OdDbBlockReference&>(*e).position().x);
            scale = static_cast<const OdDbBlockReference&>(*e).scaleFactors().x;
        } else if (e->kind() == OdDbKind::kLine) {
            const auto& l = static_cast<const OdDbLine&>(*e);
            ends.push_back(std::fabs(l.endPoint().x - l.startPoint().x));
        }
    }
    ASSERT_GE(at.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    std::sort(at.begin(), at.end());
    // Each symbol as long as its block is wide (its line of 15 drawing units, scaled by the insert).
    const double cell = at[1] - at[0];
    EXPECT_NEAR(cell, Engine().DrawingToWorldLength(15) * scale, 1e-9);
    EXPECT_NEAR(ends[0], ends[1], 1e-9);
    EXPECT_NEAR(at[0], ends[0], 1e-9) << "the row starts where the first end stops";
    // Two ends of half a symbol each would leave room for one more symbol.
    EXPECT_LT(ends[0], cell / 2);
    EXPECT_NEAR(at.size() * cell + 2 * ends[0], 200, 1e-6);
}

TEST_F(DwgExportPasses, SymbolsTurnWithAHalfTurnedWorldButNotWhenItIsNegated) {
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "SYM", 5, -1));
    Engine().GetVirtualDrawing().addpat("PLAN");
    AddSymbolLine(Engine(), 200, 50.0f);
    std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});
    cadPut(dd, DrawingDefaultsLayout::kReverse, std::int16_t{1});
    // The survey radio belongs to the wizard, which has to be on for the second queued answer to
    // be used.
    cadSystemSettings().EnableDwgWizard = 1;
    struct Case {
        const char* survey;  // the wizard's survey radio
        double rotation;     // degrees
    };
    for (const Case& c : {Case{"2699", 180}, Case{"2700", 0}, Case{"2701", 180}}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(ID_WIZFINISH, std::string("check ") + c.survey + "; press 12324");
        const std::string path = Export("south.dxf");
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        int inserts = 0;
        for (const auto& e : db->getModelSpace().newIterator())
            if (e->kind() == OdDbKind::kBlockReference) {
                ++inserts;
                EXPECT_NEAR(static_cast<const OdDbBlockReference&>(*e).rotation() * 57.29577951308232,
                            c.rotation, 1e-4)
                    << c.survey;
            }
        // A line of 200 mm at a spacing of 50 mm carries 4 symbols. Without the count, a file with
        // no inserts would pass unnoticed.
        EXPECT_EQ(inserts, 4) << c.survey;
    }
    uiClearAnswers();
}

TEST_F(DwgExportPasses, BlocksMarkedBusyOrMadeWhileLoadingAreLeftEmpty) {
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "KEPT", 5, -1));
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "LOADING", 6, -1));
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "BUSY", 7, -1));
    StyleListbyHandle& blocks = Engine().GetVirtualDrawing().GetBlocks();
    std::uint8_t* loading = blocks.GetByHandle(6);
    // Added to the flags already there, so no other flag of the block changes.
    cadPut(loading, BlockHeaderLayout::kFlags, cadBlockFlags(loading) | kBlockMadeWhileLoading);
    std::uint8_t* busy = blocks.GetByHandle(7);
    cadPut(busy, BlockHeaderLayout::kFlags, cadBlockFlags(busy) | 0x100u);
    OdError error;
    auto db = odReadDxfFile(Export("blocks.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    for (const auto& [name, entities] :
         {std::pair{"KEPT", 1u}, std::pair{"LOADING", 0u}, std::pair{"BUSY", 0u}}) {
        // A block left empty must still stand in the file under its name, only without its line.
        ASSERT_NE(db->findBlock(name), nullptr) << name;
        EXPECT_EQ(db->findBlock(name)->newIterator().size(), entities) << name;
    }
}

TEST_F(DwgExportPasses, OnlyLineTypesInUseByElementsOrLayersAreWritten) {
    tLineTypeTable& types = cadLineTypes();
    // The table is shared and may be filled already; the built-in types are defined only when it
    // is empty, so none is entered twice.
    if (types.GetCount() == 0)
        for (const char* line : kBuiltInLineStyles)
            types.Define(line);
    const int dashed = types.Find("DASHED"), dot = types.Find("DOT"), centre = types.Find("CENTER");
    // Stops before a failed search could be stored as a line type. CENTER is checked too, so that
    // its absence from the file cannot come from its absence in the table.
    ASSERT_GT(dashed, 0);
    ASSERT_GT(dot, 0);
    ASSERT_GT(centre, 0);
    std::uint8_t* line = cadbuild::AddLine(Engine(), 0, 0, kMm, 0);
    line[LineLayout::kLineType] = static_cast<std::uint8_t>(dashed);
    tLayerDef& layer = Engine().GetLayerTable().layers.front();
    cadPut(layer.bytes, LayerDefLayout::kLineType, static_cast<std::int16_t>(dot));
    OdError error;
    auto db = odReadDxfFile(Export("types.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    std::set<std::string> names;
    for (const auto& t : db->getLinetypeTable())
        names.insert(t.getName());
    EXPECT_TRUE(names.count("DASHED")) << "used by an element";
    EXPECT_TRUE(names.count("DOT")) << "used by a layer";
    EXPECT_FALSE(names.count("CENTER")) << "used by nothing";
}

}  // namespace
