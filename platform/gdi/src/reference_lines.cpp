#include "platform/gdi/reference_lines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "arc_box.h"
#include "gdi_private.h"

struct tReferenceLines::tImage {
    QImage image;
};

tReferenceLines::tReferenceLines(int width, int height)
    : m_image(std::make_unique<tImage>(tImage{QImage(width, height, QImage::Format_RGB32)})) {
    m_image->image.fill(Qt::white);
}

tReferenceLines::~tReferenceLines() = default;

namespace {

QColor ColourOf(long colour) {  // red in the low byte
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The font as the device context makes it for a character height, with no
// layout work of its own; made again only when the text's font changes.
struct FontChoice {
    const tReferenceText* last = nullptr;
    QFont font;
    double ascent = 0;

    bool Same(const tReferenceText& t) const {
        return last != nullptr && last->height == t.height && last->weight == t.weight &&
               last->face == t.face;
    }
    void Choose(const tReferenceText& t) {
        font = QFont(InstalledFaceFor(t.face.c_str()));
        font.setPixelSize(std::max(1, std::abs(t.height)));
        font.setWeight(static_cast<QFont::Weight>(std::clamp(t.weight == 0 ? 400 : t.weight, 100, 900)));
        font.setKerning(false);
        font.setStyleStrategy(QFont::NoAntialias);
        ascent = QFontMetricsF(font).ascent();
        last = &t;
    }
};

}  // namespace

void tReferenceLines::Draw(const std::vector<tReferenceSegment>& lines) {
    Draw(lines, {});
}

void tReferenceLines::Draw(const std::vector<tReferenceSegment>& lines,
                           const std::vector<tReferenceText>& texts) {
    Draw(lines, {}, texts);
}

void tReferenceLines::Draw(const std::vector<tReferenceSegment>& lines, const std::vector<tReferenceArc>& arcs,
                           const std::vector<tReferenceText>& texts) {
    QPainter painter(&m_image->image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const tReferenceSegment& s : lines) {
        if (s.pen >= 0)
            painter.setPen(QPen(ColourOf(s.pen), 0));
        painter.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    for (const tReferenceArc& a : arcs) {
        painter.setPen(QPen(ColourOf(a.pen), 0));
        const QRectF box = OutlineBox(a.x1, a.y1, a.x2, a.y2);
        const ArcAngles angles = AnglesOf(box, a.x3, a.y3, a.x4, a.y4);
        painter.drawArc(box, angles.start, angles.span);
    }
    FontChoice choice;
    for (const tReferenceText& t : texts) {
        if (!choice.Same(t)) {
            choice.Choose(t);
            painter.setFont(choice.font);
        }
        painter.setPen(ColourOf(t.colour));
        const QString text = QString::fromUtf8(t.text.data(), static_cast<int>(t.text.size()));
        if (t.escapement == 0) {
            painter.drawText(QPointF(t.x, t.y + choice.ascent), text);
            continue;
        }
        painter.save();
        painter.translate(t.x, t.y);
        painter.rotate(-t.escapement / 10.0);
        painter.drawText(QPointF(0, choice.ascent), text);
        painter.restore();
    }
}

void tReferenceLines::Draw(const std::vector<tReferencePolygon>& polygons) {
    QPainter painter(&m_image->image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygon corners;
    for (const tReferencePolygon& p : polygons) {
        corners.resize(static_cast<int>(p.xy.size() / 2));
        for (int i = 0; i < corners.size(); ++i)
            corners[i] = QPoint(p.xy[2 * i], p.xy[2 * i + 1]);
        painter.setPen(QPen(ColourOf(p.pen), 0));
        painter.setBrush(ColourOf(p.brush));
        painter.drawPolygon(corners);
    }
}
