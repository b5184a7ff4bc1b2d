/*
 * Carries out a GDI device context's state, mapping, clipping and print jobs with one Qt painter
 * on an image, a printer or PDF file, or a vector device. Setters mostly store values and mark the
 * painter stale; the next drawing call goes through PreparePainter, which opens the painter and
 * applies what is stale. Lines on a printed page are queued, and flushed before the painter's
 * set-up changes or the page ends. A shared table records which context paints each image.
 * Printing runs StartDoc, StartPage, EndPage, EndDoc.
 */
#include <QFile>
#include <QPageLayout>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"
#include "qt_app.h"

// A COLORREF has red in its lowest byte and a QRgb has blue there, so colours cross over through
// these two functions and not by a cast.
QColor QtColorOf(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}
COLORREF ColorRefOf(QRgb rgb) {
    return RGB(static_cast<BYTE>(qRed(rgb)), static_cast<BYTE>(qGreen(rgb)), static_cast<BYTE>(qBlue(rgb)));
}

namespace {

// The pen is the source and the pixel already there the destination. With R2_XORPEN a pen of 0xFF
// over 0x0F gives 0xF0, and the same line drawn again brings 0x0F back.
QPainter::CompositionMode CompositionOf(int rop2) {
    switch (rop2) {
        case R2_BLACK:
            return QPainter::CompositionMode_Clear;
        case R2_NOTMERGEPEN:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case R2_MASKNOTPEN:
            return QPainter::RasterOp_NotSourceAndDestination;
        case R2_NOTCOPYPEN:
            return QPainter::RasterOp_NotSource;
        case R2_MASKPENNOT:
            return QPainter::RasterOp_SourceAndNotDestination;
        case R2_NOT:
            return QPainter::RasterOp_NotDestination;
        case R2_XORPEN:
            return QPainter::RasterOp_SourceXorDestination;
        case R2_NOTMASKPEN:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case R2_MASKPEN:
            return QPainter::RasterOp_SourceAndDestination;
        case R2_NOTXORPEN:
            return QPainter::RasterOp_NotSourceXorDestination;
        case R2_MERGENOTPEN:
            return QPainter::RasterOp_NotSourceOrDestination;
        case R2_MERGEPENNOT:
            return QPainter::RasterOp_SourceOrNotDestination;
        case R2_MERGEPEN:
            return QPainter::RasterOp_SourceOrDestination;
        case R2_WHITE:
            return QPainter::RasterOp_SetDestination;
        default:
            // Colours are opaque, so plain painting copies the pen; it also
            // keeps the background of hatches and dashes.
            return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

// The array order has to match the stock object numbers, because SelectStockObject indexes with
// them. A new context starts with the black pen, the white brush and the system font.
CDC::Impl::Impl() {
    stockPens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    stockPens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    stockPens[2].CreatePen(PS_NULL, 0, 0);
    stockBrushes[0].CreateSolidBrush(RGB(255, 255, 255));
    stockBrushes[1].CreateSolidBrush(RGB(192, 192, 192));
    stockBrushes[2].CreateSolidBrush(RGB(128, 128, 128));
    stockBrushes[3].CreateSolidBrush(RGB(64, 64, 64));
    stockBrushes[4].CreateSolidBrush(RGB(0, 0, 0));
    LOGBRUSH hollow{BS_NULL, 0, 0};
    stockBrushes[5].CreateBrushIndirect(&hollow);
    systemFont.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH, "System");
    state.pen = &stockPens[1];
    state.brush = &stockBrushes[0];
    state.font = &systemFont;
}

// End takes this context out of the table of image painters; an entry left behind would have the
// next Begin on that image call a destroyed object.
CDC::Impl::~Impl() {
    End();
}

namespace {
// The context painting each image. An image takes one painter at a time, yet
// two contexts may draw on one window's picture (a client context within a
// paint, a paint a pump runs while a command draws): the one beginning takes
// the image over, and the other begins again at its next drawing.
std::mutex g_imagePaintersMutex;
// The table is made on the heap and not destroyed, so contexts that end during program exit can
// still take themselves out.
std::unordered_map<const QImage*, CDC::Impl*>& ImagePainters() {
    static auto* painters = new std::unordered_map<const QImage*, CDC::Impl*>;
    return *painters;
}
}  // namespace

// Opens the painter on an image or vector device. A printer is not opened here but by StartPage,
// so drawing before the first page finds no active painter.
void CDC::Impl::Begin() {
    if (painter.isActive()) {
        return;
    }
    if (image != nullptr && !image->isNull()) {
        tvui::EnsureApplication();
        CDC::Impl* other = nullptr;
        {
            std::lock_guard lock(g_imagePaintersMutex);
            const auto it = ImagePainters().find(image);
            other = it != ImagePainters().end() ? it->second : nullptr;
        }
        // Called after the lock is released, because the other context's End takes the same mutex,
        // which one thread cannot lock twice.
        if (other != nullptr && other != this) {
            other->End();
        }
        if (painter.begin(image)) {
            paintedImage = image;
            // The image is entered only once the painter has begun on it, so the table does not
            // name a context whose begin failed.
            std::lock_guard lock(g_imagePaintersMutex);
            ImagePainters()[image] = this;
        }
        painterReady = false;
    } else if (vector != nullptr) {
        painter.begin(vector);
        painterReady = false;
    }
}

void CDC::Impl::End() {
    tVectorStateGuard clearOnReturn;
    // Queued lines need the painter still active; after its end they would be dropped.
    FlushLines();
    // A printer's painter stays open, since ending it would close the document; EndDoc and
    // AbortDoc do that.
    if (painter.isActive() && printer == nullptr) {
        painter.end();
    }
    if (paintedImage != nullptr) {
        std::lock_guard lock(g_imagePaintersMutex);
        // The entry goes only if it still names this context, so one made by another context is
        // kept.
        if (const auto it = ImagePainters().find(paintedImage);
            it != ImagePainters().end() && it->second == this) {
            ImagePainters().erase(it);
        }
        paintedImage = nullptr;
    }
    painterReady = false;
}

QTransform CDC::Impl::MappingTransform() const {
    const Mapping m = LogicalMapping();
    return QTransform(m.sx, 0, 0, m.sy, m.dx, m.dy);
}

QTransform CDC::Impl::LogicalToDevice() const {
    // Qt applies the left factor first: with a world shift of 10 and a mapping that doubles,
    // logical 5 becomes 15 and then 30.
    return HasWorldTransform() ? state.world * MappingTransform() : MappingTransform();
}

// The world transform in device units, for points already mapped: it undoes the mapping, applies
// the world and maps again. With a mapping that doubles, a world shift of 10 becomes a shift of 20
// pixels.
QTransform CDC::Impl::DeviceWorld() const {
    if (!HasWorldTransform()) {
        return QTransform();
    }
    const QTransform mapping = MappingTransform();
    return mapping.inverted() * state.world * mapping;
}

bool CDC::Impl::BrushIsNull() const {
    return state.brush == nullptr || state.brush->Description().lbStyle == BS_NULL;
}

QPen CDC::Impl::QtPen() const {
    if (PenIsNull()) {
        return Qt::NoPen;
    }
    const LOGPEN& logPen = state.pen->Description();
    // The last Qt pen is kept by its description and not by the pen object's address, so selecting
    // another pen of the same look, or a pen made anew in the same place, still gives the right
    // result.
    if (madePen.valid && SamePen(madePen.description, logPen)) {
        return madePen.pen;
    }
    const int width = logPen.lopnWidth.x;
    QPen pen(QtColorOf(logPen.lopnColor));
    // Width 0 and 1 are one device pixel; wider pens are in logical units and
    // drawn solid, as GDI draws styled pens only one pixel wide.
    if (width <= 1) {
        // A cosmetic pen ignores the painter's transform, so the line stays one pixel wide at any
        // mapping.
        pen.setCosmetic(true);
        pen.setWidth(0);
        switch (logPen.lopnStyle & PS_STYLE_MASK) {
            case PS_DASH:
                pen.setStyle(Qt::DashLine);
                break;
            case PS_DOT:
                pen.setStyle(Qt::DotLine);
                break;
            case PS_DASHDOT:
                pen.setStyle(Qt::DashDotLine);
                break;
            case PS_DASHDOTDOT:
                pen.setStyle(Qt::DashDotDotLine);
                break;
            default:
                break;
        }
        // GDI leaves the last pixel of a line out.
        pen.setCapStyle(Qt::FlatCap);
    } else {
        // The toolkit refuses pens of 2^15 pixels and more, and would draw one
        // pixel wide: wider ones are drawn at the widest it takes, past any device.
        pen.setWidthF(std::min(width, (1 << 15) - 1));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    madePen = {logPen, pen, true};
    return pen;
}

QBrush CDC::Impl::QtBrush() const {
    if (BrushIsNull()) {
        return Qt::NoBrush;
    }
    const LOGBRUSH& logBrush = state.brush->Description();
    // The hatch field holds the address of a CBitmap here, which must live as long as the brush is
    // in use. The brush is made anew each time, since the bitmap's pixels can change while its
    // address stays the same.
    if (logBrush.lbStyle == BS_PATTERN) {
        return QBrush(reinterpret_cast<const CBitmap*>(logBrush.lbHatch)->Data().image);
    }
    const LOGBRUSH& made = madeBrush.description;
    if (madeBrush.valid && made.lbStyle == logBrush.lbStyle && made.lbColor == logBrush.lbColor &&
        made.lbHatch == logBrush.lbHatch) {
        return madeBrush.brush;
    }
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // The remainder keeps any hatch number inside the table of six.
    const QBrush brush = logBrush.lbStyle == BS_HATCHED
                             ? QBrush(QtColorOf(logBrush.lbColor), kHatches[logBrush.lbHatch % 6])
                             : QBrush(QtColorOf(logBrush.lbColor));
    madeBrush = {logBrush, brush, true};
    return brush;
}

// Draws the queue with the pen and transform the painter holds now, so it has to run before either
// is changed. Without an active painter the lines are discarded.
void CDC::Impl::FlushLines() {
    if (!queuedLines.empty() && painter.isActive()) {
        painter.drawLines(queuedLines.data(), static_cast<int>(queuedLines.size()));
    }
    queuedLines.clear();
}

// Collects lines of one pen on a printed page to draw them in one call. False means the line was
// not taken and the caller has to draw it; that is so for images, outside a page and while calls
// are recorded.
bool CDC::Impl::QueueLine(const QPointF& from, const QPointF& to) {
    constexpr std::size_t kMostQueued = 4096;
    if (printer == nullptr || !pageStarted || calls) {
        return false;
    }
    const LOGPEN& pen = state.pen->Description();
    // PreparePen flushes the queue before it sets the new pen, so lines already waiting keep the
    // colour and style they were queued with.
    if (queuedLines.empty() || !PainterSetUp() || !SamePen(pen, queuedPenDescription)) {
        if (PreparePen() == nullptr) {
            return false;
        }
        queuedPenDescription = pen;
    }
    queuedLines.emplace_back(from, to);
    // The limit bounds the memory a long run of equal lines takes; the queue then starts again
    // with the same pen.
    if (queuedLines.size() >= kMostQueued) {
        FlushLines();
    }
    return true;
}

// For outlines: the current pen and no fill. Null when there is nothing to draw on.
QPainter* CDC::Impl::PreparePen() {
    QPainter* p = PreparePainter();
    if (p != nullptr) {
        p->setPen(QtPen());
        p->setBrush(Qt::NoBrush);
    }
    return p;
}

QPainter* CDC::Impl::PreparePainter() {
    // Comes first so that waiting lines are drawn under the old transform, clip and pen, and
    // before the figure that follows them.
    FlushLines();
    Begin();
    if (!painter.isActive()) {
        return nullptr;
    }
    // A printer or picture takes its whole set-up again after any change:
    // what it writes to its file stays as it was.
    if (!painterReady || (!painterLook && image == nullptr)) {
        // This part covers clip and transform, which painterReady stands for. Clearing painterLook
        // below makes the colours and modes follow, so a caller that clears painterReady alone
        // gets both.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The clip region is set in device units, so a turned world keeps it exact.
        painter.setTransform(QTransform());
        if (state.clip) {
            painter.setClipRegion(*state.clip);
        } else {
            // Switches off the clip a former state left in the painter.
            painter.setClipping(false);
        }
        painter.setTransform(LogicalToDevice());
        painterReady = true;
        painterLook = false;
        appliedLook = {};
    }
    if (!painterLook) {
        // Only what changed: a background set again makes a brush each time.
        if (image != nullptr && appliedLook.rop2 != state.rop2) {
            painter.setCompositionMode(CompositionOf(state.rop2));
        }
        if (appliedLook.bkColor != state.bkColor) {
            painter.setBackground(QtColorOf(state.bkColor));
        }
        if (appliedLook.bkMode != state.bkMode) {
            painter.setBackgroundMode(state.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        }
        appliedLook = {state.rop2, state.bkColor, state.bkMode};
        painterLook = true;
    }
    return &painter;
}

// The counterpart of PreparePen for fills: the current brush and no outline.
QPainter* CDC::Impl::PrepareBrush() {
    QPainter* p = PreparePainter();
    if (p != nullptr) {
        p->setPen(Qt::NoPen);
        p->setBrush(QtBrush());
    }
    return p;
}

void CDC::Impl::Touched(const QRectF& deviceRect) {
    if (drawn) {
        const auto cut = [](double v) { return std::clamp<double>(v, -kFarPixel, kFarPixel); };
        TouchedPixels(QRectF(QPointF(cut(deviceRect.left()), cut(deviceRect.top())),
                             QPointF(cut(deviceRect.right()), cut(deviceRect.bottom())))
                          .toAlignedRect());
    }
}

void CDC::Impl::Record(const std::string& call) {
    if (calls) {
        calls->push_back(call);
    }
}

void CDC::SetDrawnNotice(std::function<void(const RECT&)> notice) {
    if (!notice) {
        m_impl->drawn = nullptr;
        return;
    }
    // QRect's right and bottom are the last pixels inside, while a RECT's lie one past them:
    // pixels 0 to 9 are reported as 0 to 10.
    m_impl->drawn = [notice = std::move(notice)](const QRect& r) {
        notice(RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    };
}

namespace tvgdi {
void AttachSurface(CDC& dc, QImage* image, std::function<void(const QRect&)> drawn) {
    CDC::Impl& d = dc.Data();
    // The painter has to leave the old image before the pointer changes. The image is held by
    // address only and must outlive its use here.
    d.End();
    d.image = image;
    d.drawn = std::move(drawn);
}
}  // namespace tvgdi

namespace tvgdi {
std::string RecordedCall(const char* name, std::initializer_list<long long> args) {
    std::ostringstream out;
    out << name << '(';
    bool first = true;
    for (long long a : args) {
        out << (first ? "" : ",") << a;
        first = false;
    }
    out << ')';
    return out.str();
}
}  // namespace tvgdi

CDC::CDC() : m_impl(std::make_unique<Impl>()) {}
CDC::~CDC() {
    DeleteDC();
}

// Gives a one-pixel surface to draw on until a real bitmap is selected. The context passed in is
// not looked at.
BOOL CDC::CreateCompatibleDC(CDC* /*dc*/) {
    DeleteDC();
    m_impl->placeholderBitmap.CreateBitmap(1, 1, 1, 32, nullptr);
    m_impl->image = &m_impl->placeholderBitmap.Data().image;
    return TRUE;
}

BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* /*initData*/) {
    DeleteDC();
    tvui::EnsureApplication();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(600);
    // An output name decides first and makes a PDF file; without one the named device is used, and
    // without that the default printer, provided a driver name is given and the printer is valid.
    const char* file = output != nullptr && *output != '\0' ? output : nullptr;
    if (file != nullptr) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromUtf8(file));
        // A file has no border a printer cannot reach: the page is all paper.
        printer->setFullPage(true);
    } else if (device != nullptr && *device != '\0') {
        printer->setPrinterName(QString::fromUtf8(device));
    } else if (driver == nullptr || !printer->isValid()) {
        return FALSE;
    }
    m_impl->dpiX = m_impl->dpiY = printer->resolution();
    m_impl->printer = std::move(printer);
    return TRUE;
}

// Gives the surface back in a fixed order: the open document is aborted while its printer exists,
// the painter ends before its image is let go, and the bitmap is told it is free. A second call
// finds nothing left to do. Pens, mapping and the other drawing state stay as they were.
BOOL CDC::DeleteDC() {
    if (m_impl->docStarted) {
        AbortDoc();
    }
    m_impl->End();
    if (m_impl->selectedBitmap != nullptr) {
        m_impl->selectedBitmap->Data().selectedIn = nullptr;
    }
    m_impl->image = nullptr;
    m_impl->selectedBitmap = nullptr;
    m_impl->printer.reset();
    m_impl->placeholderBitmap.DeleteObject();
    return TRUE;
}

// The handle is the address of the CDC itself, so it is valid only as long as that object lives.
HDC CDC::GetSafeHdc() const {
    return reinterpret_cast<HDC>(const_cast<CDC*>(this));
}
CDC* CDC::FromHandle(HDC dc) {
    return reinterpret_cast<CDC*>(dc);
}

namespace {
// Contexts made by the layer and handed out as bare handles, until attached.
std::set<CDC*>& HandedOut() {
    static std::set<CDC*> contexts;
    return contexts;
}
}  // namespace

namespace tvgdi {
// Ownership passes to the set until Attach takes the context out.
HDC HandOut(std::unique_ptr<CDC> dc) {
    CDC* raw = dc.release();
    HandedOut().insert(raw);
    return raw->GetSafeHdc();
}
}  // namespace tvgdi

BOOL CDC::Attach(HDC dc) {
    CDC* other = FromHandle(dc);
    // Only a handle from HandOut is accepted, and only once, as it leaves the set here. A context
    // owned elsewhere is refused and so not deleted below.
    if (other == this || HandedOut().erase(other) == 0) {
        return FALSE;
    }
    DeleteDC();
    // The whole inner state changes hands by pointer, so a bitmap's or the image table's reference
    // to it stays valid; this context's emptied state goes with the deleted object.
    std::swap(m_impl, other->m_impl);
    delete other;
    return TRUE;
}

// Keeps the pen by address, so it must live while selected. A null or uncreated pen changes
// nothing, yet the current one is returned. No stale mark is needed, as PreparePen reads the pen
// at each call.
CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_impl->state.pen;
    if (pen != nullptr && pen->IsCreated()) {
        const LOGPEN& p = pen->Description();
        TV_RECORD("SelectPen", p.lopnStyle, p.lopnWidth.x, p.lopnColor);
        m_impl->state.pen = pen;
    }
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_impl->state.brush;
    if (brush != nullptr && brush->IsCreated()) {
        const LOGBRUSH& b = brush->Description();
        TV_RECORD("SelectBrush", b.lbStyle, b.lbColor, static_cast<long long>(b.lbHatch));
        m_impl->state.brush = brush;
    }
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_impl->state.font;
    if (font != nullptr && font->IsCreated()) {
        const LOGFONT& f = font->Description();
        if (m_impl->calls) {
            m_impl->Record("SelectFont(" + std::to_string(f.lfHeight) + "," + std::to_string(f.lfWeight) +
                           "," + std::to_string(f.lfEscapement) + "," + f.lfFaceName + ")");
        }
        m_impl->state.font = font;
    }
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (bitmap == nullptr || !bitmap->IsCreated() || m_impl->printer != nullptr) {
        return nullptr;
    }
    // The first selection returns the placeholder, so the usual step of selecting the old object
    // again works and frees the caller's bitmap.
    CBitmap* old = m_impl->selectedBitmap != nullptr ? m_impl->selectedBitmap : &m_impl->placeholderBitmap;
    // Ends the painter while the image pointer still names the surface it is painting.
    m_impl->End();
    if (m_impl->selectedBitmap != nullptr) {
        m_impl->selectedBitmap->Data().selectedIn = nullptr;
    }
    bitmap->Data().Release();  // a bitmap is selected into one context at a time
    bitmap->Data().selectedIn = m_impl.get();
    m_impl->selectedBitmap = bitmap;
    m_impl->image = &bitmap->Data().image;
    return old;
}

int CDC::SelectObject(CRgn* region) {
    return SelectClipRgn(region);
}

namespace {

// The desktop's fonts, sized in pixels as on a screen of 96 dots per inch.
CFont* StockFont(int index) {
    struct Stock {
        int index;
        int height;
        int weight;
        BYTE pitchAndFamily;
        const char* face;
    };
    static constexpr Stock kStock[] = {
        {OEM_FIXED_FONT, 12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"},
        {ANSI_FIXED_FONT, 13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"},
        {ANSI_VAR_FONT, 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"},
        {SYSTEM_FONT, 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"},
        {DEVICE_DEFAULT_FONT, 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"},
        {SYSTEM_FIXED_FONT, 15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"},
        {DEFAULT_GUI_FONT, -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"},
    };
    // Each font is made when first asked for and then shared by all contexts. A positive height
    // counts the whole character cell, a negative one the characters without their internal
    // leading.
    static CFont fonts[std::size(kStock)];
    for (std::size_t i = 0; i < std::size(kStock); ++i) {
        const Stock& s = kStock[i];
        if (s.index == index) {
            if (!fonts[i].IsCreated()) {
                fonts[i].CreateFont(s.height, 0, 0, 0, s.weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, s.pitchAndFamily, s.face);
            }
            return &fonts[i];
        }
    }
    return nullptr;
}

}  // namespace

// Brush numbers index their array directly and pen numbers start at WHITE_PEN, so BLACK_PEN picks
// stockPens[1]. Any other number is looked up among the fonts, and an unknown one selects nothing
// and gives null.
CGdiObject* CDC::SelectStockObject(int index) {
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH) {
        return SelectObject(&m_impl->stockBrushes[index]);
    }
    if (index >= WHITE_PEN && index <= NULL_PEN) {
        return SelectObject(&m_impl->stockPens[index - WHITE_PEN]);
    }
    if (CFont* font = StockFont(index)) {
        return SelectObject(font);
    }
    return nullptr;
}

CPen* CDC::GetCurrentPen() const {
    return m_impl->state.pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_impl->state.brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_impl->state.font;
}
CBitmap* CDC::GetCurrentBitmap() const {
    return m_impl->selectedBitmap;
}

namespace {
// A value set again as it was leaves the painter as it is set up.
template <typename T>
T Exchange(T& field, T value, bool& ready) {
    T old = field;
    if (old != value) {
        field = value;
        ready = false;
    }
    return old;
}
}  // namespace

COLORREF CDC::SetTextColor(COLORREF color) {
    TV_RECORD("SetTextColor", color);
    return Exchange(m_impl->state.textColor, color & 0xFFFFFF, m_impl->painterLook);
}
COLORREF CDC::GetTextColor() const {
    return m_impl->state.textColor;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    TV_RECORD("SetBkColor", color);
    // Dropping the top byte lets two values of the same red, green and blue compare as equal, so
    // the painter is not marked stale for nothing.
    return Exchange(m_impl->state.bkColor, color & 0xFFFFFF, m_impl->painterLook);
}
COLORREF CDC::GetBkColor() const {
    return m_impl->state.bkColor;
}
int CDC::SetBkMode(int mode) {
    // Zero is no background mode, so the caller can tell a refused value from the old mode.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    TV_RECORD("SetBkMode", mode);
    return Exchange(m_impl->state.bkMode, mode, m_impl->painterLook);
}
int CDC::GetBkMode() const {
    return m_impl->state.bkMode;
}
int CDC::SetROP2(int drawMode) {
    if (drawMode < R2_BLACK || drawMode > R2_WHITE) {
        return 0;
    }
    TV_RECORD("SetROP2", drawMode);
    return Exchange(m_impl->state.rop2, drawMode, m_impl->painterLook);
}
int CDC::GetROP2() const {
    return m_impl->state.rop2;
}
void CDC::SetLineMix(COLORREF background, int bkMode, int drawMode) {
    const Impl::State& s = m_impl->state;
    // Skips all three setters when nothing would change. While calls are recorded they are made
    // regardless, so the list shows each one.
    if (!m_impl->calls && s.bkColor == (background & 0xFFFFFF) && s.bkMode == bkMode && s.rop2 == drawMode)
        return;
    SetBkColor(background);
    SetBkMode(bkMode);
    SetROP2(drawMode);
}
UINT CDC::SetTextAlign(UINT flags) {
    TV_RECORD("SetTextAlign", flags);
    return Exchange(m_impl->state.textAlign, flags, m_impl->painterLook);
}
UINT CDC::GetTextAlign() const {
    return m_impl->state.textAlign;
}
int CDC::SetPolyFillMode(int mode) {
    if (mode != ALTERNATE && mode != WINDING) {
        return 0;
    }
    return Exchange(m_impl->state.fillMode, mode, m_impl->painterLook);
}
int CDC::GetPolyFillMode() const {
    return m_impl->state.fillMode;
}

// Returns the level, counted from 1, that RestoreDC takes. The selected bitmap is not part of the
// saved state.
int CDC::SaveDC() {
    m_impl->saved.push_back(m_impl->state);
    return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    const int count = static_cast<int>(m_impl->saved.size());
    // With three levels saved, -1 gives index 2 and 1 gives index 0; -4 gives -1 and is refused.
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;  // -1 is the latest
    if (index < 0 || index >= count) {
        return FALSE;
    }
    m_impl->state = m_impl->saved[index];
    // The restored level and all saved after it are dropped, so each can be restored only once.
    m_impl->saved.resize(index);
    m_impl->painterReady = false;
    return TRUE;
}

int CDC::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        return 0;
    }
    TV_RECORD("SetMapMode", mode);
    return Exchange(m_impl->state.mapMode, mode, m_impl->painterReady);
}
int CDC::GetMapMode() const {
    return m_impl->state.mapMode;
}

int CDC::SetGraphicsMode(int mode) {
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) {
        return 0;
    }
    TV_RECORD("SetGraphicsMode", mode);
    if (mode == GM_COMPATIBLE) {
        // A world transform can be set only in advanced mode, so when there is one to drop the
        // mode changes too, and Exchange marks the painter stale.
        m_impl->state.world.reset();
    }
    return Exchange(m_impl->state.graphicsMode, mode, m_impl->painterReady);
}
int CDC::GetGraphicsMode() const {
    return m_impl->state.graphicsMode;
}

BOOL CDC::SetWorldTransform(const XFORM* t) {
    if (t == nullptr || m_impl->state.graphicsMode != GM_ADVANCED) {
        return FALSE;
    }
    const QTransform world(t->eM11, t->eM12, t->eM21, t->eM22, t->eDx, t->eDy);
    // Device points are turned back into logical ones with the inverse, so a transform without one
    // is refused and the old one kept.
    if (!world.isInvertible()) {
        return FALSE;
    }
    // The factors are recorded in thousandths, as the list holds whole numbers: 0.5 appears as
    // 500.
    TV_RECORD("SetWorldTransform", std::lround(t->eM11 * 1000), std::lround(t->eM12 * 1000),
              std::lround(t->eM21 * 1000), std::lround(t->eM22 * 1000), std::lround(t->eDx),
              std::lround(t->eDy));
    m_impl->state.world = world;
    m_impl->painterReady = false;
    return TRUE;
}

BOOL CDC::ModifyWorldTransform(const XFORM* t, DWORD mode) {
    if (m_impl->state.graphicsMode != GM_ADVANCED)
        return FALSE;
    QTransform& world = m_impl->state.world;
    if (mode == MWT_IDENTITY) {
        world.reset();
    } else {
        if (t == nullptr || (mode != MWT_LEFTMULTIPLY && mode != MWT_RIGHTMULTIPLY))
            return FALSE;
        const QTransform given(t->eM11, t->eM12, t->eM21, t->eM22, t->eDx, t->eDy);
        // Left: the given transform acts first.
        const QTransform product = mode == MWT_LEFTMULTIPLY ? given * world : world * given;
        // The product is tested before it is stored, so a refusal leaves the world transform as it
        // was.
        if (!product.isInvertible())
            return FALSE;
        world = product;
    }
    m_impl->painterReady = false;
    return TRUE;
}

int CDC::SetStretchBltMode(int mode) {
    return Exchange(m_impl->state.stretchMode, mode, m_impl->painterLook);
}

int CDC::GetStretchBltMode() const {
    return m_impl->state.stretchMode;
}

int CDC::GetClipRgn(CRgn* region) const {
    // Without a clip the result is 0 and the caller's region is left alone.
    if (region == nullptr || !m_impl->state.clip)
        return 0;
    region->Data().region = *m_impl->state.clip;
    return 1;
}

BOOL CDC::InvertRgn(CRgn* region) {
    if (region == nullptr || m_impl->image == nullptr)
        return FALSE;
    // The pixels are changed in the image's own memory, so the painter is ended first; the next
    // drawing opens it again.
    m_impl->End();
    // The region is taken in device pixels. Cutting it to the image keeps the row and column
    // numbers below inside the picture.
    QRegion area = region->Data().region.intersected(QRegion(m_impl->image->rect()));
    if (m_impl->state.clip)
        area = area.intersected(*m_impl->state.clip);
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // Flipping the low 24 bits inverts the colour and leaves the top byte: 0xFF102030
            // becomes 0xFFEFDFCF, and a second call restores it.
            auto* line = reinterpret_cast<QRgb*>(m_impl->image->scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                line[x] ^= 0x00FFFFFFu;
        }
    }
    m_impl->Touched(area.boundingRect());
    return TRUE;
}

BOOL CDC::GetWorldTransform(XFORM* t) const {
    if (t == nullptr) {
        return FALSE;
    }
    const QTransform& w = m_impl->state.world;
    *t = XFORM{static_cast<float>(w.m11()), static_cast<float>(w.m12()), static_cast<float>(w.m21()),
               static_cast<float>(w.m22()), static_cast<float>(w.dx()),  static_cast<float>(w.dy())};
    return TRUE;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    TV_RECORD("SetWindowOrg", x, y);
    const QPoint old = Exchange(m_impl->state.windowOrg, QPoint(x, y), m_impl->painterReady);
    return {old.x(), old.y()};
}
CPoint CDC::GetWindowOrg() const {
    return {m_impl->state.windowOrg.x(), m_impl->state.windowOrg.y()};
}
CPoint CDC::SetViewportOrg(int x, int y) {
    TV_RECORD("SetViewportOrg", x, y);
    const QPoint old = Exchange(m_impl->state.viewportOrg, QPoint(x, y), m_impl->painterReady);
    return {old.x(), old.y()};
}
CPoint CDC::GetViewportOrg() const {
    return {m_impl->state.viewportOrg.x(), m_impl->state.viewportOrg.y()};
}

// Extents only count in the two free mapping modes, and never as zero.
CSize CDC::SetWindowExt(int cx, int cy) {
    const QSize old = m_impl->state.windowExt;
    // SetMapMode therefore has to come before the extents; in another mode the call changes
    // nothing and still returns the present ones.
    if (cx != 0 && cy != 0 &&
        (m_impl->state.mapMode == MM_ISOTROPIC || m_impl->state.mapMode == MM_ANISOTROPIC)) {
        TV_RECORD("SetWindowExt", cx, cy);
        m_impl->state.windowExt = QSize(cx, cy);
        m_impl->painterReady = false;
    }
    return {old.width(), old.height()};
}
CSize CDC::GetWindowExt() const {
    return {m_impl->state.windowExt.width(), m_impl->state.windowExt.height()};
}
CSize CDC::SetViewportExt(int cx, int cy) {
    const QSize old = m_impl->state.viewportExt;
    if (cx != 0 && cy != 0 &&
        (m_impl->state.mapMode == MM_ISOTROPIC || m_impl->state.mapMode == MM_ANISOTROPIC)) {
        TV_RECORD("SetViewportExt", cx, cy);
        m_impl->state.viewportExt = QSize(cx, cy);
        m_impl->painterReady = false;
    }
    return {old.width(), old.height()};
}
CSize CDC::GetViewportExt() const {
    return {m_impl->state.viewportExt.width(), m_impl->state.viewportExt.height()};
}

namespace {
// Results go to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes
// -3. Mapping there and back may therefore miss the starting point by a little.
void MapPoints(const QTransform& t, POINT* points, int count) {
    for (int i = 0; i < count; ++i) {
        const QPointF mapped = t.map(QPointF(points[i].x, points[i].y));
        points[i] =
            POINT{static_cast<LONG>(std::lround(mapped.x())), static_cast<LONG>(std::lround(mapped.y()))};
    }
}
}  // namespace

void CDC::LPtoDP(POINT* points, int count) const {
    MapPoints(m_impl->LogicalToDevice(), points, count);
}
void CDC::DPtoLP(POINT* points, int count) const {
    MapPoints(m_impl->LogicalToDevice().inverted(), points, count);
}
// Reads the rectangle as two points, left-top and right-bottom. A mapping that flips an axis
// leaves those edges swapped, and the result is not put in order.
void CDC::LPtoDP(RECT* rect) const {
    LPtoDP(reinterpret_cast<POINT*>(rect), 2);
}
void CDC::DPtoLP(RECT* rect) const {
    DPtoLP(reinterpret_cast<POINT*>(rect), 2);
}

int CDC::SelectClipRgn(CRgn* region) {
    m_impl->painterReady = false;
    if (region == nullptr) {
        TV_RECORD("SelectClipRgn", 0);
        // No clip at all differs from an empty region, which hides everything drawn.
        m_impl->state.clip.reset();
        return SIMPLEREGION;
    }
    // A clip region is given in device units.
    m_impl->state.clip = region->Data().region;
    QRect box = m_impl->state.clip->boundingRect();
    TV_RECORD("SelectClipRgn", box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    return m_impl->state.clip->isEmpty() ? NULLREGION : COMPLEXREGION;
}

namespace {
QRegion DeviceRegionOf(const CDC::Impl& d, int x1, int y1, int x2, int y2) {
    // The corners are put in order first, so the caller may give them either way round.
    const QRectF device = d.ToDevice(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    return QRegion(device.toRect());
}
QRegion WholeSurface(const CDC::Impl& d) {
    if (d.image != nullptr) {
        return QRegion(d.image->rect());
    }
    if (d.vector != nullptr) {
        return QRegion(QRect(QPoint(0, 0), d.vectorSize));
    }
    if (d.printer != nullptr) {
        return QRegion(d.printer->pageLayout().fullRectPixels(d.printer->resolution()));
    }
    // With no surface attached, a square of 1048576 pixels stands in, so the clip functions still
    // have an area to work on.
    return QRegion(0, 0, 1 << 20, 1 << 20);
}
}  // namespace

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    TV_RECORD("IntersectClipRect", x1, y1, x2, y2);
    // Without a clip the whole surface is the starting area; the result is stored as a clip from
    // then on.
    const QRegion current = m_impl->state.clip.value_or(WholeSurface(*m_impl));
    m_impl->state.clip = current.intersected(DeviceRegionOf(*m_impl, x1, y1, x2, y2));
    m_impl->painterReady = false;
    return m_impl->state.clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    TV_RECORD("ExcludeClipRect", x1, y1, x2, y2);
    // There must be an area to cut the rectangle out of, so a context without a clip starts from
    // its whole surface.
    const QRegion current = m_impl->state.clip.value_or(WholeSurface(*m_impl));
    m_impl->state.clip = current.subtracted(DeviceRegionOf(*m_impl, x1, y1, x2, y2));
    m_impl->painterReady = false;
    return m_impl->state.clip->isEmpty() ? NULLREGION : COMPLEXREGION;
}

int CDC::GetClipBox(RECT* rect) const {
    if (rect == nullptr) {
        return ERROR;
    }
    const QRegion region = m_impl->state.clip.value_or(WholeSurface(*m_impl));
    // The clip is kept in device pixels and handed back in logical units, rounded outwards so that
    // the box does not lose a partly covered unit.
    const QRectF box = m_impl->LogicalToDevice().inverted().mapRect(QRectF(region.boundingRect()));
    const QRect r = box.toAlignedRect();
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return region.isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::GetDeviceCaps(int index) const {
    const Impl& d = *m_impl;
    // Asked before every line drawn (printers take other pens): answered
    // without measuring the surface.
    if (index == TECHNOLOGY)
        return d.printer != nullptr ? DT_RASPRINTER : DT_RASDISPLAY;
    // These sizes are the answer for a context with no surface.
    QSize pixels(1024, 768);
    QSize physical = pixels;
    QPoint offset(0, 0);
    if (d.image != nullptr) {
        pixels = physical = d.image->size();
    } else if (d.vector != nullptr) {
        pixels = physical = d.vectorSize;
    } else if (d.printer != nullptr) {
        const QPageLayout layout = d.printer->pageLayout();
        // On a printer the resolution values give the printable area, the physical ones the whole
        // sheet, and the offset the distance between their top left corners.
        pixels = layout.paintRectPixels(d.printer->resolution()).size();
        const QRect full = layout.fullRectPixels(d.printer->resolution());
        physical = full.size();
        offset = layout.paintRectPixels(d.printer->resolution()).topLeft() - full.topLeft();
    }
    switch (index) {
        case HORZRES:
            return pixels.width();
        case VERTRES:
            return pixels.height();
        case HORZSIZE:
            // Pixels to millimetres by the dots per inch: 4800 pixels at 600 are 203.2, given as
            // 203.
            return static_cast<int>(std::lround(pixels.width() * 25.4 / d.dpiX));
        case VERTSIZE:
            return static_cast<int>(std::lround(pixels.height() * 25.4 / d.dpiY));
        case LOGPIXELSX:
            return d.dpiX;
        case LOGPIXELSY:
            return d.dpiY;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMCOLORS:
            return -1;
        case RASTERCAPS:
            return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB;
        case PHYSICALWIDTH:
            return physical.width();
        case PHYSICALHEIGHT:
            return physical.height();
        case PHYSICALOFFSETX:
            return offset.x();
        case PHYSICALOFFSETY:
            return offset.y();
        default:
            return 0;
    }
}

// Answers the two page questions from GetDeviceCaps. The output must have room for a POINT; any
// other request gives 0 and writes nothing.
int CDC::Escape(int escape, int /*inputSize*/, LPCSTR /*input*/, void* output) {
    if (output == nullptr) {
        return 0;
    }
    if (escape == GETPHYSPAGESIZE) {
        *static_cast<POINT*>(output) = POINT{GetDeviceCaps(PHYSICALWIDTH), GetDeviceCaps(PHYSICALHEIGHT)};
    } else if (escape == GETPRINTINGOFFSET) {
        *static_cast<POINT*>(output) = POINT{GetDeviceCaps(PHYSICALOFFSETX), GetDeviceCaps(PHYSICALOFFSETY)};
    } else {
        return 0;
    }
    return 1;
}

BOOL CDC::IsPrinting() const {
    return m_impl->printer != nullptr && m_impl->docStarted ? TRUE : FALSE;
}

namespace {
// The PDF engine does not say when the disk refuses its bytes, and the
// document it ends with the trailer then looks written; a file cut short lacks
// that trailer, which is written last.
bool WholeOutputFile(const QPrinter& printer) {
    // Only a PDF file can be read back; for a real printer there is nothing to check.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return true;
    }
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    constexpr qint64 kTail = 32;
    // A file shorter than the tail is read from its start.
    file.seek(std::max<qint64>(file.size() - kTail, 0));
    return file.read(kTail).contains("%%EOF");
}
}  // namespace

int CDC::StartDoc(const DOCINFO* docInfo) {
    return StartDoc(docInfo != nullptr ? docInfo->lpszDocName : nullptr);
}

// Only names the document and marks it open; the painter begins with the first StartPage, so a
// file that cannot be opened shows up there. Gives -1 without a printer or while a document is
// open.
int CDC::StartDoc(LPCSTR docName) {
    Impl& d = *m_impl;
    if (d.printer == nullptr || d.docStarted) {
        return -1;
    }
    d.printer->setDocName(QString::fromUtf8(docName != nullptr ? docName : ""));
    if (m_impl->calls) {
        m_impl->Record(std::string("StartDoc(") + (docName != nullptr ? docName : "") + ")");
    }
    d.docStarted = true;
    return 1;
}

int CDC::StartPage() {
    Impl& d = *m_impl;
    if (!d.docStarted || d.pageStarted) {
        return -1;
    }
    // The painter opens the document with its first page; later pages are new pages.
    if (!d.painter.isActive()) {
        if (!d.painter.begin(d.printer.get())) {
            return -1;
        }
    } else if (!d.printer->newPage()) {
        // The PDF engine refuses a new page when its file did not take the last one.
        return d.printer->outputFormat() == QPrinter::PdfFormat ? SP_OUTOFDISK : SP_ERROR;
    }
    // Makes the first drawing on the page set clip, mapping and colours again.
    d.painterReady = false;
    d.pageStarted = true;
    TV_RECORD("StartPage");
    return 1;
}

int CDC::EndPage() {
    tVectorStateGuard clearOnReturn;
    if (!m_impl->pageStarted) {
        return -1;
    }
    // The waiting lines belong to this page, so they are drawn before a later StartPage moves on.
    // The sheet itself ends only with that new page or with the document.
    m_impl->FlushLines();
    m_impl->pageStarted = false;
    TV_RECORD("EndPage");
    return 1;
}

int CDC::EndDoc() {
    tVectorStateGuard clearOnReturn;
    Impl& d = *m_impl;
    if (!d.docStarted) {
        return -1;
    }
    d.FlushLines();
    d.pageStarted = false;
    // The marks are cleared before the painter ends, so a new document can be started even when
    // this one fails.
    d.docStarted = false;
    TV_RECORD("EndDoc");
    if (d.painter.isActive()) {
        if (!d.painter.end()) {
            return SP_ERROR;
        }
        // The file is looked at only after the painter has ended, since that writes its last
        // bytes. A document without any page has no painter and returns 1 below.
        return WholeOutputFile(*d.printer) ? 1 : SP_OUTOFDISK;
    }
    return 1;
}

int CDC::AbortDoc() {
    Impl& d = *m_impl;
    if (!d.docStarted) {
        return -1;
    }
    // The waiting lines are thrown away, so the End that follows in DeleteDC has nothing to draw.
    d.queuedLines.clear();
    // The printer is told to abort before the painter ends, as ending it first would complete the
    // job.
    d.printer->abort();
    if (d.painter.isActive()) {
        d.painter.end();
    }
    d.pageStarted = false;
    d.docStarted = false;
    return 1;
}
