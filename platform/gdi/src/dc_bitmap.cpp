/*
 * Copies pixel rectangles into a device context, from another context or from raw bitmap memory.
 * BitBlt hands a copy with a source to StretchBlt at equal sizes, and one without a source to
 * PatBlt. StretchBlt converts the pixels first when just one side holds a monochrome bitmap, while
 * StretchDIBits decodes memory into a temporary image. Both then draw through Blit, which turns
 * the raster operation into a painter mode and reports the area drawn.
 */
#include <cmath>

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"

namespace {

// On false, mode is left unset, so the result must be tested before mode is read.
bool CompositionOfBlit(DWORD rop, QPainter::CompositionMode& mode) {
    switch (rop) {
        case SRCCOPY:
            mode = QPainter::CompositionMode_Source;
            return true;
        case SRCPAINT:
            mode = QPainter::RasterOp_SourceOrDestination;
            return true;
        case SRCAND:
            mode = QPainter::RasterOp_SourceAndDestination;
            return true;
        case SRCINVERT:
            mode = QPainter::RasterOp_SourceXorDestination;
            return true;
        case NOTSRCCOPY:
            mode = QPainter::RasterOp_NotSource;
            return true;
        default:
            return false;
    }
}

// Draws part of image into the logical box of d with a blit operation.
BOOL Blit(CDC::Impl& d, const QRectF& target, const QImage& image, const QRect& source, DWORD rop) {
    // Declared first so that its destructor runs on every return path, refused operations
    // included.
    tVectorStateGuard clearOnReturn;
    QPainter::CompositionMode mode;
    if (!CompositionOfBlit(rop, mode)) {
        return FALSE;
    }
    QPainter* p = d.PreparePen();
    if (p == nullptr) {
        return FALSE;
    }
    // Without an image the painter keeps its current mode, and rop only decides whether the call
    // is accepted.
    if (d.image != nullptr) {
        p->setCompositionMode(mode);
    }
    p->drawImage(target, image, source);
    // The mode set above stays on the painter, so its prepared state can't be relied on by the
    // next drawing call.
    d.painterReady = false;
    if (d.drawn) {
        d.Touched(p->transform().mapRect(target));
    }
    return TRUE;
}

// A context with no selected bitmap counts as colour.
bool HoldsMonochrome(const CDC::Impl& d) {
    return d.selectedBitmap != nullptr && d.selectedBitmap->Data().monochrome;
}

// Part of a colour picture as a monochrome one: the background colour white, the rest black.
QImage ToMonochrome(const QImage& picture, COLORREF background) {
    QImage mono(picture.size(), QImage::Format_RGB32);
    // Alpha is masked off on both sides, so 0xFFFFFFFF and 0x00FFFFFF both match a white
    // background. The match is exact: 0xFEFEFE turns black.
    const QRgb key = QtColorOf(background).rgb() & 0xFFFFFF;
    for (int y = 0; y < picture.height(); ++y) {
        // Pixels are read as 32-bit values, so picture must have a 32-bit format.
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mono.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            out[x] = (in[x] & 0xFFFFFF) == key ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return mono;
}

// A monochrome picture in colour: white as the background colour, black as the text colour.
QImage FromMonochrome(const QImage& picture, COLORREF text, COLORREF background) {
    QImage colour(picture.size(), QImage::Format_RGB32);
    const QRgb white = QtColorOf(background).rgb();
    const QRgb black = QtColorOf(text).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            out[x] = (in[x] & 0xFFFFFF) != 0 ? white : black;
    }
    return colour;
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
    if (m_impl->calls) {
        // Recorded before the source is checked, so failing calls are logged too.
        m_impl->Record("BitBlt(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) +
                       "," + std::to_string(height) + "," + std::to_string(xSrc) + "," +
                       std::to_string(ySrc) + "," + std::to_string(rop) + ")");
    }
    if (source == nullptr) {
        return PatBlt(x, y, width, height, rop);
    }
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop) {
    if (source == nullptr || source->m_impl->image == nullptr) {
        return FALSE;
    }
    Impl& s = *source->m_impl;
    // The source box is logical in the source context.
    const QRectF sourceBox = s.LogicalToDevice().mapRect(QRectF(xSrc, ySrc, srcWidth, srcHeight));
    // When both sides are monochrome or both are colour, neither flag is set and the pixels are
    // drawn unconverted.
    const bool toMono = HoldsMonochrome(*m_impl) && !HoldsMonochrome(s);
    const bool fromMono = HoldsMonochrome(s) && !HoldsMonochrome(*m_impl);
    if (toMono || fromMono) {
        const QImage part = s.image->copy(sourceBox.toRect());
        // Going to monochrome, the source context's background colour decides what becomes white.
        // Going to colour, the destination's text and background colours are used.
        const QImage converted = toMono
                                     ? ToMonochrome(part, s.state.bkColor)
                                     : FromMonochrome(part, m_impl->state.textColor, m_impl->state.bkColor);
        // The part is already cut out, so its own full rectangle replaces sourceBox.
        return Blit(*m_impl, QRectF(x, y, width, height), converted, converted.rect(), rop);
    }
    // A blit within one picture (one context, or two on one window) reads it
    // as it was; another picture is read in place, as a copy of a picture
    // being painted on would copy every pixel of it.
    if (s.image == m_impl->image) {
        const QImage before = s.image->copy();
        return Blit(*m_impl, QRectF(x, y, width, height), before, sourceBox.toRect(), rop);
    }
    return Blit(*m_impl, QRectF(x, y, width, height), *s.image, sourceBox.toRect(), rop);
}

// Returns the requested source height, not the drawn height, or 0 on failure. The whole bitmap is
// decoded even for a small source box, so bits must hold every row.
int CDC::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                       const void* bits, const BITMAPINFO* info, UINT /*usage*/, DWORD rop) {
    if (bits == nullptr || info == nullptr) {
        return 0;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int bpp = h.biBitCount;
    if ((bpp != 24 && bpp != 32) || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0) {
        return 0;
    }
    const int w = h.biWidth;
    const int rows = std::abs(h.biHeight);
    // A positive height means the lowest row comes first in memory. With 100 rows, ySrc 10 and
    // srcHeight 20, the box starts at image row 70.
    const bool bottomUp = h.biHeight > 0;
    // For 5 pixels at 24 bits, (120 + 31) / 32 * 4 gives 16 bytes: 15 of colour and 1 of padding.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;  // rows padded to 32 bits
    QImage image(w, rows, QImage::Format_RGB32);
    const auto* in = static_cast<const unsigned char*>(bits);
    for (int row = 0; row < rows; ++row) {
        const unsigned char* line = in + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - row : row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < w; ++col) {
            const unsigned char* px = line + col * (bpp / 8);
            // Memory order is blue, green, red. A fourth byte is ignored and the pixel becomes
            // opaque.
            out[col] = qRgb(px[2], px[1], px[0]);
        }
    }
    // The source box counts rows from the bottom for bottom-up bitmaps.
    const int top = bottomUp ? rows - ySrc - srcHeight : ySrc;
    if (m_impl->calls) {
        m_impl->Record("StretchDIBits(" + std::to_string(x) + "," + std::to_string(y) + "," +
                       std::to_string(width) + "," + std::to_string(height) + ")");
    }
    return Blit(*m_impl, QRectF(x, y, width, height), image, QRect(xSrc, top, srcWidth, srcHeight), rop)
               ? srcHeight
               : 0;
}
