#pragma once
// What the GDI objects and device contexts hold behind their public headers;
// shared with the UI layer, whose windows draw through the same contexts.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

struct CBitmap::Impl {
    QImage image;
    // One bit per pixel, kept as black and white: blits from colour turn the
    // source's background colour white, blits to colour take the target's
    // text colour for black and its background colour for white.
    bool monochrome = false;
    // The context the bitmap is selected into; it lets go when the bitmap goes.
    CDC::Impl* selectedIn = nullptr;
    void Release();
};

struct CRgn::Impl {
    QRegion region;
};

QColor QtColorOf(COLORREF color);
// Pens of one description draw alike, whichever object holds it.
inline bool SamePen(const LOGPEN& a, const LOGPEN& b) {
    return a.lopnStyle == b.lopnStyle && a.lopnWidth.x == b.lopnWidth.x && a.lopnWidth.y == b.lopnWidth.y &&
           a.lopnColor == b.lopnColor;
}
COLORREF ColorRefOf(QRgb rgb);
// The installed face standing in for a Windows font name.
QString InstalledFaceFor(const char* windowsFace);

struct CDC::Impl {
    // Attributes saved and restored by SaveDC/RestoreDC.
    struct State {
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        UINT textAlign = TA_LEFT | TA_TOP;
        int fillMode = ALTERNATE;
        int mapMode = MM_TEXT;
        int graphicsMode = GM_COMPATIBLE;
        QTransform world;  // world to logical coordinates
        int stretchMode = BLACKONWHITE;
        QPoint windowOrg{0, 0};
        QPoint viewportOrg{0, 0};
        QSize windowExt{1, 1};
        QSize viewportExt{1, 1};
        QPointF position{0, 0};
        std::optional<QRegion> clip;  // device coordinates
    };

    State state;
    std::vector<State> saved;

    // The surface: a bitmap (memory contexts, windows) or a printer.
    QImage* image = nullptr;
    CBitmap* selectedBitmap = nullptr;
    CBitmap placeholderBitmap;
    std::unique_ptr<QPrinter> printer;
    // A vector surface (an enhanced-metafile context's picture) of that size.
    QPaintDevice* vector = nullptr;
    QSize vectorSize;
    bool docStarted = false;
    bool pageStarted = false;
    QPainter painter;
    const QImage* paintedImage = nullptr;  // the image the painter is on, if one
    // The painter set up for the current state: its transform and clip
    // (painterReady), and its raster operation and background (painterLook,
    // set again alone after a colour or mode changes, as labels and their
    // frames change them from one to the next).
    bool painterReady = false;
    bool painterLook = false;
    // The look the painter holds since its set-up (none: set it all).
    struct Look {
        int rop2 = -1;
        COLORREF bkColor = 0xFFFFFFFF;
        int bkMode = -1;
    } appliedLook;
    bool PainterSetUp() const { return painterReady && painterLook; }
    // Lines of one pen waiting for a printer: the print engine takes them as
    // one path, far cheaper than a path each. Anything else that paints, and
    // the end of the page, sends them first.
    std::vector<QLineF> queuedLines;
    LOGPEN queuedPenDescription;
    int dpiX = 96;
    int dpiY = 96;

    // Calls listed for a recording context; null when not recording.
    std::unique_ptr<std::vector<std::string>> calls;
    // Told after every change to the pixels of a window surface (or of a
    // memory picture that asked for it, SetDrawnNotice).
    std::function<void(const QRect&)> drawn;

    // The font last realised with its metrics, as building one is costly and
    // each metric asked of the toolkit looks the font's engine up again.
    struct FontCache {
        LOGFONT description;
        double scaleX = 0;
        double scaleY = 0;
        bool valid = false;
        QFont font;
        // device pixels
        double ascent = 0, descent = 0, height = 0, leading = 0, averageCharWidth = 0, maxWidth = 0;
    };
    mutable FontCache fontCache;

    CPen stockPens[3];
    CBrush stockBrushes[6];
    CFont systemFont;

    Impl();
    ~Impl();

    bool HasSurface() const {
        return image != nullptr || vector != nullptr || (printer != nullptr && pageStarted);
    }
    // Opens the painter on the surface, or closes it (before the surface changes).
    void Begin();
    void End();
    // Queues a line for a printer's page; false when it must be drawn now.
    bool QueueLine(const QPointF& from, const QPointF& to);
    void FlushLines();
    // A line of the current pen from one logical point to another, on
    // whatever surface the context has.
    void StrokeLine(const QPointF& from, const QPointF& to);
    // Lines from ends[2i] to ends[2i + 1], with the set-up of the direct path made once.
    void StrokeLines(const POINT* ends, int count);
    // Prepares the painter for a stroke, a fill, or both; or only for the
    // context's state, for a drawing that sets its own pen (texts).
    QPainter* PreparePen();
    QPainter* PreparePainter();
    QPainter* PrepareBrush();
    void Touched(const QRectF& deviceRect);
    // The same for a rectangle of whole device pixels.
    void TouchedPixels(const QRect& pixels) {
        if (drawn) {
            const auto cut = [](int v) { return std::clamp(v, -kFarPixel, kFarPixel); };
            drawn(QRect(QPoint(cut(pixels.left()) - 2, cut(pixels.top()) - 2),
                        QPoint(cut(pixels.right()) + 2, cut(pixels.bottom()) + 2)));
        }
    }
    // Ends far off any picture are told as lying this far out, well inside
    // int's range, so that widening their box cannot overflow.
    static constexpr int kFarPixel = 1 << 29;
    void Record(const std::string& call);

    // device = logical * scale + offset, axis by axis: what LogicalToDevice
    // holds, without the transform's cost per point. Inline, so that a line's
    // end points stay in registers while it is mapped.
    struct Mapping {
        double sx, sy, dx, dy;
        QPointF Map(QPointF p) const { return {sx * p.x() + dx, sy * p.y() + dy}; }
    };
    Mapping LogicalMapping() const;
    // The mapping mode alone (logical to device) and with the world transform
    // before it (what the painter draws with).
    QTransform MappingTransform() const;
    QTransform LogicalToDevice() const;
    // The world transform as it acts on device coordinates.
    QTransform DeviceWorld() const;
    bool HasWorldTransform() const { return !state.world.isIdentity(); }
    QPointF ToDevice(double x, double y) const { return LogicalToDevice().map(QPointF(x, y)); }
    QRectF ToDevice(const QRectF& r) const { return LogicalToDevice().mapRect(r); }
    QPen QtPen() const;
    // The painter's pen made last and the pen it was made for: a pen kept
    // selected (an arc's, line after line) is not made again for each figure.
    struct MadePen {
        LOGPEN description;
        QPen pen;
        bool valid = false;
    };
    mutable MadePen madePen;
    // The same for the brush of solid and hatched fills (a pattern's bitmap
    // may change under its description).
    struct MadeBrush {
        LOGBRUSH description;
        QBrush brush;
        bool valid = false;
    };
    mutable MadeBrush madeBrush;
    QBrush QtBrush() const;
    QFont QtFont() const { return RealisedFont().font; }
    const FontCache& RealisedFont() const;
    bool PenIsNull() const {
        return state.pen == nullptr || (state.pen->Description().lopnStyle & PS_STYLE_MASK) == PS_NULL;
    }
    bool BrushIsNull() const;
};

// Logical units per inch of the fixed mapping modes (y grows upwards in all).
inline double UnitsPerInch(int mapMode) {
    switch (mapMode) {
        case MM_LOMETRIC:
            return 254.0;
        case MM_HIMETRIC:
            return 2540.0;
        case MM_LOENGLISH:
            return 100.0;
        case MM_HIENGLISH:
            return 1000.0;
        case MM_TWIPS:
            return 1440.0;
        default:
            return 0.0;
    }
}

inline CDC::Impl::Mapping CDC::Impl::LogicalMapping() const {
    double sx = 1.0;
    double sy = 1.0;
    if (const double units = UnitsPerInch(state.mapMode); units > 0) {
        sx = dpiX / units;
        sy = -dpiY / units;
    } else if (state.mapMode == MM_ISOTROPIC || state.mapMode == MM_ANISOTROPIC) {
        sx = static_cast<double>(state.viewportExt.width()) / state.windowExt.width();
        sy = static_cast<double>(state.viewportExt.height()) / state.windowExt.height();
        if (state.mapMode == MM_ISOTROPIC) {
            const double scale = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
    }
    // device = (logical - window origin) * scale + viewport origin
    return {sx, sy, state.viewportOrg.x() - state.windowOrg.x() * sx,
            state.viewportOrg.y() - state.windowOrg.y() * sy};
}

namespace tvgdi {
// Hands a context out as a handle for CDC::Attach (printer dialogs).
HDC HandOut(std::unique_ptr<CDC> dc);
// Makes dc draw on image, a window's surface, telling drawn after each change.
void AttachSurface(CDC& dc, QImage* image, std::function<void(const QRect&)> drawn);
// One call as a recording lists it: "Name(a,b,c)".
std::string RecordedCall(const char* name, std::initializer_list<long long> args);
}  // namespace tvgdi

// Records a call on a recording context; the others do not even format it,
// as they draw far more calls than a recording ever sees.
#define TV_RECORD(name, ...)                                          \
    do {                                                              \
        if (m_impl->calls)                                            \
            m_impl->Record(tvgdi::RecordedCall(name, {__VA_ARGS__})); \
    } while (false)
