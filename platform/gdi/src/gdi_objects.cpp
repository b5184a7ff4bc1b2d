/*
 * Creates, describes and deletes the GDI pens, brushes, fonts, bitmaps and regions. Pens, brushes
 * and fonts keep only their logical description, while bitmaps and regions hold a QImage and a
 * QRegion. The Create methods fail on an object that already exists, so DeleteObject has to come
 * before reuse; CombineRgn instead overwrites its target. The brush and font variants end in
 * CreateBrushIndirect and CreateFontIndirect, which do the final checks and set the created flag.
 * A bitmap also knows the context it is selected into and detaches itself before its picture goes.
 */
#include <QScreen>
#include <cmath>
#include <cstring>

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"

// Returns FALSE when there is nothing to delete, so a second call does no harm. Afterwards the
// object can be created anew.
BOOL CGdiObject::DeleteObject() {
    if (!m_created) {
        return FALSE;
    }
    Reset();
    m_created = false;
    return TRUE;
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color) {
    if (m_created) {
        return FALSE;
    }
    m_logPen.lopnStyle = static_cast<UINT>(penStyle);
    // A negative width becomes 0. The y part stays 0 because SamePen compares it too, and pens of
    // equal width should match.
    m_logPen.lopnWidth = POINT{width < 0 ? 0 : width, 0};
    // Only the three colour bytes are kept, so 0x020000FF and 0x000000FF are stored alike and
    // compare equal in SamePen.
    m_logPen.lopnColor = color & 0x00FFFFFF;
    m_created = true;
    return TRUE;
}

// Goes through CreatePen so that width and colour are normalised the same way; the y part of the
// given width is ignored.
BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
    return logPen != nullptr &&
           CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

int CPen::GetLogPen(LOGPEN* logPen) const {
    if (!m_created || logPen == nullptr) {
        return 0;
    }
    *logPen = m_logPen;
    return sizeof(LOGPEN);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    LOGBRUSH logBrush{BS_SOLID, color, 0};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateHatchBrush(int hatchIndex, COLORREF color) {
    if (hatchIndex < HS_HORIZONTAL || hatchIndex > HS_DIAGCROSS) {
        return FALSE;
    }
    // For a hatched brush lbHatch carries the hatch index; for a pattern brush the same field
    // carries a bitmap's address.
    LOGBRUSH logBrush{BS_HATCHED, color, static_cast<std::uintptr_t>(hatchIndex)};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (m_created || logBrush == nullptr) {
        return FALSE;
    }
    m_logBrush = *logBrush;
    m_logBrush.lbColor &= 0x00FFFFFF;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    if (bitmap == nullptr || !bitmap->IsCreated()) {
        return FALSE;
    }
    // The brush stores the address of the bitmap, not a copy of its picture. The bitmap must stay
    // alive as long as the brush is used, and later changes to it can show in fills.
    LOGBRUSH logBrush{BS_PATTERN, 0, reinterpret_cast<std::uintptr_t>(bitmap)};
    return CreateBrushIndirect(&logBrush);
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
    if (!m_created || logBrush == nullptr) {
        return 0;
    }
    *logBrush = m_logBrush;
    return sizeof(LOGBRUSH);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfUnderline = underline;
    logFont.lfStrikeOut = strikeOut;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = outPrecision;
    logFont.lfClipPrecision = clipPrecision;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = pitchAndFamily;
    if (faceName != nullptr) {
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (m_created || logFont == nullptr) {
        return FALSE;
    }
    m_logFont = *logFont;
    // Ends the name whatever the caller passed. The strncpy calls in CreateFont and
    // CreatePointFont write no terminator when the name fills LF_FACESIZE - 1 characters.
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_created = true;
    return TRUE;
}

// The size is in tenths of a point, hence the divisor 720 (72 points an inch, times ten). A size
// of 120 at 96 dpi gives 120 * 96 / 720 = 16, stored as -16. Without a context 96 dpi is assumed.
BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName, CDC* dc) {
    const int dpiY = dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONT logFont;
    // A negative height asks for the character height, as a point size does.
    logFont.lfHeight = -static_cast<LONG>(std::lround(pointSize * dpiY / 720.0));
    logFont.lfWeight = FW_NORMAL;
    if (faceName != nullptr) {
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    if (!m_created || logFont == nullptr) {
        return 0;
    }
    *logFont = m_logFont;
    return sizeof(LOGFONT);
}

CBitmap::CBitmap() : m_impl(std::make_unique<Impl>()) {}
CBitmap::~CBitmap() {
    m_impl->Release();
}

// Detaches the bitmap from its context. End must run first, while the image still exists, since
// the painter may be open on it. Clearing selectedIn last makes a repeated call do nothing, as
// when the destructor follows Reset.
void CBitmap::Impl::Release() {
    if (selectedIn != nullptr) {
        selectedIn->End();
        selectedIn->image = nullptr;
        selectedIn->selectedBitmap = nullptr;
        selectedIn = nullptr;
    }
}

void CBitmap::Reset() {
    m_impl->Release();
    m_impl->image = QImage();
    m_impl->monochrome = false;
}

// The context is not consulted: the bitmap is 32 bits per pixel whatever it is meant to match.
BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
    tVectorStateGuard clearOnReturn;
    if (m_created || width <= 0 || height <= 0) {
        return FALSE;
    }
    m_impl->image = QImage(width, height, QImage::Format_RGB32);
    if (m_impl->image.isNull()) {
        return FALSE;
    }
    m_impl->image.fill(Qt::black);  // new compatible bitmaps hold no picture yet
    m_created = true;
    return TRUE;
}

// Accepts one plane of 32 or 1 bits per pixel. The picture is built in a local image and moved in
// at the end, so a failure leaves the object as it was. Null bits give a black picture.
BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    tVectorStateGuard clearOnReturn;
    if (m_created || width <= 0 || height <= 0 || planes != 1 || (bitsPerPixel != 32 && bitsPerPixel != 1)) {
        return FALSE;
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return FALSE;
    }
    image.fill(Qt::black);
    if (bits != nullptr) {
        const auto* bytes = static_cast<const unsigned char*>(bits);
        // Rows of a device-dependent bitmap are padded to 16 bits.
        const int stride = bitsPerPixel == 32 ? width * 4 : ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The stride includes the padding: a 1-bit row of 20 pixels takes (20 + 15) / 16 * 2 =
            // 4 bytes. Widening y first keeps the offset of a large picture from overflowing int.
            const unsigned char* in = bytes + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if (bitsPerPixel == 32) {
                    // The source bytes run blue, green, red; the fourth is ignored and the pixel
                    // becomes opaque.
                    row[x] = qRgb(in[x * 4 + 2], in[x * 4 + 1], in[x * 4]);
                } else {
                    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 with mask
                    // 0x80 >> 2 = 0x20. A set bit is white.
                    row[x] = (in[x / 8] & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                }
            }
        }
    }
    m_impl->image = std::move(image);
    m_impl->monochrome = bitsPerPixel == 1;
    m_created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!m_created || info == nullptr) {
        return 0;
    }
    info->bmWidth = m_impl->image.width();
    info->bmHeight = m_impl->image.height();
    info->bmWidthBytes = static_cast<LONG>(m_impl->image.bytesPerLine());
    info->bmBitsPixel = m_impl->monochrome ? 1 : 32;
    info->bmPlanes = 1;
    return sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const {
    return {m_impl->image.width(), m_impl->image.height()};
}

// The path is read as UTF-8. An uncreated bitmap, a null path and a failed write all give FALSE.
BOOL CBitmap::SaveAsPng(const char* path) const {
    tVectorStateGuard clearOnReturn;
    return m_created && path != nullptr && m_impl->image.save(QString::fromUtf8(path), "PNG") ? TRUE : FALSE;
}

CRgn::CRgn() : m_impl(std::make_unique<Impl>()) {}
CRgn::~CRgn() = default;

void CRgn::Reset() {
    m_impl->region = QRegion();
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    if (m_created) {
        return FALSE;
    }
    // The right and bottom edges are exclusive, while QRect's corner points are inclusive, hence
    // the - 1: 10 to 30 covers pixels 10 to 29. Reversed corners are put in order, and equal edges
    // give an empty region.
    m_impl->region = QRegion(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* r) {
    return r != nullptr && CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    if (m_created) {
        return FALSE;
    }
    m_impl->region = QRegion(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized(), QRegion::Ellipse);
    m_created = true;
    return TRUE;
}

// Needs at least three points. They are used as given, without the edge adjustment of the
// rectangle and ellipse. Any fill mode other than WINDING counts as alternate.
BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (m_created || points == nullptr || count < 3) {
        return FALSE;
    }
    QPolygon polygon;
    for (int i = 0; i < count; ++i) {
        polygon << QPoint(points[i].x, points[i].y);
    }
    m_impl->region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    m_created = true;
    return TRUE;
}

namespace {
// Classifies by the number of rectangles Qt needs for the area, so an L shape made of two is
// COMPLEXREGION.
int RegionKind(const QRegion& region) {
    if (region.isEmpty()) {
        return NULLREGION;
    }
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
}  // namespace

// Here b may be null only for RGN_COPY. A source that was never created counts as empty, not as an
// error.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int combineMode) {
    if (a == nullptr || (b == nullptr && combineMode != RGN_COPY)) {
        return ERROR;
    }
    const QRegion& ra = a->m_impl->region;
    // Collected apart from m_impl->region because a or b may be this very object; it is stored
    // only once the operation is done. An unknown mode thus leaves the target unchanged.
    QRegion result;
    switch (combineMode) {
        case RGN_AND:
            result = ra.intersected(b->m_impl->region);
            break;
        case RGN_OR:
            result = ra.united(b->m_impl->region);
            break;
        case RGN_XOR:
            result = ra.xored(b->m_impl->region);
            break;
        case RGN_DIFF:
            result = ra.subtracted(b->m_impl->region);
            break;
        case RGN_COPY:
            result = ra;
            break;
        default:
            return ERROR;
    }
    m_impl->region = result;
    // The target need not have been created before; combining creates it, even when the result is
    // empty.
    m_created = true;
    return RegionKind(result);
}

BOOL CRgn::PtInRegion(int x, int y) const {
    return m_impl->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

int CRgn::GetRgnBox(RECT* rect) const {
    if (rect == nullptr) {
        return ERROR;
    }
    // Converts back to exclusive edges: pixels 10 to 29 are reported as 10 to 30. An empty region
    // gives a zero rectangle and NULLREGION.
    const QRect box = m_impl->region.boundingRect();
    *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(m_impl->region);
}
