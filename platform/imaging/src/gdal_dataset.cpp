/*
 * Opens a raster through GDAL and turns a window of it into rows of blue, green and red bytes,
 * whatever its bands, sample type or palette. Read makes the bitmap and hands its rows to
 * ReadInto, which a decoding child calls directly on shared memory. ReadInto takes one of three
 * ways: samples that are not bytes and have no palette go through ReadScaled, three or more bands
 * are read interleaved, and a single band goes through a lookup table. The other queries ask GDAL
 * about the open handle on each call, so they need a dataset that did open.
 */
#include "gdal_dataset.h"

#include "gdal_api.h"
#include "platform/imaging/kit_file.h"

#include <cpl_conv.h>
#include <cpl_error.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

// Threads that arrive together wait here until the first has finished, so none opens a file before
// the drivers are registered.
void kitEnsureGdal() {
    static std::once_flag once;
    std::call_once(once, [] {
        kitGdal().GDALAllRegister();
        kitGdal().CPLSetErrorHandler(kitGdal().CPLQuietErrorHandler);
        // Reading never leaves .aux.xml files beside the images.
        kitGdal().CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    });
}

// m_use is built before this body runs, so the open happens inside the hold. A failed open leaves
// m_handle null, which callers test through operator bool before asking for anything else.
tGdalDataset::tGdalDataset(const char* path, const char* const* drivers, const char* const* options) {
    kitEnsureGdal();
    m_handle = kitGdal().GDALOpenEx(path, GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, options, nullptr);
}

tGdalDataset::~tGdalDataset() {
    // m_use is destroyed after this body, so the close is still covered by the hold.
    if (m_handle != nullptr)
        kitGdal().GDALClose(m_handle);
}

int tGdalDataset::Width() const {
    return kitGdal().GDALGetRasterXSize(m_handle);
}

int tGdalDataset::Height() const {
    return kitGdal().GDALGetRasterYSize(m_handle);
}

// One or two bands without a palette count as grey. A palette image is read out as colours, so it
// does not.
bool tGdalDataset::IsGrey() const {
    if (kitGdal().GDALGetRasterCount(m_handle) >= 3)
        return false;
    GDALRasterBandH band = kitGdal().GDALGetRasterBand(m_handle, 1);
    return kitGdal().GDALGetRasterColorInterpretation(band) != GCI_PaletteIndex;
}

// Three bands of 8 bits give 24 and of 16 bits give 48. With fewer bands the NBITS the file
// declares wins over the data type, so a bilevel image held in bytes gives 1.
int tGdalDataset::NominalBits() const {
    const int bands = kitGdal().GDALGetRasterCount(m_handle);
    GDALRasterBandH band = kitGdal().GDALGetRasterBand(m_handle, 1);
    const int bits = kitGdal().GDALGetDataTypeSizeBits(kitGdal().GDALGetRasterDataType(band));
    if (bands >= 3)
        return bits * 3;
    if (const char* nbits = kitGdal().GDALGetMetadataItem(band, "NBITS", "IMAGE_STRUCTURE"); nbits != nullptr)
        return std::atoi(nbits);
    return bits;
}

// Multiplied as doubles, since the sizes a damaged file gives could overflow an integer. The first
// band's block size and type stand for every band: blocks of 1024 x 1024 in 3 byte bands come to
// 3145728.
double tGdalDataset::BlockBytes() const {
    const int bands = kitGdal().GDALGetRasterCount(m_handle);
    if (bands < 1)
        return 0.0;
    GDALRasterBandH first = kitGdal().GDALGetRasterBand(m_handle, 1);
    int width = 0, height = 0;
    kitGdal().GDALGetBlockSize(first, &width, &height);
    return static_cast<double>(width) * height * bands *
           kitGdal().GDALGetDataTypeSizeBits(kitGdal().GDALGetRasterDataType(first)) / 8.0;
}

// Worked out the same way as BlockBytes, so that kitReadInChild can compare the two: a block over
// its fixed limit is still read when it is at most four times this figure.
double tGdalDataset::ImageBytes() const {
    const int bands = kitGdal().GDALGetRasterCount(m_handle);
    if (bands < 1)
        return 0.0;
    GDALRasterBandH first = kitGdal().GDALGetRasterBand(m_handle, 1);
    return static_cast<double>(Width()) * Height() * bands *
           kitGdal().GDALGetDataTypeSizeBits(kitGdal().GDALGetRasterDataType(first)) / 8.0;
}

int tGdalDataset::ColorSpace() const {
    const int bands = kitGdal().GDALGetRasterCount(m_handle);
    const auto meaning = [&](int band) {
        return kitGdal().GDALGetRasterColorInterpretation(kitGdal().GDALGetRasterBand(m_handle, band));
    };
    // A palette counts as RGB because ReadInto writes its colours, not its indexes.
    if (bands == 1)
        return meaning(1) == GCI_PaletteIndex ? KIT_COLORSPACE_RGB : KIT_COLORSPACE_GRAYSCALE;
    if (bands == 2 && meaning(1) == GCI_GrayIndex && meaning(2) == GCI_AlphaBand)
        return KIT_COLORSPACE_GRAYSCALE;
    // Three components without a colour box are taken as RGB, as decoders do.
    if (bands == 3 && meaning(1) == GCI_Undefined && meaning(2) == GCI_Undefined &&
        meaning(3) == GCI_Undefined)
        return KIT_COLORSPACE_RGB;
    // Further bands beyond the colour ones (alpha) are left out when read.
    if (bands >= 3 && meaning(1) == GCI_RedBand && meaning(2) == GCI_GreenBand && meaning(3) == GCI_BlueBand)
        return KIT_COLORSPACE_RGB;
    // Reached, for example, by cyan, magenta, yellow and black bands, or by two bands that are not
    // grey and alpha.
    return KIT_COLORSPACE_OTHER;
}

namespace {

// The sample values that map onto 0 to 255: the range the image's bits can
// hold (the bits the file declares, else its data type's), or for floating
// samples the range the first colour bands take.
void SampleRange(GDALDatasetH dataset, int colourBands, double& low, double& high) {
    GDALRasterBandH band = kitGdal().GDALGetRasterBand(dataset, 1);
    const GDALDataType type = kitGdal().GDALGetRasterDataType(band);
    // The bits of floating samples give no useful range, so it is measured. One range spans the
    // colour bands, which keeps their balance: bands over 0 to 2 and 1 to 5 give 0 to 5. TRUE lets
    // GDAL estimate it, so a sample may still fall outside.
    if (kitGdal().GDALDataTypeIsFloating(type)) {
        low = 0.0;
        high = 0.0;
        for (int b = 1; b <= colourBands; ++b) {
            double range[2] = {0.0, 0.0};
            kitGdal().GDALComputeRasterMinMax(kitGdal().GDALGetRasterBand(dataset, b), TRUE, range);
            low = b == 1 ? range[0] : std::min(low, range[0]);
            high = b == 1 ? range[1] : std::max(high, range[1]);
        }
        return;
    }
    int bits = kitGdal().GDALGetDataTypeSizeBits(type);
    // Held between 1 and the data type's own bits; text that is not a number, which atoi reads as
    // 0, counts as 1.
    if (const char* nbits = kitGdal().GDALGetMetadataItem(band, "NBITS", "IMAGE_STRUCTURE"); nbits != nullptr)
        bits = std::clamp(std::atoi(nbits), 1, bits);
    const bool isSigned = kitGdal().GDALDataTypeIsSigned(type) != 0;
    // 12 unsigned bits give 0 to 4095; 16 signed bits give -32768 to 32767.
    high = std::ldexp(1.0, isSigned ? bits - 1 : bits) - 1.0;
    low = isSigned ? -high - 1.0 : 0.0;
}

}  // namespace

// Reads into floats first, so GDAL resamples the full samples and the reduction to bytes comes
// last. The window must have been checked by the caller.
int tGdalDataset::ReadScaled(std::uint8_t* rows, std::size_t line, int left, int top, int width, int height,
                             int outWidth, int outHeight, GDALRasterIOExtraArg& extra) const {
    const int colourBands = kitGdal().GDALGetRasterCount(m_handle) >= 3 ? 3 : 1;
    const std::size_t pixels = static_cast<std::size_t>(outWidth) * outHeight;
    std::vector<float> samples(pixels * colourBands);
    // Band numbers start at 1; listing 3, 2, 1 makes each pixel arrive as blue, green, red, the
    // order of the rows.
    int order[3] = {3, 2, 1};
    if (colourBands == 1)
        order[0] = 1;
    // The spacings interleave the samples: with three bands it is 4 bytes to the next colour, 12
    // to the next pixel and 12 times outWidth to the next row.
    if (kitGdal().GDALDatasetRasterIOEx(m_handle, GF_Read, left, top, width, height, samples.data(), outWidth,
                              outHeight, GDT_Float32, colourBands, order, colourBands * sizeof(float),
                              static_cast<GSpacing>(outWidth) * colourBands * sizeof(float), sizeof(float),
                              &extra) != CE_None)
        return ERROR_FILE_READ;
    double low = 0.0, high = 0.0;
    SampleRange(m_handle, colourBands, low, high);
    // A floating image of one single value has no range to stretch; scale 0 makes it black instead
    // of dividing by zero.
    const double scale = high > low ? 255.0 / (high - low) : 0.0;
    for (int y = 0; y < outHeight; ++y) {
        std::uint8_t* row = rows + line * static_cast<std::size_t>(y);
        const float* in = samples.data() + static_cast<std::size_t>(y) * outWidth * colourBands;
        for (int x = 0; x < outWidth; ++x, row += 3)
            for (int c = 0; c < 3; ++c) {
                // A single band's sample serves all three colours. With 16 unsigned bits the scale
                // is 255 / 65535, so 32896 becomes 128.
                const double v = (in[x * colourBands + (colourBands == 3 ? c : 0)] - low) * scale;
                // Clamped before the cast, which would otherwise wrap 256 to 0.
                row[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
    }
    return SUCCESS;
}

// The window must lie wholly inside the image: at 100 wide, left 90 takes a width of 10 but not
// 11. Requiring a band as well lets the readers fetch band 1 without a test.
bool tGdalDataset::HoldsWindow(int left, int top, int width, int height) const {
    return kitGdal().GDALGetRasterCount(m_handle) >= 1 && width >= 1 && height >= 1 && left >= 0 && top >= 0 &&
           left + width <= Width() && top + height <= Height();
}

int tGdalDataset::Read(BITMAPHANDLE& bitmap, int left, int top, int width, int height, int outWidth,
                       int outHeight) const {
    // Checked before the bitmap is made, so a bad window leaves the caller's present image alone.
    if (!HoldsWindow(left, top, width, height))
        return ERROR_INV_RANGE;
    if (const int status = L_CreateBitmap(&bitmap, outWidth, outHeight, 24); status != SUCCESS)
        return status;
    if (const int status = ReadInto(bitmap.Data.data(), bitmap.BytesPerLine(), left, top, width, height, outWidth,
                                    outHeight);
        status != SUCCESS) {
        // A failed read may have filled some rows; the caller gets no partial image.
        L_FreeBitmap(&bitmap);
        return status;
    }
    // Set after L_CreateBitmap, which resets Grey to false and the depth to 24. Both describe the
    // source only: the pixels stay three bytes each.
    bitmap.Grey = IsGrey();
    bitmap.BitsPerPixel = ReadBitsPerPixel();
    return SUCCESS;
}

int tGdalDataset::ReadBitsPerPixel() const {
    // Grey of 16 bits is reported as 8, as it has been scaled to bytes, while bilevel stays 1.
    return IsGrey() ? std::min(NominalBits(), 8) : 24;
}

int tGdalDataset::ReadInto(std::uint8_t* rows, std::size_t line, int left, int top, int width, int height,
                           int outWidth, int outHeight) const {
    // Tested here too because kitReadInChild does not go through Read.
    if (!HoldsWindow(left, top, width, height))
        return ERROR_INV_RANGE;
    const int bands = kitGdal().GDALGetRasterCount(m_handle);
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg =
        (outWidth == width && outHeight == height) ? GRIORA_NearestNeighbour : GRIORA_Average;
    GDALRasterBandH first = kitGdal().GDALGetRasterBand(m_handle, 1);
    GDALColorTableH palette = kitGdal().GDALGetRasterColorTable(first);
    CPLErr result = CE_None;
    // A palette takes precedence over the sample type: its samples are indexes, and scaling them
    // would lose the colours.
    if (kitGdal().GDALGetRasterDataType(first) != GDT_Byte && palette == nullptr) {
        // Samples of more than 8 bits are brought into 8 by their range, never clipped at 255.
        if (ReadScaled(rows, line, left, top, width, height, outWidth, outHeight, extra) != SUCCESS)
            result = CE_Failure;
    } else if (bands >= 3) {
        int order[3] = {3, 2, 1};
        // GDAL writes straight into the rows: 3 bytes to the next pixel, line bytes to the next
        // row and 1 to the next colour.
        result = kitGdal().GDALDatasetRasterIOEx(m_handle, GF_Read, left, top, width, height, rows, outWidth,
                                                 outHeight, GDT_Byte, 3, order, 3, static_cast<GSpacing>(line), 1,
                                                 &extra);
    } else {
        // One band: its values (grey) or its palette's colours.
        std::vector<std::uint8_t> values(static_cast<std::size_t>(outWidth) * outHeight);
        // The mean of two indexes is an unrelated colour: averaging entries 2 and 10 would show
        // entry 6.
        if (palette != nullptr)
            extra.eResampleAlg = GRIORA_NearestNeighbour;
        result = kitGdal().GDALRasterIOEx(first, GF_Read, left, top, width, height, values.data(), outWidth, outHeight,
                                GDT_Byte, 1, outWidth, &extra);
        std::uint8_t lut[256][3];
        // Each entry starts as grey, i giving i, i, i, and the palette replaces those it has. An
        // index past the end of a short palette therefore stays grey, and every byte value has an
        // entry.
        for (int i = 0; i < 256; ++i) {
            lut[i][0] = lut[i][1] = lut[i][2] = static_cast<std::uint8_t>(i);
            if (palette != nullptr && i < kitGdal().GDALGetColorEntryCount(palette)) {
                const GDALColorEntry* e = kitGdal().GDALGetColorEntry(palette, i);
                lut[i][0] = static_cast<std::uint8_t>(e->c3);
                lut[i][1] = static_cast<std::uint8_t>(e->c2);
                lut[i][2] = static_cast<std::uint8_t>(e->c1);
            }
        }
        for (int y = 0; y < outHeight; ++y) {
            std::uint8_t* row = rows + line * static_cast<std::size_t>(y);
            const std::uint8_t* in = values.data() + static_cast<std::size_t>(y) * outWidth;
            for (int x = 0; x < outWidth; ++x, row += 3) {
                row[0] = lut[in[x]][0];
                row[1] = lut[in[x]][1];
                row[2] = lut[in[x]][2];
            }
        }
    }
    return result == CE_None ? SUCCESS : ERROR_FILE_READ;
}
