/*
 * Makes, frees, cuts, resizes and flips bitmaps held as rows of three-byte pixels. L_CreateBitmap
 * and L_FreeBitmap manage the memory and the Allocated flag, which copying, resizing and flipping
 * test before they touch pixels. L_CopyBitmapRect and L_SizeBitmap build their result through
 * L_CreateBitmap, while L_FlipBitmap works in place.
 */
#include "platform/imaging/kit_bitmap.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

int L_CreateBitmap(BITMAPHANDLE* bitmap, int width, int height, int bitsPerPixel) {
    if (bitmap == nullptr || width < 1 || height < 1)
        return ERROR_INV_PARAMETER;
    // The old image goes first, so the two are never held together; when the new one cannot be
    // had, the bitmap ends up empty. Bad parameters are refused before this and leave it as it
    // was.
    L_FreeBitmap(bitmap);
    bitmap->Width = width;
    bitmap->Height = height;
    try {
        bitmap->Data.assign(bitmap->BytesPerLine() * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        bitmap->Width = bitmap->Height = 0;
        return ERROR_NO_MEMORY;
    }
    bitmap->BitsPerPixel = bitsPerPixel;
    bitmap->Grey = false;
    bitmap->ViewPerspective = TOP_LEFT;
    // Set only once the pixels exist, so after a failed allocation the bitmap still counts as
    // empty.
    bitmap->Allocated = true;
    return SUCCESS;
}

void L_FreeBitmap(BITMAPHANDLE* bitmap) {
    if (bitmap == nullptr || !bitmap->Allocated)
        return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(bitmap->Data);
    bitmap->Allocated = false;
    bitmap->Width = bitmap->Height = 0;
}

int L_CopyBitmapRect(BITMAPHANDLE* destination, const BITMAPHANDLE* source, int column, int row, int width,
                     int height) {
    if (destination == nullptr || source == nullptr || !source->Allocated)
        return ERROR_INV_BITMAP;
    // The right and bottom ends are exclusive, so a width equal to source->Width fits at column 0.
    if (column < 0 || row < 0 || width < 1 || height < 1 || column + width > source->Width ||
        row + height > source->Height)
        return ERROR_INV_RANGE;
    // This discards what destination held, so it must be a different bitmap from source.
    if (const int status = L_CreateBitmap(destination, width, height, source->BitsPerPixel);
        status != SUCCESS)
        return status;
    destination->Grey = source->Grey;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = source->Row(row + y) + static_cast<std::size_t>(column) * 3;
        std::copy(in, in + static_cast<std::size_t>(width) * 3, destination->Row(y));
    }
    return SUCCESS;
}

int L_SizeBitmap(BITMAPHANDLE* bitmap, int width, int height) {
    if (bitmap == nullptr || !bitmap->Allocated)
        return ERROR_INV_BITMAP;
    if (width < 1 || height < 1)
        return ERROR_INV_RANGE;
    // Built apart from the original, which is still being read and stays whole if the allocation
    // fails.
    BITMAPHANDLE sized;
    if (const int status = L_CreateBitmap(&sized, width, height, bitmap->BitsPerPixel); status != SUCCESS)
        return status;
    sized.Grey = bitmap->Grey;
    // Each new pixel is the mean of the source box [x0, x1) x [y0, y1) it covers.
    std::vector<int> x0(width + 1);
    // The last entry is the source width, closing the last box: 10 pixels to 4 give 0, 2, 5, 7,
    // 10. The product is taken in long long, as it can pass the range of int.
    for (int x = 0; x <= width; ++x)
        x0[x] = static_cast<int>(static_cast<long long>(x) * bitmap->Width / width);
    // Bands of rows on up to one worker per core: the rows are independent.
    const auto rows = [&](int from, int to) {
        // Each worker has its own sums, so the threads share no memory that they write.
        std::vector<unsigned> sums(static_cast<std::size_t>(width) * 3);
        for (int y = from; y < to; ++y) {
            const int ya = static_cast<int>(static_cast<long long>(y) * bitmap->Height / height);
            const int yb =
                std::max(ya + 1, static_cast<int>(static_cast<long long>(y + 1) * bitmap->Height / height));
            std::fill(sums.begin(), sums.end(), 0u);
            for (int sy = ya; sy < yb; ++sy) {
                const std::uint8_t* in = bitmap->Row(sy);
                for (int x = 0; x < width; ++x) {
                    // When enlarging, neighbouring edges can coincide: 2 pixels to 4 give 0, 0, 1,
                    // 1, 2. Taking at least one source pixel keeps the box from being empty and n
                    // from being 0.
                    const int xb = std::max(x0[x] + 1, x0[x + 1]);
                    for (int sx = x0[x]; sx < xb; ++sx) {
                        sums[x * 3] += in[sx * 3];
                        sums[x * 3 + 1] += in[sx * 3 + 1];
                        sums[x * 3 + 2] += in[sx * 3 + 2];
                    }
                }
            }
            std::uint8_t* out = sized.Row(y);
            for (int x = 0; x < width; ++x) {
                // Adding n / 2 rounds to the nearest: a sum of 7 over 4 pixels gives 2, not 1.
                const unsigned n = static_cast<unsigned>(std::max(x0[x] + 1, x0[x + 1]) - x0[x]) *
                                   static_cast<unsigned>(yb - ya);
                for (int c = 0; c < 3; ++c)
                    out[x * 3 + c] = static_cast<std::uint8_t>((sums[x * 3 + c] + n / 2) / n);
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; that becomes one worker.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::thread> threads;
    // Rounded up so the bands cover every row: 10 rows on 4 workers make bands of 3, 3, 3 and 1.
    // The calling thread takes the first band itself.
    const int band = (height + workers - 1) / workers;
    for (int from = band; from < height; from += band)
        threads.emplace_back(rows, from, std::min(height, from + band));
    rows(0, std::min(height, band));
    // The workers use both bitmaps by reference, so all must end before sized is moved away.
    for (std::thread& thread : threads)
        thread.join();
    *bitmap = std::move(sized);
    return SUCCESS;
}

int L_FlipBitmap(BITMAPHANDLE* bitmap) {
    if (bitmap == nullptr || !bitmap->Allocated)
        return ERROR_INV_BITMAP;
    const std::size_t line = bitmap->BytesPerLine();
    // With an odd height the middle row stays where it is.
    for (int top = 0, bottom = bitmap->Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap->Row(top), bitmap->Row(top) + line, bitmap->Row(bottom));
    return SUCCESS;
}

// Answers from the Grey flag alone; the pixels are not looked at.
int L_IsGrayScaleBitmap(const BITMAPHANDLE* bitmap) {
    return bitmap != nullptr && bitmap->Allocated && bitmap->Grey ? 1 : 0;
}

// Only top and bottom change, and top stays the smaller: at a height of 100, rows 10 to 30 become
// 70 to 90.
void L_RectToBitmap(const BITMAPHANDLE* bitmap, int perspective, int* left, int* top, int* right,
                    int* bottom) {
    (void)left;
    (void)right;
    if (bitmap == nullptr || bitmap->ViewPerspective == perspective)
        return;
    // Rows counted from the other end.
    const int t = *top;
    *top = bitmap->Height - *bottom;
    *bottom = bitmap->Height - t;
}
