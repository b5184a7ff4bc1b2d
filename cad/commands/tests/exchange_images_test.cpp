// Raster images of DWG and DXF drawings written by ezdxf, their pictures by
// GDAL: placed at their upper left corner with their pixel size and angle,
// found beside the drawing when moved, asked for when missing, clipped where
// ezdxf puts their clip boundary.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_records.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"

#include "gdal_test_image.h"
#include "../../../testing/missing_tools.h"

namespace {

// The picture is plain black because the tests look only at where an image lands, which file it
// came from and whether it is attached. The tests write 20 by 10 pixels, the size their scripts
// declare to ezdxf.
void WriteTiff(const std::string& path, int width, int height) {
    WriteRgbImage(path, "GTiff", width, height, [](int, int) { return RGB(0, 0, 0); });
}

// One image as the import left it in the drawing, with position, pixel size and clip vertices
// converted to world units so that they compare directly with the numbers given to ezdxf. The
// rotation is kept as stored and compares with ezdxf's degrees.
struct Bitmap {
    std::string object, file;
    double x = 0, y = 0, pixelWidth = 0, pixelHeight = 0, rotation = 0;
    bool attached = false, group = false;
    std::vector<std::pair<double, double>> clip;  // world units
};

// A test writes its pictures, has Write make a DXF naming one of them, imports it, then reads the
// drawing back through Bitmaps and the dialogs through Asked.
class DwgImages : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    }
    // A drawing with one image of file (20 x 10 pixels) at (100, 200), 40 x 20 units, turned by rotation.
    std::string Write(const std::string& file, double rotation, const std::string& more = "") {
        // Both names are fixed, so a second call overwrites the drawing of the first. The text in
        // more runs after the image is made and before the save, and can use doc, msp, d and img.
        const std::string script = PathOf("image.py"), path = PathOf("image.dxf");
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before python3 runs it. An image of 20 x 10 pixels over 40 x 20 units gives 2 units
        // a pixel.
        std::ofstream(script) << "import ezdxf\ndoc = ezdxf.new('R2000')\nmsp = doc.modelspace()\n"
                              << "d = doc.add_image_def(filename=r'" << file << "', size_in_pixel=(20, 10))\n"
                              << "img = msp.add_image(d, insert=(100, 200), size_in_units=(40, 20), rotation="
                              << rotation << ")\n"
                              << more << "\ndoc.saveas(r'" << path << "')\n";
        // An ASSERT cannot stand in a function that returns a value, so a failed script is
        // recorded here and the path is still returned.
        EXPECT_EQ(std::system(("/usr/bin/python3 '" + script + "'").c_str()), 0);
        return path;
    }
    std::vector<Bitmap> Bitmaps() {
        std::vector<Bitmap> found;
        // The name and the group flag come from the header of the object that holds the bitmap,
        // the rest from the bitmap's own record.
        cadForEachBitmap(Engine(), [&](std::uint8_t* object, std::uint8_t* record) {
            Bitmap b;
            b.object = tPatternHeader(object).GetName();
            b.file = reinterpret_cast<const char*>(record + BitmapLayout::kPath);
            b.group = tPatternHeader(object).Flags().IsGroup();
            b.x = cadGet<double>(record, BitmapLayout::kX);
            b.y = cadGet<double>(record, BitmapLayout::kY);
            // Converts both coordinates in place; the pixel sizes are lengths and go through
            // DrawingToWorldLength instead.
            Engine().DrawingToWorld(b.x, b.y);
            b.pixelWidth = Engine().DrawingToWorldLength(cadGet<double>(record, BitmapLayout::kPixelSizeX));
            b.pixelHeight = Engine().DrawingToWorldLength(cadGet<double>(record, BitmapLayout::kPixelSizeY));
            b.rotation = cadGet<double>(record, BitmapLayout::kRotation);
            b.attached = cadImageOf(record) != nullptr;
            // Each vertex is two doubles, y 8 bytes after x, and the next vertex starts
            // kVertexSize further on. A count of zero leaves clip empty.
            for (int i = 0; i < cadGet<std::int16_t>(record, BitmapLayout::kClipCount); ++i) {
                const std::int32_t at = BitmapLayout::kClipVertices + i * BitmapLayout::kVertexSize;
                double x = cadGet<double>(record, at), y = cadGet<double>(record, at + 8);
                Engine().DrawingToWorld(x, y);
                b.clip.emplace_back(x, y);
            }
            found.push_back(b);
        });
        return found;
    }
    // Looks through every modal record held, so a file dialog left from an earlier import would
    // count too; tests that import again after a question clear the answers first.
    bool Asked() {
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "FileDialog")
                return true;
        return false;
    }
};

TEST_F(DwgImages, AnImageIsPlacedAtItsUpperLeftCornerWithItsPixelSizeAndAngle) {
    WriteTiff(PathOf("site.tif"), 20, 10);
    // The insert point (100, 200) is the lower left corner, and the upper left one lies 20 units
    // along the image's height. Unturned that is (100, 220); turned by 90 degrees the height
    // points to negative x, which gives (80, 200).
    struct Case {
        double rotation, x, y;
    } cases[] = {{0, 100, 220}, {90, 80, 200}};
    for (const Case& c : cases) {
        // Starts each angle with a new engine, so the single bitmap expected below is this
        // import's own.
        m_engine.reset();
        ASSERT_EQ(cadImportDwg(Engine(), Write(PathOf("site.tif"), c.rotation), 1), 1);
        const std::vector<Bitmap> bitmaps = Bitmaps();
        ASSERT_EQ(bitmaps.size(), 1u) << c.rotation;
        const Bitmap& b = bitmaps[0];
        EXPECT_EQ(b.object, "site");
        EXPECT_TRUE(b.group);
        EXPECT_TRUE(b.attached);
        EXPECT_NEAR(b.x, c.x, 1e-6) << c.rotation;
        EXPECT_NEAR(b.y, c.y, 1e-6) << c.rotation;
        // 40 units over 20 pixels and 20 units over 10 pixels both make 2, whatever the angle.
        EXPECT_NEAR(b.pixelWidth, 2, 1e-9);
        EXPECT_NEAR(b.pixelHeight, 2, 1e-9);
        EXPECT_NEAR(b.rotation, c.rotation, 1e-9);
        EXPECT_TRUE(b.clip.empty());
    }
    EXPECT_FALSE(Asked());
}

TEST_F(DwgImages, AMovedImageIsFoundBesideTheDrawingAndAMissingOneIsAskedFor) {
    WriteTiff(PathOf("moved.tif"), 20, 10);
    // Only the file name of this path matches a real file, the one in the folder where Write puts
    // the drawing.
    ASSERT_EQ(cadImportDwg(Engine(), Write("/nowhere/at/all/moved.tif", 0), 1), 1);
    ASSERT_EQ(Bitmaps().size(), 1u);
    EXPECT_TRUE(Bitmaps()[0].attached);
    EXPECT_FALSE(Asked());

    m_engine.reset();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    ASSERT_EQ(cadImportDwg(Engine(), Write("/nowhere/at/all/gone.tif", 0), 1), 1);
    EXPECT_TRUE(Bitmaps().empty());
    // Stops the test when no dialog came up, since the next line indexes the first record.
    ASSERT_TRUE(Asked());
    EXPECT_EQ(uiModalRecords()[0].caption, "Locate missing image file");

    m_engine.reset();
    uiClearAnswers();
    uiQueueAnswer(IDOK, PathOf("moved.tif"));
    ASSERT_EQ(cadImportDwg(Engine(), Write("/nowhere/at/all/gone.tif", 0), 1), 1);
    ASSERT_EQ(Bitmaps().size(), 1u);
    // The object is named after the file the user picked, not after the gone.tif the drawing asks
    // for.
    EXPECT_EQ(Bitmaps()[0].object, "moved");
}

// Imported into a drawing stored elsewhere that has an image of the same
// name beside it: the image beside the file being read is the one taken.
TEST_F(DwgImages, AMovedImageIsFoundBesideTheFileReadNotBesideTheDrawing) {
    WriteTiff(PathOf("moved.tif"), 20, 10);
    const std::filesystem::path own = std::filesystem::path(PathOf("own"));
    std::filesystem::create_directories(own);
    // Both pictures have the same name and size, so only the path kept in the record tells which
    // one was taken.
    WriteTiff((own / "moved.tif").string(), 20, 10);
    Engine().SetDrawingPath((own / "drawing.DRG").string());
    // The last argument is 0 here, importing into the current drawing, whose path was set above,
    // instead of into a new one.
    ASSERT_EQ(cadImportDwg(Engine(), Write("/nowhere/at/all/moved.tif", 0), 0), 1);
    ASSERT_EQ(Bitmaps().size(), 1u);
    EXPECT_EQ(Bitmaps()[0].file, PathOf("moved.tif"));
    EXPECT_FALSE(Asked());
}

// Five images whose files moved together: the user locates the first, the
// others are found beside it; giving up on the first asks for no other.
TEST_F(DwgImages, FiveMissingImagesAskOnceWhetherTheFirstIsLocatedOrNot) {
    std::filesystem::create_directories(PathOf("moved"));
    for (const char* name : {"a", "b", "c", "d", "e"})
        WriteTiff(PathOf("moved/" + std::string(name) + ".tif"), 20, 10);
    const std::string others =
        "for n in 'bcde':\n"
        "    o = doc.add_image_def(filename='/nowhere/at/all/' + n + '.tif', size_in_pixel=(20, 10))\n"
        "    msp.add_image(o, insert=(0, 0), size_in_units=(40, 20))\n"
        "msp.add_image(d, insert=(300, 0), size_in_units=(40, 20))\n";  // a second image of a.tif
    const std::string drawing = Write("/nowhere/at/all/a.tif", 0, others);
    // Counts the file dialogs where Asked only tells whether there was one, because a question for
    // each image would be the failure here.
    const auto questions = [] {
        int asked = 0;
        for (const ModalRecord& r : uiModalRecords())
            asked += r.kind == "FileDialog" ? 1 : 0;
        return asked;
    };
    uiQueueAnswer(IDOK, PathOf("moved/a.tif"));
    ASSERT_EQ(cadImportDwg(Engine(), drawing, 1), 1);
    EXPECT_EQ(questions(), 1);
    // a.tif is placed twice and b to e once each, which makes 6 images from five files.
    EXPECT_EQ(Bitmaps().size(), 6u);

    m_engine.reset();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    ASSERT_EQ(cadImportDwg(Engine(), drawing, 1), 1);
    // Cancelling answers for all five files: one question, and none of the six images is added.
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(Bitmaps().empty());
}

TEST_F(DwgImages, AnImageThatCannotBeLoadedIsReportedAndAddsNothing) {
    // The file exists under the name the drawing gives, so it is the loading that fails, not the
    // search.
    std::ofstream(PathOf("broken.tif")) << "not a tiff";
    uiQueueAnswer(IDOK);
    ASSERT_EQ(cadImportDwg(Engine(), Write(PathOf("broken.tif"), 0), 1), 1);
    EXPECT_TRUE(Bitmaps().empty());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_NE(uiModalRecords().back().text.find("Failed to"), std::string::npos);
    EXPECT_NE(uiModalRecords().back().text.find("broken.tif"), std::string::npos);
}

TEST_F(DwgImages, TheClipBoundaryIsWhereEzdxfPutsIt) {
    WriteTiff(PathOf("clip.tif"), 20, 10);
    // The script gives the boundary in pixels and also writes ezdxf's own world coordinates of it
    // to wcs.txt. The outline is lopsided, so a mirrored axis or another vertex order would show.
    const std::string path =
        Write(PathOf("clip.tif"), 0,
              "img.set_boundary_path([(2, 1), (15, 1), (15, 8), (4, 6)])\n"
              "open(r'" +
                  PathOf("wcs.txt") +
                  "', 'w').write("
                  "'\\n'.join('%.9f %.9f' % (p.x, p.y) for p in img.boundary_path_wcs()))");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    std::vector<std::pair<double, double>> expected;
    std::ifstream in(PathOf("wcs.txt"));
    for (double x, y; in >> x >> y;)
        expected.emplace_back(x, y);
    ASSERT_EQ(expected.size(), 5u);  // closed
    // ezdxf repeats the first point to close the outline, 5 points for 4 corners, while the record
    // holds each corner once.
    expected.pop_back();
    const std::vector<Bitmap> bitmaps = Bitmaps();
    ASSERT_EQ(bitmaps.size(), 1u);
    ASSERT_EQ(bitmaps[0].clip.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(bitmaps[0].clip[i].first, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(bitmaps[0].clip[i].second, expected[i].second, 1e-6) << i;
    }
}

// A clip boundary switched on but without vertices clips nothing (a count of
// all but its last vertex would be -1).
TEST_F(DwgImages, AClipBoundaryWithoutVerticesClipsNothing) {
    WriteTiff(PathOf("bare.tif"), 20, 10);
    ASSERT_EQ(cadImportDwg(Engine(),
                           Write(PathOf("bare.tif"), 0,
                                 "img.dxf.flags = img.dxf.flags | 4\nimg.dxf.clipping = 1\n"
                                 "img._boundary_path = []\nimg.dxf.count_boundary_points = 0"),
                           1),
              1);
    const std::vector<Bitmap> bitmaps = Bitmaps();
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_TRUE(bitmaps[0].clip.empty());
    // The empty boundary costs the drawing neither the image nor its picture.
    EXPECT_TRUE(bitmaps[0].attached);
}

}  // namespace
