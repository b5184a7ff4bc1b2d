#include "platform/gdi/reference_lines.h"

#include <QImage>
#include <QPainter>

struct tReferenceLines::tImage {
    QImage image;
};

tReferenceLines::tReferenceLines(int width, int height)
    : m_image(std::make_unique<tImage>(tImage{QImage(width, height, QImage::Format_RGB32)})) {
    m_image->image.fill(Qt::white);
}

tReferenceLines::~tReferenceLines() = default;

void tReferenceLines::Draw(const std::vector<tReferenceSegment>& lines) {
    QPainter painter(&m_image->image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const tReferenceSegment& s : lines) {
        if (s.pen >= 0)  // red in the low byte
            painter.setPen(QPen(QColor(s.pen & 0xFF, (s.pen >> 8) & 0xFF, (s.pen >> 16) & 0xFF), 0));
        painter.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
}
