#include "platform/gdi/image_file.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

namespace fs = std::filesystem;

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("tv_image_file_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        // Left half red, right half blue, 8 by 6 pixels.
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, 8, 6);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 4, 6, RGB(255, 0, 0));
        m_dc.FillSolidRect(4, 0, 4, 6, RGB(0, 0, 255));
        m_dc.SelectObject(m_old);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Path(const char* name) const { return (m_folder / name).string(); }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_folder))
            files.push_back(entry.path().filename());
        return files;
    }
    static std::string Head(const std::string& path, std::size_t n) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(n, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(n));
        return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
    }

    fs::path m_folder;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};

TEST_F(ImageFileTest, EachTypeIsWrittenWithItsOwnSignatureAndThePixels) {
    struct Case {
        tImageFileType type;
        const char* name;
        std::string signature;
    } cases[] = {
        {tImageFileType::Bmp, "a.bmp", "BM"},
        // The type decides, not the name.
        {tImageFileType::Jpeg, "b.bmp", "\xFF\xD8\xFF"},
        {tImageFileType::Png, "c.png", "\x89PNG"},
        {tImageFileType::Tiff, "d.tif", "II*"},
    };
    for (const Case& c : cases) {
        const std::string path = Path(c.name);
        ASSERT_TRUE(WriteImageFile(m_bitmap, path.c_str(), c.type, 100)) << c.name;
        EXPECT_EQ(Head(path, c.signature.size()), c.signature) << c.name;
        if (c.type == tImageFileType::Tiff)
            continue;
        QImage read(QString::fromStdString(path));
        ASSERT_EQ(read.size(), QSize(8, 6)) << c.name;
        const QColor left = read.pixelColor(1, 3), right = read.pixelColor(6, 3);
        EXPECT_GT(left.red(), 200) << c.name;
        EXPECT_LT(left.blue(), 60) << c.name;
        EXPECT_GT(right.blue(), 200) << c.name;
        EXPECT_LT(right.red(), 60) << c.name;
    }
    // The Windows bitmap holds 24 bits per pixel (header offset 28).
    EXPECT_EQ(Head(Path("a.bmp"), 30).substr(28, 2), std::string("\x18\x00", 2));
    EXPECT_EQ(Files().size(), 4u);  // no temporary file is left behind
}

TEST_F(ImageFileTest, TiffHoldsThreeEightBitSamplesPerPixel) {
    const std::string path = Path("view.tif");
    ASSERT_TRUE(WriteImageFile(m_bitmap, path.c_str(), tImageFileType::Tiff));
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(tiff, nullptr);
    std::uint32_t width = 0, height = 0;
    std::uint16_t samples = 0, bits = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    EXPECT_EQ(width, 8u);
    EXPECT_EQ(height, 6u);
    EXPECT_EQ(samples, 3);
    EXPECT_EQ(bits, 8);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), 2, 0), 1);
    TIFFClose(tiff);
    EXPECT_EQ((std::vector<int>{row[0], row[1], row[2]}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ((std::vector<int>{row[21], row[22], row[23]}), (std::vector<int>{0, 0, 255}));
}

TEST_F(ImageFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    CBitmap none;
    const std::string path = Path("old.bmp");
    std::ofstream(path) << "old";
    EXPECT_FALSE(WriteImageFile(none, path.c_str(), tImageFileType::Bmp));
    EXPECT_EQ(Head(path, 10), "old");
    const std::string missing = Path("no/such/folder/x.bmp");
    EXPECT_FALSE(WriteImageFile(m_bitmap, missing.c_str(), tImageFileType::Tiff));
    EXPECT_EQ(Files(), std::vector<fs::path>{"old.bmp"});
}

}  // namespace
