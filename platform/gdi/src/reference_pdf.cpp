#include "platform/gdi/reference_pdf.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

struct tReferencePdf::tWriter {
    QPdfWriter writer;
    QPainter painter;
    QFont font{"Arial"};
    explicit tWriter(const std::string& path) : writer(QString::fromStdString(path)) {}
};

tReferencePdf::tReferencePdf(const std::string& path, int resolution, int fontPixels)
    : m_writer(std::make_unique<tWriter>(path)) {
    QPdfWriter& writer = m_writer->writer;
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    m_writer->painter.begin(&writer);
    m_writer->font.setPixelSize(fontPixels);
    m_writer->painter.setFont(m_writer->font);
}

tReferencePdf::~tReferencePdf() {
    m_writer->painter.end();
}

int tReferencePdf::Width() const {
    return m_writer->writer.width();
}

int tReferencePdf::Height() const {
    return m_writer->writer.height();
}

int tReferencePdf::LineHeight() const {
    const QFontMetrics metrics(m_writer->font);
    return metrics.height() + metrics.leading();
}

int tReferencePdf::Ascent() const {
    return QFontMetrics(m_writer->font).ascent();
}

int tReferencePdf::TextWidth(const std::string& text) const {
    return QFontMetrics(m_writer->font).horizontalAdvance(QString::fromStdString(text));
}

void tReferencePdf::Line(int x1, int y1, int x2, int y2, int penWidth) {
    m_writer->painter.setPen(QPen(Qt::black, penWidth));
    m_writer->painter.drawLine(x1, y1, x2, y2);
}

void tReferencePdf::Text(int x, int baseline, const std::string& text) {
    m_writer->painter.drawText(x, baseline, QString::fromStdString(text));
}

void tReferencePdf::NewPage() {
    m_writer->writer.newPage();
}
