// An image object's copies for its device: a screen draws from the bitmap a
// load makes for it, a printer from the packed DIB; a bitmap resource is
// loaded by name and stays through unloading passes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "cad/base/system_settings.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_errors.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_file.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// A picture of width x height whose left half is red and right half blue.
void MakeHalves(CBitmap& bitmap, int width, int height) {
    ASSERT_TRUE(bitmap.CreateBitmap(width, height, 1, 32, nullptr));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width / 2, height, kRed);
    dc.FillSolidRect(width / 2, 0, width - width / 2, height, kBlue);
    dc.SelectObject(old);
}

class CadImageTest : public ::testing::Test {
public:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("cad_image_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        CBitmap picture;
        MakeHalves(picture, 4, 2);
        ASSERT_TRUE(WriteImageFile(picture, Path("halves.bmp").c_str(), tImageFileType::Bmp));
        m_lowRes = cadSystemSettings().LowResPrint;
    }
    void TearDown() override {
        cadSystemSettings().LowResPrint = m_lowRes;
        std::filesystem::remove_all(m_folder);
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    // A white screen picture of 40 x 20 pixels to draw on.
    void Screen(CDC& dc, CBitmap& surface) {
        ASSERT_TRUE(surface.CreateBitmap(40, 20, 1, 32, nullptr));
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&surface);
        dc.FillSolidRect(0, 0, 40, 20, kWhite);
    }
    // The sizes of the images of a PDF file, as pdfimages lists them.
    std::vector<std::pair<int, int>> ImageSizes(const std::string& pdf) {
        const std::string list = pdf + ".list";
        std::vector<std::pair<int, int>> sizes;
        if (std::system(("pdfimages -list '" + pdf + "' > '" + list + "' 2>/dev/null").c_str()) != 0)
            return sizes;
        FILE* in = std::fopen(list.c_str(), "r");
        char line[512];
        for (int n = 0; in != nullptr && std::fgets(line, sizeof line, in) != nullptr; ++n) {
            int page = 0, number = 0, width = 0, height = 0;
            char type[32];
            if (n >= 2 && std::sscanf(line, "%d %d %31s %d %d", &page, &number, type, &width, &height) == 5)
                sizes.emplace_back(width, height);
        }
        if (in != nullptr)
            std::fclose(in);
        return sizes;
    }
    // Prints the image whole into a 600 x 300 pixel box of a PDF page.
    std::vector<std::pair<int, int>> Printed(CadImage& image, const char* name) {
        const std::string pdf = Path(name);
        CDC printer;
        EXPECT_TRUE(printer.CreateDC("PDF", nullptr, pdf.c_str(), nullptr));
        printer.StartDoc("image");
        printer.StartPage();
        image.Draw(&printer, 100, 100, 600, 300, 0, 0, 0, 0, COLORONCOLOR, SRCCOPY);
        printer.EndPage();
        printer.EndDoc();
        printer.DeleteDC();
        return ImageSizes(pdf);
    }

    std::filesystem::path m_folder;
    std::int32_t m_lowRes = 0;
};

TEST_F(CadImageTest, AScreenLoadMakesTheScreensBitmapAndAPrinterLoadThePackedDib) {
    CadImage image(nullptr, nullptr);
    ASSERT_EQ(image.SetFile(Path("halves.bmp").c_str(), 0), kImageOk);
    ASSERT_EQ(image.Load(), kImageOk);
    EXPECT_TRUE(image.GetDDB().IsCreated());
    EXPECT_TRUE(image.GetDIB().empty());
    EXPECT_EQ(image.GetDDB().GetBitmapDimension(), CSize(4, 2));

    image.Unload(-1);
    EXPECT_FALSE(image.GetDDB().IsCreated());
    EXPECT_EQ(image.Width(), 0);
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, Path("load.pdf").c_str(), nullptr));
    ASSERT_EQ(image.LoadForDC(&printer), kImageOk);
    EXPECT_FALSE(image.GetDDB().IsCreated());
    const std::vector<std::uint8_t>& dib = image.GetDIB();
    ASSERT_GE(dib.size(), 40u + 2 * 12);
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 4);
    EXPECT_EQ(std::abs(header.biHeight), 2);
    EXPECT_EQ(header.biBitCount, 24);
    // The first row's first pixel is red, its last blue (blue, green, red order).
    const std::size_t first = header.biHeight < 0 ? 40 : 40 + 12;
    EXPECT_EQ(dib[first + 2], 255);
    EXPECT_EQ(dib[first + 9], 255);
    printer.DeleteDC();
}

TEST_F(CadImageTest, AScreenDrawsOnlyALoadedImageAtItsPixelSizeAndReleasesIt) {
    CadImage image(nullptr, nullptr);
    ASSERT_EQ(image.SetFile(Path("halves.bmp").c_str(), 0), kImageOk);
    CDC dc;
    CBitmap surface;
    Screen(dc, surface);
    // Not loaded: a screen has no bitmap to draw from.
    image.Draw(&dc, 5, 5, 0, 0, 0, 0, 0, 0, COLORONCOLOR, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(5, 5) & 0xFFFFFF, kWhite);

    ASSERT_EQ(image.Load(), kImageOk);
    image.Draw(&dc, 5, 5, 0, 0, 0, 0, 0, 0, COLORONCOLOR, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(5, 5) & 0xFFFFFF, kRed);
    EXPECT_EQ(dc.GetPixel(8, 6) & 0xFFFFFF, kBlue);
    EXPECT_EQ(dc.GetPixel(9, 6) & 0xFFFFFF, kWhite);
    EXPECT_EQ(dc.GetPixel(8, 7) & 0xFFFFFF, kWhite);
    EXPECT_EQ(image.GetState(), kImageNotLoaded);
    EXPECT_FALSE(image.GetDDB().IsCreated());

    // Stretched with the inverting operation.
    ASSERT_EQ(image.Load(), kImageOk);
    image.Draw(&dc, 20, 0, 20, 10, 0, 0, 4, 2, COLORONCOLOR, NOTSRCCOPY);
    EXPECT_EQ(dc.GetPixel(20, 0) & 0xFFFFFF, RGB(0, 255, 255));
    EXPECT_EQ(dc.GetPixel(39, 9) & 0xFFFFFF, RGB(255, 255, 0));
}

TEST_F(CadImageTest, APrinterGetsThePackedDibOrAtLowResolutionAPictureOfAtMost300DotsPerInch) {
    CadImage image(nullptr, nullptr);
    ASSERT_EQ(image.SetFile(Path("halves.bmp").c_str(), 0), kImageOk);
    cadSystemSettings().LowResPrint = 0;
    // Not loaded before: the printer's draw loads it.
    const auto whole = Printed(image, "whole.pdf");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], std::make_pair(4, 2));
    EXPECT_EQ(image.GetState(), kImageNotLoaded);

    cadSystemSettings().LowResPrint = 1;
    // 600 dots per inch: half the destination's pixels in each direction.
    const auto reduced = Printed(image, "reduced.pdf");
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0], std::make_pair(300, 150));
}

TEST_F(CadImageTest, AResourceBitmapIsLoadedByNameAndOutlivesUnloading) {
    CBitmap picture;
    MakeHalves(picture, 6, 3);
    ASSERT_TRUE(AfxRegisterBitmap("#4711", picture));
    CadImage image(nullptr, nullptr);
    ASSERT_EQ(image.LoadResourceBitmap("#4711"), kImageOk);
    EXPECT_EQ(image.GetState(), kImageResource);
    EXPECT_EQ(image.Width(), 6);
    EXPECT_EQ(image.Height(), 3);
    image.Unload(-1);
    EXPECT_EQ(image.Load(), kImageReload);
    EXPECT_EQ(image.GetState(), kImageResource);

    CDC dc;
    CBitmap surface;
    Screen(dc, surface);
    EXPECT_EQ(image.DrawResourceBitmap(&dc, 1, 1, 0, 0, 0, 0, SRCCOPY), 0);
    EXPECT_EQ(dc.GetPixel(1, 1) & 0xFFFFFF, kRed);
    EXPECT_EQ(dc.GetPixel(6, 3) & 0xFFFFFF, kBlue);
    EXPECT_EQ(dc.GetPixel(7, 3) & 0xFFFFFF, kWhite);
    // The display path of a draw shows it too, and keeps it.
    image.Draw(&dc, 20, 10, 0, 0, 0, 0, 0, 0, COLORONCOLOR, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(25, 12) & 0xFFFFFF, kBlue);
    EXPECT_EQ(image.GetState(), kImageResource);
    AfxUnregisterBitmap("#4711");

    CadImage missing(nullptr, nullptr);
    EXPECT_EQ(missing.LoadResourceBitmap("#4712"), kImageNoResource);
    EXPECT_EQ(missing.GetState(), kImageFailed);
    EXPECT_EQ(missing.DrawResourceBitmap(&dc, 30, 0, 0, 0, 0, 0, SRCCOPY), 0);
    EXPECT_EQ(dc.GetPixel(30, 0) & 0xFFFFFF, kWhite);
}

}  // namespace
