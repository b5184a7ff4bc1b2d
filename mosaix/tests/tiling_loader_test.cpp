// Loading a picture: the tile file built level by level, reused when current,
// asked about when older than the image, refused for MrSID and for JPEG 2000
// images whose bands are no colours or whose decoder gives up on them.

#include <utime.h>

#include <fstream>

#include "mosaix/mosaix_api.h"
#include "mosaix_fixture.h"
#include "mosaix_pic.h"
#include "platform/imaging/kit_bitmap.h"
#include "tile_file.h"

namespace {

using mosaixtest::MosaixTest;
namespace fs = std::filesystem;

// The buffer starts as zeros, so a missing or short file leaves zeros in the unread part, and a
// test that expects complete to be 1 fails instead of reading stray memory.
BBFHEADER ReadHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint8_t bytes[kBbfHeaderSize] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return DecodeBbfHeader(bytes);
}

// Sets access and modification time to a moment in 2001, well before any image a test has just
// written. A failed ASSERT here returns from this helper only; the calling test goes on.
void MakeOlder(const std::string& path) {
    struct utimbuf times {
        1000000000, 1000000000
    };
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

TEST_F(MosaixTest, AThousandBySixHundredImageMakesSevenTilesInTwoLevels) {
    const std::string image = Path("site.png");
    mosaixtest::WriteImage(image, "PNG", 1000, 600);
    CMosaixPic* pic = nullptr;
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 256, FILE_BMP, 0, nullptr), kMosaixOk);
    ASSERT_NE(pic, nullptr);
    // Read while the picture is still loaded: the header on disk must be finished by the time the
    // load returns, not when the picture is freed.
    const BBFHEADER h = ReadHeader(Path("site.bbf"));
    EXPECT_EQ(h.complete, 1);
    // num_levels is the number of the highest level, not a count: levels 0 and 1 exist here. The
    // records are 3 x 2 tiles at level 0 plus 1 at level 1, which makes 7.
    EXPECT_EQ(h.num_levels, 1);
    EXPECT_EQ(h.records, 7);
    EXPECT_EQ(h.sourcePath, image);
    EXPECT_EQ(h.tileFormat, FILE_BMP);
    std::int32_t w = 0, hgt = 0;
    EXPECT_EQ(mosaixGetBmpStats(pic, &w, &hgt), kMosaixOk);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(hgt, 600);
    EXPECT_EQ(mosaixFreePic(pic), kMosaixOk);
    // The file just written passes its own check, so the next load reuses it.
    EXPECT_EQ(CheckTileFile(image, Path("site.bbf")), 0);
    const auto written = fs::last_write_time(Path("site.bbf"));
    // Asks for another tile size and format on purpose. An unchanged write time and a tile size
    // still at 256 show that a current file wins over the arguments.
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 512, FILE_CMP, 0, nullptr), kMosaixOk);
    EXPECT_EQ(fs::last_write_time(Path("site.bbf")), written);
    EXPECT_EQ(pic->Header().tileSize, 256);  // the file's, not the arguments'
    // Neither the first build nor the reuse may ask the user anything.
    EXPECT_TRUE(uiModalRecords().empty());
    mosaixFreePic(pic);
}

TEST_F(MosaixTest, DamagedTileFilesAreMadeAgain) {
    const std::string image = Path("a.tif");
    mosaixtest::WriteImage(image, "GTiff", 300, 300);
    // The answers of CheckTileFile seen in these tests: 0 the file is current, 1 the image is gone
    // or unreadable so the file is taken as it is, 2 there is no tile file, 3 it is damaged, 4 it
    // is older than the image.
    EXPECT_EQ(CheckTileFile(image, Path("a.bbf")), 2);
    CMosaixPic* pic = nullptr;
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 128, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    std::vector<char> bytes(fs::file_size(Path("a.bbf")));
    std::ifstream(Path("a.bbf"), std::ios::binary).read(bytes.data(), static_cast<long>(bytes.size()));
    // Every call changes a fresh copy of the good bytes and overwrites d.bbf with it, so damage
    // does not add up from one case to the next and a.bbf stays whole for the checks at the end.
    // The stream is a temporary, closed at the end of its statement, so the bytes are on file
    // before the check reads them.
    const auto damaged = [&](auto change) {
        std::vector<char> copy = bytes;
        change(copy);
        std::ofstream(Path("d.bbf"), std::ios::binary).write(copy.data(), static_cast<long>(copy.size()));
        return CheckTileFile(image, Path("d.bbf"));
    };
    // The control case: an unchanged copy passes, so each 3 below comes from its own change and
    // not from the copying.
    EXPECT_EQ(damaged([](std::vector<char>&) {}), 0);
    EXPECT_EQ(damaged([](std::vector<char>& c) { c[0] = 0; }), 3);                 // unfinished
    EXPECT_EQ(damaged([](std::vector<char>& c) { c[3] = 'q'; }), 3);               // magic
    EXPECT_EQ(damaged([](std::vector<char>& c) { c.resize(200); }), 3);            // short
    EXPECT_EQ(damaged([](std::vector<char>& c) { c.resize(c.size() - 12); }), 3);  // index cut
    // A 300 x 300 image in tiles of 128 has 2 x 2 tiles at level 0 and one at level 1, so an entry
    // claiming level 9 cannot belong to it.
    EXPECT_EQ(damaged([](std::vector<char>& c) { c[c.size() - 10] = 9; }), 3);     // entry level
    // An old tile file of an image that cannot be read, or since removed, is used as it stands.
    fs::permissions(image, fs::perms::none);
    if (std::FILE* file = std::fopen(image.c_str(), "rb"); file != nullptr)
        std::fclose(file);  // running as a user who reads anything
    else
        EXPECT_EQ(CheckTileFile(image, Path("a.bbf")), 1);
    // Removing works although the file's permissions are gone, as that depends on the rights to
    // the folder.
    fs::remove(image);
    EXPECT_EQ(CheckTileFile(image, Path("a.bbf")), 1);
}

TEST_F(MosaixTest, AnOlderTileFileIsRebuiltOnlyWhenTheUserSaysYes) {
    const std::string image = Path("old.png");
    mosaixtest::WriteImage(image, "PNG", 200, 100);
    CMosaixPic* pic = nullptr;
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 64, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    MakeOlder(Path("old.bbf"));
    EXPECT_EQ(CheckTileFile(image, Path("old.bbf")), 4);
    uiQueueAnswer(IDNO);
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 32, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    // The tile size tells the two outcomes apart: 64 means the old file was kept, 32 would mean it
    // was rebuilt with the new argument.
    EXPECT_EQ(ReadHeader(Path("old.bbf")).tileSize, 64);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("Rebuild tiles? (May take several minutes)"), std::string::npos);
    // Keeping the file did not change its time, so the next load finds it old again and asks a
    // second time.
    uiQueueAnswer(IDYES);
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 32, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    EXPECT_EQ(ReadHeader(Path("old.bbf")).tileSize, 32);
}

TEST_F(MosaixTest, AnOlderReadOnlyTileFileIsUsedAfterAWarning) {
    const std::string image = Path("old.png");
    mosaixtest::WriteImage(image, "PNG", 200, 100);
    CMosaixPic* pic = nullptr;
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 64, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    MakeOlder(Path("old.bbf"));
    fs::permissions(Path("old.bbf"), fs::perms::owner_read);
    // A user whom permissions do not bind can still write the file, so the case under test does
    // not arise and the test is skipped.
    if (::access(Path("old.bbf").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who writes read-only files";
    uiClearAnswers();
    // No answer is queued: the load must succeed whatever the warning returns, since it offers no
    // choice.
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 16, FILE_BMP, 0, nullptr), kMosaixOk);
    mosaixFreePic(pic);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("The file will be used as-is."), std::string::npos);
}

TEST_F(MosaixTest, FailedLoadsLeaveNoPictureAndNoTileFile) {
    const std::string image = Path("a.png");
    mosaixtest::WriteImage(image, "PNG", 50, 50);
    // Starts as a non-null pointer that is not a picture, so the null seen after the call proves
    // that a failed load clears the caller's pointer. It must not be used as a picture.
    CMosaixPic* pic = reinterpret_cast<CMosaixPic*>(this);
    EXPECT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 0, FILE_BMP, 0, nullptr), kMosaixTileSizeZero);
    EXPECT_EQ(pic, nullptr);
    EXPECT_FALSE(fs::exists(Path("a.bbf")));
    // MrSID: refused by name, whatever the case of the extension.
    std::ofstream(Path("ortho.SID")) << "not decoded here";
    uiQueueAnswer(IDOK);
    EXPECT_EQ(mosaixLoadPic(Path("ortho.SID").c_str(), ".", &pic, 512, FILE_CMP, 0, nullptr),
              kMosaixFormatNotAvailable);
    EXPECT_EQ(pic, nullptr);
    EXPECT_FALSE(fs::exists(Path("ortho.bbf")));
    // One record in all: the MrSID refusal shows a message, while the tile size of zero before it
    // was refused silently, by status alone.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "MrSID images cannot be opened on this system: there is no open MrSID decoder.");
    // Not an image at all: the kit's status.
    std::ofstream(Path("b.png")) << "text";
    // The extension promises a PNG but the content decides, and the kit's own error code reaches
    // the caller unchanged.
    EXPECT_EQ(mosaixLoadPic(Path("b.png").c_str(), ".", &pic, 512, FILE_CMP, 0, nullptr), ERROR_FILE_FORMAT);
    EXPECT_FALSE(fs::exists(Path("b.bbf")));
}

// A JPEG 2000 image of the given bands, each a ramp; alpha: the last band is alpha.
void WriteJpeg2000(const std::string& path, int bands, bool alpha) {
    GDALAllRegister();
    const int width = 40, height = 30;
    // Built in memory first because the JPEG 2000 driver can only copy a finished dataset, not
    // create an empty one to be filled.
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, bands, GDT_Byte, nullptr);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    for (int b = 1; b <= bands; ++b) {
        // The cast keeps the low eight bits, so the ramp wraps: pixel 200 of band 2 is 400, stored
        // as 144.
        for (std::size_t i = 0; i < band.size(); ++i)
            band[i] = static_cast<std::uint8_t>(i * b);
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(mem, b), GF_Write, 0, 0, width, height, band.data(), width,
                               height, GDT_Byte, 0, 0),
                  CE_None);
        // Four bands with alpha become red, green, blue and alpha; a single band is grey; three or
        // more bands without alpha all stay undefined, which is what the refusal cases need. The
        // sum relies on GDAL numbering red, green and blue one after another.
        const GDALColorInterp meaning = alpha && b == bands                   ? GCI_AlphaBand
                                        : bands == 1 || (bands == 2 && alpha) ? GCI_GrayIndex
                                        : bands >= 3 && b <= 3 && alpha ? GDALColorInterp(GCI_RedBand + b - 1)
                                                                        : GCI_Undefined;
        GDALSetRasterColorInterpretation(GDALGetRasterBand(mem, b), meaning);
    }
    GDALDatasetH out = GDALCreateCopy(GDALGetDriverByName("JP2OpenJPEG"), path.c_str(), mem, FALSE, nullptr,
                                      nullptr, nullptr);
    ASSERT_NE(out, nullptr) << path;
    // Closing completes the file on disk, so it has to happen before a test loads the image.
    GDALClose(out);
    GDALClose(mem);
}

TEST_F(MosaixTest, Jpeg2000ImagesWhoseBandsAreNoColoursAreRefused) {
    const struct {
        int bands;
        bool alpha;
        std::int32_t status;
    } cases[] = {
        {1, false, kMosaixOk},      // greyscale
        {2, true, kMosaixOk},       // greyscale with alpha
        {3, false, kMosaixOk},      // three components without a colour box: RGB
        {4, true, kMosaixOk},       // RGB with alpha
        {2, false, kMosaixNotRgb},  // two bands of no meaning
        {4, false, kMosaixNotRgb},  // four, as CMYK would come without its conversion
        {5, false, kMosaixNotRgb},  // multispectral
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bands << " bands, alpha " << c.alpha);
        const std::string image = Path("bands.jp2"), tiles = Path("bands.bbf");
        // All cases share one pair of names. A tile file left by an accepted case would make the
        // existence check below wrong for a refused one.
        fs::remove(tiles);
        WriteJpeg2000(image, c.bands, c.alpha);
        // The records are counted afresh in each round, so those of the round before must go
        // first.
        uiClearAnswers();
        // Needed only by the refused cases, which show a message; accepted ones must leave the
        // records empty.
        uiQueueAnswer(IDOK);
        CMosaixPic* pic = nullptr;
        EXPECT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 16, FILE_CMP, 0, nullptr), c.status);
        EXPECT_EQ(fs::exists(tiles), c.status == kMosaixOk);
        if (c.status == kMosaixOk) {
            EXPECT_TRUE(uiModalRecords().empty());
            EXPECT_EQ(ReadHeader(tiles).complete, 1);
        } else {
            EXPECT_EQ(pic, nullptr);
            ASSERT_EQ(uiModalRecords().size(), 1u);
            EXPECT_EQ(uiModalRecords()[0].text, "JPEG2000 file is not in RGB or related format");
        }
        // Reached with a null picture after a refusal, which the call accepts.
        mosaixFreePic(pic);
    }
}

TEST_F(MosaixTest, AJpeg2000ImageWhoseDecoderAssertsFailsItsTilingWithTheKitsStatus) {
    const std::string image = Path("damaged.jp2");
    WriteDamagedJpeg2000(image, 300, 200);
    CMosaixPic* pic = reinterpret_cast<CMosaixPic*>(this);
    EXPECT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 128, FILE_CMP, 0, nullptr), ERROR_FILE_READ);
    EXPECT_EQ(pic, nullptr);
    // The decoder fails once tiling is under way, so this checks that nothing half made stays
    // behind to be found by a later load.
    EXPECT_FALSE(fs::exists(Path("damaged.bbf")));
    // A sound one tiles afterwards.
    const std::string sound = Path("sound.jp2");
    // Loaded in the same process, to show that the decoder's failure leaves nothing behind that
    // spoils the next image.
    mosaixtest::WriteImage(sound, "JP2OpenJPEG", 300, 200);
    ASSERT_EQ(mosaixLoadPic(sound.c_str(), ".", &pic, 128, FILE_CMP, 0, nullptr), kMosaixOk);
    EXPECT_EQ(ReadHeader(Path("sound.bbf")).complete, 1);
    mosaixFreePic(pic);
}

TEST_F(MosaixTest, EveryExportGivenNoPictureAnswersZero) {
    std::int32_t w = 5, h = 5;
    RECT src{0, 0, 10, 10}, dst{0, 0, 10, 10};
    mosaixtest::MemoryDevice device(10, 10);
    EXPECT_EQ(mosaixGetBmpStats(nullptr, &w, &h), 0);
    // The caller's variables are left alone: w still holds the 5 it started with.
    EXPECT_EQ(w, 5);
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, nullptr, &src, &dst, nullptr, 4, 0, 0), 0);
    EXPECT_EQ(mosaixDisplayPic(&device.dc, nullptr, &src, &dst), 0);
    EXPECT_EQ(mosaixFreePic(nullptr), 0);
    // Its result is not looked at; the call only has to return.
    mosaixFlushCache(nullptr);
}

}  // namespace
