/*
 * Carries the kit's 24-bit bitmaps to the forms that Windows drawing takes, and back: painted on a
 * device context, copied into a 32-bit CBitmap, or packed as a header and pixels in one block.
 * InfoOf writes the header for both painting and packing, so the two describe the rows alike,
 * while L_ConvertFromDIB accepts either row order. Pixels are blue, green, red in memory on both
 * sides, so rows can be copied whole.
 */
#include "platform/imaging/kit_paint.h"

#include <cstdlib>
#include <cstring>

namespace {

BITMAPINFO InfoOf(const BITMAPHANDLE& bitmap) {
    BITMAPINFO info;
    info.bmiHeader.biWidth = bitmap.Width;
    info.bmiHeader.biHeight = -bitmap.Height;  // top row first
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(bitmap.BytesPerLine() * bitmap.Height);
    return info;
}

bool Holds(const BITMAPHANDLE* bitmap) {
    return bitmap != nullptr && bitmap->Allocated && bitmap->Width > 0 && bitmap->Height > 0;
}

}  // namespace

int L_PaintDC(CDC* dc, const BITMAPHANDLE* bitmap, const RECT* src, const RECT* dst, DWORD rop) {
    if (dc == nullptr || bitmap == nullptr || !bitmap->Allocated || src == nullptr || dst == nullptr)
        return ERROR_INV_BITMAP;
    const BITMAPINFO info = InfoOf(*bitmap);
    // The right and bottom edges lie outside the rectangle: left 10 and right 110 are 100 pixels
    // wide.
    const int rows = dc->StretchDIBits(dst->left, dst->top, dst->right - dst->left, dst->bottom - dst->top,
                                       src->left, src->top, src->right - src->left, src->bottom - src->top,
                                       bitmap->Data.data(), &info, DIB_RGB_COLORS, rop);
    // StretchDIBits returns the number of rows copied, so a call that copies none is reported as
    // an error.
    return rows > 0 ? SUCCESS : ERROR_INV_PARAMETER;
}

// ddb must not hold a bitmap yet; one already created is refused, not replaced.
int L_ConvertToDDB(CDC* /*dc*/, const BITMAPHANDLE* bitmap, CBitmap* ddb) {
    // Every device here is true colour, so the same 32-bit pixels serve any of them.
    if (!Holds(bitmap) || ddb == nullptr || ddb->IsCreated())
        return ERROR_INV_BITMAP;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(bitmap->Width) * bitmap->Height);
    for (int y = 0; y < bitmap->Height; ++y) {
        const std::uint8_t* in = bitmap->Row(y);
        std::uint32_t* out = words.data() + static_cast<std::size_t>(y) * bitmap->Width;
        // Each word is 0x00RRGGBB: red 200, green 100, blue 50 make 0x00C86432. Four-byte pixels
        // need no padding, so the rows follow one another directly.
        for (int x = 0; x < bitmap->Width; ++x, in += 3)
            out[x] = (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
    }
    return ddb->CreateBitmap(bitmap->Width, bitmap->Height, 1, 32, words.data()) ? SUCCESS : ERROR_NO_MEMORY;
}

int L_ConvertToDIB(const BITMAPHANDLE* bitmap, std::vector<std::uint8_t>* dib) {
    if (!Holds(bitmap) || dib == nullptr)
        return ERROR_INV_BITMAP;
    const BITMAPINFOHEADER header = InfoOf(*bitmap).bmiHeader;
    // At 24 bits there is no colour table, so the pixels start right after the header. Whatever
    // dib held before is replaced.
    dib->resize(sizeof header + bitmap->Data.size());
    std::memcpy(dib->data(), &header, sizeof header);
    std::memcpy(dib->data() + sizeof header, bitmap->Data.data(), bitmap->Data.size());
    return SUCCESS;
}

int L_ConvertFromDIB(BITMAPHANDLE* bitmap, const BITMAPINFOHEADER* info, const void* bits) {
    if (bitmap == nullptr || info == nullptr || bits == nullptr)
        return ERROR_INV_PARAMETER;
    if (info->biBitCount != 24 || info->biCompression != BI_RGB)
        return ERROR_INV_BITS_PER_PIXEL;
    const int width = info->biWidth;
    // The sign of biHeight gives only the row order, read again below; the size is its absolute
    // value.
    const int height = std::abs(info->biHeight);
    if (width < 1 || height < 1)
        return ERROR_INV_RANGE;
    // A bitmap of the right size is filled in place, without a new allocation.
    if (!bitmap->Allocated || bitmap->Width != width || bitmap->Height != height) {
        if (const int status = L_CreateBitmap(bitmap, width, height, 24); status != SUCCESS)
            return status;
    }
    // A bitmap used again may still carry the depth and grey mark of its last image.
    bitmap->BitsPerPixel = 24;
    bitmap->Grey = false;
    // The DIB's rows are padded as the bitmap's are; only their order may differ.
    const std::size_t line = bitmap->BytesPerLine();
    // No length is passed in, so the caller must supply height rows of line bytes each, padding
    // included.
    const auto* in = static_cast<const std::uint8_t*>(bits);
    const bool bottomFirst = info->biHeight > 0;
    // In a bottom-up DIB of 3 rows, source row 0 goes to row 2, row 1 stays, and row 2 goes to row
    // 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap->Row(bottomFirst ? height - 1 - y : y), in + line * static_cast<std::size_t>(y),
                    line);
    return SUCCESS;
}
