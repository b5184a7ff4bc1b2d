// Georeferenced images placed where GDAL itself puts them: world files beside
// JPEG images, GeoTIFF's own tags, scanner logs and the HGR and GEO settings
// files; LOADBITMAP and BITMAPBATCH adding them to the drawing.

#include <cmath>
#include <fstream>

#include "cad/file/image_georeference.h"
#include "cad/file/image_import.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_records.h"
#include "drg_fixture.h"
#include "gdal_test_image.h"
#include "platform/ui/modal_answers.h"

namespace {

// The pixels are one flat grey because the tests look at placement, not at content. Leave geo null
// when the position is to come from a file beside the image.
void WriteImage(const std::string& path, const char* driver, int width, int height,
                const double* geo = nullptr) {
    WriteRgbImage(
        path, driver, width, height, [](int, int) { return RGB(128, 128, 128); }, geo);
}

// GDAL's own reading of the image's placement (its geotransform, as gdalinfo shows it).
std::vector<double> GdalTransform(const std::string& path) {
    // The expected values come from GDAL and not from the importer. In its six numbers, 0 and 3
    // are the x and y of the upper-left corner, 1 is the pixel width and 5 the pixel height, which
    // is negative when rows run downwards.
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_NE(ds, nullptr);
    double gt[6] = {};
    EXPECT_EQ(GDALGetGeoTransform(ds, gt), CE_None);
    GDALClose(ds);
    return {gt, gt + 6};
}

class ImageImport : public DrgTest {
public:
    // Writing a name again replaces the old text, which lets a test step through several versions
    // of one settings file.
    void WriteText(const std::string& name, const std::string& text) { std::ofstream(PathOf(name)) << text; }
};

TEST_F(ImageImport, AWorldFileBesideAJpegPlacesItWhereGdalDoes) {
    WriteImage(PathOf("aerial.jpg"), "JPEG", 64, 48);
    // Pixel centres as world files give them; GDAL reads the same lines from ".wld".
    const std::string world = "0.5\n0.0\n0.0\n-0.5\n250000.25\n6100000.25\n";
    WriteText("aerial.jfw", world);
    WriteText("aerial.wld", world);
    // World files give the centre of the upper-left pixel, GDAL its outer corner, half a pixel
    // away: 250000.25 - 0.25 = 250000 and 6100000.25 + 0.25 = 6100000.5. The importer has to make
    // the same shift to agree.
    const std::vector<double> gt = GdalTransform(PathOf("aerial.jpg"));
    tImageGeoreference geo;
    ASSERT_EQ(cadReadImageGeoreference(PathOf("aerial.jpg"), geo, false), 1);
    EXPECT_DOUBLE_EQ(geo.originX, gt[0]);
    EXPECT_DOUBLE_EQ(geo.originY, gt[3]);
    EXPECT_DOUBLE_EQ(geo.pixelWidth, gt[1]);
    // The importer keeps the height positive, so GDAL's -0.5 is negated before comparing.
    EXPECT_DOUBLE_EQ(geo.pixelHeight, -gt[5]);
    EXPECT_EQ(geo.rotation, 0);
}

TEST_F(ImageImport, ARotatedWorldFileGivesTheAngleOfItsColumns) {
    WriteImage(PathOf("turned.tif"), "GTiff", 10, 10);
    // Degrees to radians. The first two lines of the world file become 1.732051 and 1.000000;
    // their length is the pixel width, 2, and their direction the angle, 30 degrees.
    const double a = 30 / 57.29577951308232;
    // Columns turned 30 degrees counter-clockwise, rows at right angles below them.
    const std::string world = std::to_string(2 * std::cos(a)) + "\n" + std::to_string(2 * std::sin(a)) +
                              "\n" + std::to_string(2 * std::sin(a)) + "\n" +
                              std::to_string(-2 * std::cos(a)) + "\n1000\n2000\n";
    WriteText("turned.tfw", world);
    const std::vector<double> gt = GdalTransform(PathOf("turned.tif"));
    tImageGeoreference geo;
    ASSERT_EQ(cadReadImageGeoreference(PathOf("turned.tif"), geo, false), 1);
    // The world file text has six decimals, so angle and width come back slightly rounded and need
    // wider tolerances. The origins can be compared closely, since both readers start from the
    // same rounded text.
    EXPECT_NEAR(geo.rotation, 30, 1e-4);
    EXPECT_NEAR(geo.pixelWidth, 2, 1e-5);
    EXPECT_NEAR(geo.originX, gt[0], 1e-9);
    EXPECT_NEAR(geo.originY, gt[3], 1e-9);
}

TEST_F(ImageImport, GeoTiffTagsArePlacedAsGdalReadsThem) {
    // In geotransform order: left x, pixel width, 0, top y, 0, negative pixel height. No world
    // file is written, so the tags are the sole source of the position.
    const double tags[6] = {512000.0, 0.25, 0, 7210000.0, 0, -0.25};
    WriteImage(PathOf("ortho.tif"), "GTiff", 32, 32, tags);
    tImageGeoreference geo;
    ASSERT_EQ(cadReadImageGeoreference(PathOf("ortho.tif"), geo, false), 1);
    const std::vector<double> gt = GdalTransform(PathOf("ortho.tif"));
    EXPECT_DOUBLE_EQ(geo.originX, gt[0]);
    EXPECT_DOUBLE_EQ(geo.originY, gt[3]);
    EXPECT_DOUBLE_EQ(geo.pixelWidth, 0.25);
}

TEST_F(ImageImport, WorldFilesThatCannotBePlacedAreRefusedWithTheirReason) {
    WriteImage(PathOf("a.tif"), "GTiff", 4, 4);
    // In turn: a positive fourth line, so rows run upwards; a position that could be longitude and
    // latitude; a first line that is no number; and a file that ends after five lines.
    struct Case {
        const char* world;
        const char* says;
    } cases[] = {
        {"1\n0\n0\n1\n1000\n2000\n", "implies bottom left positioning"},
        {"1\n0\n0\n-1\n28.5\n-25.7\n", "implies geographic projection"},
        {"x\n", "Error reading first line of file"},
        {"1\n0\n0\n-1\n1000\n", "Error reading sixth line of file"},
    };
    for (const Case& c : cases) {
        // Clears the records of the previous case too, so exactly one message can be expected
        // below.
        uiClearAnswers();
        WriteText("a.tfw", c.world);
        tImageGeoreference geo;
        EXPECT_EQ(cadReadImageGeoreference(PathOf("a.tif"), geo, false), 0) << c.world;
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.world;
        EXPECT_NE(uiModalRecords()[0].text.find(c.says), std::string::npos) << uiModalRecords()[0].text;
    }
    // (28.5, 125.0) is a projected position.
    WriteText("a.tfw", "1\n0\n0\n-1\n28.5\n125.0\n");
    // No latitude goes beyond 90 degrees, so 125.0 cannot be one, although 28.5 alone could be a
    // longitude.
    tImageGeoreference geo;
    EXPECT_EQ(cadReadImageGeoreference(PathOf("a.tif"), geo, false), 1);
}

TEST_F(ImageImport, GeoreferencesThatAreNoNumbersAreRefusedNamingTheirFile) {
    WriteImage(PathOf("n.tif"), "GTiff", 4, 4);
    const std::string hgr = "[ID]\nFile=HMRGeoReferenceFile\nVersion=2.2\n[GeoRefSetting]\n";
    const std::string geo = "[Header]\nFileVersion=1.1\n[OutputImage]\nOriginX=100\nOriginY=200\n";
    // Besides plain nan and inf, two cases overflow. In the second, every number is finite, but
    // 2000 rows of 1e308 are not. In the last, 1e309 is itself beyond the range of a double.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"n.hgr",
         hgr + "Origin_Lower_Left_X=nan\nOrigin_Lower_Left_Y=1000\nPixel_Size_X=0.5\nPixel_Size_Y=0.5\n"
               "Image_Height=2000\n"},
        {"n.hgr",
         hgr + "Origin_Lower_Left_X=100\nOrigin_Lower_Left_Y=1e308\nPixel_Size_X=0.5\nPixel_Size_Y=1e308\n"
               "Image_Height=2000\n"},
        {"n.geo", geo + "PixelSize=inf\n"},
        {"n.geo", geo + "PixelSize=2\nRotationAngleCCW=nan\n"},
        {"n.tfw", "1\n0\n0\n-1\n1e308\n1e309\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A settings file left from an earlier case could be read in place of the one under test.
        // Removing a file that does not exist is no error here.
        for (const char* other : {"n.hgr", "n.geo", "n.tfw"})
            std::filesystem::remove(PathOf(other));
        WriteText(c.name, c.text);
        uiClearAnswers();
        tImageGeoreference read;
        // A marker value: a refused read must leave the caller's structure as it was, which the
        // last check of the loop confirms.
        read.originX = 7;
        EXPECT_EQ(cadReadImageGeoreference(PathOf("n.tif"), read, false), 0);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        // The message has to name the settings file at fault, not the image it belongs to.
        EXPECT_NE(uiModalRecords()[0].text.find(PathOf(c.name)), std::string::npos)
            << uiModalRecords()[0].text;
        EXPECT_EQ(read.originX, 7);
    }
}

TEST_F(ImageImport, LogHgrAndGeoFilesGiveTheirPlacement) {
    WriteImage(PathOf("scan.tif"), "GTiff", 4, 4);
    // A log file wins over a world file beside it.
    WriteText("scan.tfw", "9\n0\n0\n-9\n9000\n9000\n");
    WriteText("scan.LOG", "scanner\nrun\n 150000.5 6200000.25\nx\nx\nx\nPixel size: 0.25\n");
    tImageGeoreference geo;
    ASSERT_EQ(cadReadImageGeoreference(PathOf("scan.tif"), geo, false), 1);
    // The log's third line gives the corner itself, with no half-pixel shift, and its seventh line
    // one pixel size that serves for both width and height. The world file would have given about
    // 9000 for both coordinates.
    EXPECT_DOUBLE_EQ(geo.originX, 150000.5);
    EXPECT_DOUBLE_EQ(geo.originY, 6200000.25);
    EXPECT_DOUBLE_EQ(geo.pixelWidth, 0.25);
    EXPECT_DOUBLE_EQ(geo.pixelHeight, 0.25);
    // A short log file gives none, and no message.
    WriteText("scan.LOG", "a\nb\n 1 2\n");
    uiClearAnswers();
    // The world file is still there, yet the result is 0: a log that is too short does not make
    // the reader fall back to it.
    EXPECT_EQ(cadReadImageGeoreference(PathOf("scan.tif"), geo, false), 0);
    EXPECT_TRUE(uiModalRecords().empty());

    WriteImage(PathOf("h.tif"), "GTiff", 4, 4);
    WriteText(
        "h.hgr",
        "[ID]\nFile=HMRGeoReferenceFile\nVersion=2.2\n[GeoRefSetting]\nOrigin_Lower_Left_X=100\n"
        "Origin_Lower_Left_Y=1000\nPixel_Size_X=0.5\nPixel_Size_Y=0.5\nImage_Height=2000\nRotation=0\n");
    // 1000 + 2000 rows * 0.5 = 2000 for the upper edge.
    ASSERT_EQ(cadReadImageGeoreference(PathOf("h.tif"), geo, false), 1);
    // The upper-left corner lies the image's height above the lower-left one.
    EXPECT_DOUBLE_EQ(geo.originY, 2000);

    WriteImage(PathOf("g.tif"), "GTiff", 4, 4);
    // The file's angle is in radians and the result in degrees with the sign turned round, kept
    // from 0 up to 360: 0.5 gives 360 - 28.648 = 331.352, -0.5 gives 28.648, and 0 stays 0 instead
    // of becoming 360.
    for (const auto& [angle, rotation] :
         {std::pair{"0.5", 360 - 28.64788975654116}, {"-0.5", 28.64788975654116}, {"0", 0.0}}) {
        WriteText("g.geo", std::string("[Header]\nFileVersion=1.1\n[OutputImage]\nOriginX=100\nOriginY=200\n"
                                       "PixelSize=2\nRotationAngleCCW=") +
                               angle + "\n");
        ASSERT_EQ(cadReadImageGeoreference(PathOf("g.tif"), geo, false), 1);
        EXPECT_NEAR(geo.rotation, rotation, 1e-9) << angle;
    }
}

TEST_F(ImageImport, EcwImagesAreRefusedNamingTheFormat) {
    // The content is ordinary text, so it is the extension that brings the refusal.
    WriteText("map.ecw", "not an image here");
    tImageGeoreference geo;
    uiClearAnswers();
    EXPECT_EQ(cadReadImageGeoreference(PathOf("map.ecw"), geo, false), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "ECW images cannot be opened on this system: there is no open ECW decoder.");
}

TEST_F(ImageImport, LoadBitmapAddsAGeoreferencedImageInAnObjectNamedAfterIt) {
    const double tags[6] = {1000, 0.5, 0, 4000, 0, -0.5};
    WriteImage(PathOf("site plan.tif"), "GTiff", 20, 16, tags);
    uiClearAnswers();
    // Answers are used up in the order in which the dialogs appear, so the file must be queued
    // before the placement.
    uiQueueAnswer(IDOK, PathOf("site plan.tif"));  // the file dialog
    uiQueueAnswer(IDOK);                           // the placement dialog, as read
    ASSERT_EQ(cadInsertBitmap(Engine()), 0);
    // Both stay null if the walk finds no bitmap; the assertion after it stops the test before
    // they are used.
    std::uint8_t* record = nullptr;
    std::uint8_t* object = nullptr;
    cadForEachBitmap(Engine(), [&](std::uint8_t* o, std::uint8_t* r) {
        object = o;
        record = r;
    });
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(tPatternHeader(object).GetName(), "site plan");
    double x = 1000, y = 4000;
    // Converts x and y in place, so from here on they hold the drawing position of the image's
    // upper-left corner.
    Engine().WorldToDrawing(x, y);
    EXPECT_NEAR(cadGet<double>(record, BitmapLayout::kX), x, 1e-6);
    EXPECT_NEAR(cadGet<double>(record, BitmapLayout::kY), y, 1e-6);
    EXPECT_NEAR(cadGet<double>(record, BitmapLayout::kPixelSizeX), Engine().WorldToDrawingLength(0.5), 1e-9);
    EXPECT_EQ(cadGet<std::uint16_t>(record, BitmapLayout::kPixelsX), 20);
    ASSERT_NE(cadImageOf(record), nullptr);
    // The placed record owns the image; the prototype keeps none.
    EXPECT_EQ(cadImageOf(Engine().GetPrototype(kRecNewBitmap)), nullptr);
}

TEST_F(ImageImport, AFailedLoadAddsNothingAndKeepsNoImage) {
    WriteText("broken.tif", "not a tiff");
    // The world file is valid, so the placement can be read and the failure comes later, when the
    // pixels are loaded.
    WriteText("broken.tfw", "1\n0\n0\n-1\n1000\n2000\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK, PathOf("broken.tif"));
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadInsertBitmap(Engine()), -1);
    int bitmaps = 0;
    cadForEachBitmap(Engine(), [&](std::uint8_t*, std::uint8_t*) { ++bitmaps; });
    EXPECT_EQ(bitmaps, 0);
    // The prototype must not hold on to an image after a failure, just as after a successful load.
    EXPECT_EQ(cadImageOf(Engine().GetPrototype(kRecNewBitmap)), nullptr);
    EXPECT_NE(uiModalRecords().back().text.find("Failed to reload bitmap: "), std::string::npos);
}

TEST_F(ImageImport, BitmapBatchImportsEachGeoreferencedImageOnce) {
    std::filesystem::create_directories(PathOf("tiles"));
    WriteImage(PathOf("tiles/n1.tif"), "GTiff", 8, 8);
    WriteText("tiles/n1.tfw", "1\n0\n0\n-1\n1000\n2000\n");
    // This tile has both a world file and a log, and must still be imported once, not once for
    // each of them.
    WriteText("tiles/n1.LOG", "a\nb\n 1000 2000\nd\ne\nf\nPixel size: 1\n");
    WriteImage(PathOf("tiles/n2.jpg"), "JPEG", 8, 8);
    WriteText("tiles/n2.jfw", "1\n0\n0\n-1\n1008\n2000\n");
    // Nothing gives this image a position, so it is passed over: it is neither added nor counted,
    // and does not stop the batch.
    WriteImage(PathOf("tiles/plain.tif"), "GTiff", 8, 8);
    uiClearAnswers();
    uiQueueAnswer(IDOK, PathOf("tiles"));  // the folder
    uiQueueAnswer(IDOK);                   // "%d image files processed"
    ASSERT_EQ(cadImportBitmapFolder(Engine()), 0);
    int bitmaps = 0;
    cadForEachBitmap(Engine(), [&](std::uint8_t*, std::uint8_t*) { ++bitmaps; });
    EXPECT_EQ(bitmaps, 2);
    EXPECT_EQ(uiModalRecords().back().text, "2 image files processed");
}

}  // namespace
