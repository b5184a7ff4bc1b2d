#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"
#include "laid_out_texts.h"
#include "qt_app.h"

namespace {

// What a realised font depends on: its description but for its turning, the
// mapping's scales and whether it is for a printer.
struct FontKey {
    LOGFONT description;
    double scaleX, scaleY;
    bool printer;
};

FontKey KeyOf(const LOGFONT& f, const CDC::Impl::Mapping& m, bool printer) {
    FontKey key{f, m.sx, m.sy, printer};
    key.description.lfEscapement = key.description.lfOrientation = 0;
    return key;
}

bool operator==(const FontKey& a, const FontKey& b) {
    return std::memcmp(&a.description, &b.description, sizeof(LOGFONT)) == 0 && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.printer == b.printer;
}

QFont Realise(const LOGFONT& f, const CDC::Impl::Mapping& m, bool printer) {
    tvui::EnsureApplication();
    QFont font(InstalledFaceFor(f.lfFaceName));
    // Heights are logical units: negative asks for the character height,
    // positive for the cell height (character plus internal leading).
    const double scale = std::abs(m.sy);
    double pixels = std::abs(f.lfHeight) * scale;
    if (f.lfHeight == 0) {
        pixels = 16;
    } else if (f.lfHeight > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
        const QFontMetricsF metrics(font);
        pixels = pixels * pixels / std::max(1.0, metrics.height());
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    if (f.lfWidth > 0) {
        const QFontMetricsF metrics(font);
        const double stretch =
            100.0 * f.lfWidth * std::abs(m.sx) / std::max(1.0, metrics.averageCharWidth());
        font.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
    }
    font.setWeight(f.lfWeight == 0 ? QFont::Normal
                                   : static_cast<QFont::Weight>(std::clamp<int>(f.lfWeight, 100, 900)));
    font.setItalic(f.lfItalic != 0);
    font.setUnderline(f.lfUnderline != 0);
    font.setStrikeOut(f.lfStrikeOut != 0);
    font.setKerning(false);
    // Bitmaps get GDI's hard-edged glyphs; printers keep vector outlines.
    if (!printer) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

// The fonts realised lately by any context. The renderer measures a label on
// one context and draws it on another: sharing one font, the two find the
// label's layout at once, as equal fonts compare by their identity first.
struct RealisedFonts {
    static constexpr std::size_t kKept = 8;
    std::array<std::pair<FontKey, CDC::Impl::FontCache>, kKept> kept{};
    std::size_t next = 0;

    const CDC::Impl::FontCache& Find(const LOGFONT& f, const CDC::Impl::Mapping& m, bool printer) {
        const FontKey key = KeyOf(f, m, printer);
        for (const auto& [k, realised] : kept)
            if (realised.valid && k == key)
                return realised;
        const QFont font = Realise(f, m, printer);
        const QFontMetricsF metrics(font);
        auto& [k, realised] = kept[next];
        next = (next + 1) % kKept;
        k = key;
        realised = CDC::Impl::FontCache{f,
                                        m.sx,
                                        m.sy,
                                        true,
                                        font,
                                        metrics.ascent(),
                                        metrics.descent(),
                                        metrics.height(),
                                        metrics.leading(),
                                        metrics.averageCharWidth(),
                                        metrics.maxWidth()};
        return realised;
    }
};

}  // namespace

const CDC::Impl::FontCache& CDC::Impl::RealisedFont() const {
    const LOGFONT& f = state.font != nullptr ? state.font->Description() : systemFont.Description();
    const Mapping m = LogicalMapping();
    if (fontCache.valid && fontCache.scaleX == m.sx && fontCache.scaleY == m.sy &&
        std::memcmp(&fontCache.description, &f, sizeof(LOGFONT)) == 0) {
        return fontCache;
    }
    thread_local RealisedFonts shared;
    fontCache = shared.Find(f, m, printer != nullptr);
    fontCache.description = f;
    return fontCache;
}

namespace {

// Text runs split at tabs, each placed at its x offset from the start; the
// run's text is a view of the text given.
struct TextRun {
    double x;
    std::string_view text;
    double width;
};

// The runs of the text measured or drawn last: every label's would otherwise
// take memory of its own.
const std::vector<TextRun>& RunsOf(std::string_view text, const QFont& font, int tabCount, const int* tabStops,
                                   double scale) {
    thread_local std::vector<TextRun> runs;
    runs.clear();
    std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        runs.push_back({0, text, tvgdi::TextWidth(font, text)});
        return runs;
    }
    const QFontMetricsF metrics(font);
    double defaultTab = 0;  // measured only when a tab meets it
    double x = 0;
    int nextStop = 0;
    // A tab's byte never stands inside a character of several bytes.
    for (std::size_t start = 0;; start = tab + 1, tab = text.find('\t', start)) {
        if (start > 0) {
            // Stops at the given positions; one stop repeats; none: every 8 characters.
            if (tabStops == nullptr || tabCount <= 0) {
                // A font without a width (an empty or broken face) still
                // steps tabs forward.
                if (defaultTab == 0)
                    defaultTab = std::max(1.0, 8 * metrics.averageCharWidth());
                x = (std::floor(x / defaultTab) + 1) * defaultTab;
            } else if (tabCount == 1) {
                const double step = std::max(1.0, tabStops[0] * scale);
                x = (std::floor(x / step) + 1) * step;
            } else {
                while (nextStop < tabCount && tabStops[nextStop] * scale <= x) {
                    ++nextStop;
                }
                x = nextStop < tabCount ? tabStops[nextStop++] * scale : x + metrics.horizontalAdvance(' ');
            }
        }
        const std::string_view piece = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
        runs.push_back({x, piece, tvgdi::TextWidth(font, piece)});
        x += runs.back().width;
        if (tab == std::string_view::npos)
            break;
    }
    return runs;
}

double WidthOf(const std::vector<TextRun>& runs) {
    return runs.empty() ? 0 : runs.back().x + runs.back().width;
}

// The painter's pen for texts in a colour, made once while the colour
// holds: setting a pen the painter holds already leaves it as it is, where a
// pen made for every label would take memory of its own.
const QPen& TextPen(COLORREF colour) {
    thread_local std::optional<COLORREF> madeFor;
    thread_local QPen pen;
    if (madeFor != colour) {
        pen = QPen(QtColorOf(colour));
        madeFor = colour;
    }
    return pen;
}

// Draws runs with the context's alignment at the logical point; returns the
// extent in device pixels.
QSizeF DrawRuns(CDC::Impl& d, double x, double y, std::string_view text, int tabCount, const int* tabStops) {
    tVectorStateGuard clearOnReturn;
    const CDC::Impl::FontCache& realised = d.RealisedFont();
    const QFont& font = realised.font;
    const CDC::Impl::Mapping mapping = d.LogicalMapping();
    const std::vector<TextRun>& runs = RunsOf(text, font, tabCount, tabStops, std::abs(mapping.sx));
    const double width = WidthOf(runs);
    const QSizeF extent(width, realised.height);
    const UINT align = d.state.textAlign;
    const bool updateCp = (align & TA_UPDATECP) != 0;
    if (updateCp) {
        x = d.state.position.x();
        y = d.state.position.y();
    }
    QPainter* p = d.PreparePainter();
    if (p == nullptr) {
        return extent;
    }
    // The text is laid out in device pixels at its mapped anchor, then the
    // world transform turns it with everything else.
    const QPointF anchor = mapping.Map(QPointF(x, y));
    double left = 0;
    if ((align & TA_CENTER) == TA_CENTER) {
        left = -width / 2;
    } else if (align & TA_RIGHT) {
        left = -width;
    }
    double baseline = realised.ascent;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        baseline = 0;
    } else if (align & TA_BOTTOM) {
        baseline = -realised.descent;
    }
    const LOGFONT& f = d.state.font->Description();
    // Most labels stand upright on a painter that maps nothing: they are
    // drawn at their place, without turning the painter there and back.
    const bool upright = f.lfEscapement == 0 && !d.HasWorldTransform() && p->transform().isIdentity();
    const QPointF origin = upright ? anchor : QPointF();
    // A turned label sets the painter's transform and then gives back the
    // one it found: saving the whole painter would copy its state each time.
    QTransform before;
    if (!upright) {
        before = p->transform();
        p->setTransform(d.DeviceWorld());
        p->translate(anchor);
        p->rotate(-f.lfEscapement / 10.0);
    }
    const QRectF cell(origin.x() + left, origin.y() + baseline - realised.ascent, width, realised.height);
    if (d.state.bkMode == OPAQUE) {
        p->fillRect(cell, QtColorOf(d.state.bkColor));
    }
    p->setPen(TextPen(d.state.textColor));
    for (const TextRun& run : runs) {
        tvgdi::DrawText(*p, origin + QPointF(left + run.x, baseline), font, run.text);
    }
    const QRectF touched = upright ? cell : p->transform().mapRect(cell);
    // The painter is back as the context set it up (the pen and font aside,
    // which every drawing sets).
    if (!upright) {
        p->setTransform(before);
    }
    d.Touched(touched);
    if (updateCp) {
        // The current position moves along the text, in logical units.
        const double advance = (align & TA_RIGHT) && (align & TA_CENTER) != TA_CENTER ? -width : width;
        d.state.position.rx() += advance / std::max(1e-9, std::abs(mapping.sx));
    }
    return extent;
}

CSize LogicalSize(const CDC::Impl& d, QSizeF device) {
    const CDC::Impl::Mapping m = d.LogicalMapping();
    return {static_cast<int>(std::lround(device.width() / std::abs(m.sx))),
            static_cast<int>(std::lround(device.height() / std::abs(m.sy)))};
}

void RecordText(CDC::Impl& d, const char* call, int x, int y, std::string_view text) {
    if (d.calls) {
        d.Record(std::string(call) + "(" + std::to_string(x) + "," + std::to_string(y) + ",\"" + std::string(text) +
                 "\")");
    }
}

void PutText(CDC::Impl& d, int x, int y, std::string_view text) {
    RecordText(d, "TextOut", x, y, text);
    DrawRuns(d, x, y, text, 0, nullptr);
}

CSize ExtentOf(const CDC::Impl& d, std::string_view text, int tabCount, const int* tabStops) {
    const CDC::Impl::FontCache& realised = d.RealisedFont();
    const auto& runs = RunsOf(text, realised.font, tabCount, tabStops, std::abs(d.LogicalMapping().sx));
    return LogicalSize(d, QSizeF(WidthOf(runs), realised.height));
}

}  // namespace

BOOL CDC::TextOut(int x, int y, LPCSTR text, int count) {
    if (text == nullptr || count < 0) {
        return FALSE;
    }
    PutText(*m_impl, x, y, std::string_view(text, static_cast<std::size_t>(count)));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    PutText(*m_impl, x, y, text);
    return TRUE;
}

CSize CDC::TabbedTextOut(int x, int y, const std::string& text, int tabCount, const int* tabStops,
                         int /*tabOrigin*/) {
    RecordText(*m_impl, "TabbedTextOut", x, y, text);
    return LogicalSize(*m_impl, DrawRuns(*m_impl, x, y, text, tabCount, tabStops));
}

CSize CDC::GetTextExtent(LPCSTR text, int count) const {
    if (text == nullptr || count <= 0) {
        return ExtentOf(*m_impl, {}, 0, nullptr);
    }
    return ExtentOf(*m_impl, std::string_view(text, static_cast<std::size_t>(count)), 0, nullptr);
}

CSize CDC::GetTextExtent(const std::string& text) const {
    return ExtentOf(*m_impl, text, 0, nullptr);
}

CSize CDC::GetTabbedTextExtent(const std::string& text, int tabCount, const int* tabStops) const {
    return ExtentOf(*m_impl, text, tabCount, tabStops);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (tm == nullptr) {
        return FALSE;
    }
    const CDC::Impl::FontCache& realised = m_impl->RealisedFont();
    const QFont& font = realised.font;
    const CDC::Impl::Mapping m = m_impl->LogicalMapping();
    const double sy = std::abs(m.sy);
    const double sx = std::abs(m.sx);
    auto ly = [sy](double v) { return static_cast<LONG>(std::lround(v / sy)); };
    auto lx = [sx](double v) { return static_cast<LONG>(std::lround(v / sx)); };
    *tm = TEXTMETRIC{};
    tm->tmAscent = ly(realised.ascent);
    tm->tmDescent = ly(realised.descent);
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - ly(font.pixelSize()));
    tm->tmExternalLeading = std::max<LONG>(0, ly(realised.leading));
    tm->tmAveCharWidth = lx(realised.averageCharWidth);
    tm->tmMaxCharWidth = lx(realised.maxWidth);
    tm->tmWeight = font.weight();
    tm->tmItalic = font.italic() ? 1 : 0;
    tm->tmUnderlined = font.underline() ? 1 : 0;
    tm->tmStruckOut = font.strikeOut() ? 1 : 0;
    tm->tmPitchAndFamily = font.fixedPitch() ? 0 : VARIABLE_PITCH;  // set when NOT fixed, as GDI has it
    return TRUE;
}

int CDC::DrawText(const std::string& text, RECT* rect, UINT format) {
    tVectorStateGuard clearOnReturn;
    if (rect == nullptr) {
        return 0;
    }
    const QFontMetricsF metrics(m_impl->QtFont());
    const QString qtext = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const QRect box(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (format & DT_WORDBREAK) {
        flags |= Qt::TextWordWrap;
    }
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
    }
    if (!(format & DT_NOPREFIX)) {
        flags |= Qt::TextShowMnemonic;
    }
    const QRectF bounds = metrics.boundingRect(QRectF(box), flags, qtext);
    if (format & DT_CALCRECT) {
        rect->right = rect->left + static_cast<LONG>(std::ceil(bounds.width()));
        rect->bottom = rect->top + static_cast<LONG>(std::ceil(bounds.height()));
        return static_cast<int>(std::ceil(bounds.height()));
    }
    if (m_impl->calls) {
        m_impl->Record("DrawText(\"" + text + "\"," + std::to_string(rect->left) + "," +
                       std::to_string(rect->top) + "," + std::to_string(rect->right) + "," +
                       std::to_string(rect->bottom) + ")");
    }
    if (QPainter* p = m_impl->PreparePen()) {
        p->save();
        p->setFont(m_impl->QtFont());
        p->setPen(QtColorOf(m_impl->state.textColor));
        if (!(format & DT_NOCLIP)) {
            p->setClipRect(box, Qt::IntersectClip);
        }
        p->drawText(QRectF(box), flags, qtext);
        p->restore();
        m_impl->painterReady = false;
        if (m_impl->drawn) {
            m_impl->Touched(QRectF(box));
        }
    }
    return static_cast<int>(std::ceil(bounds.height()));
}
