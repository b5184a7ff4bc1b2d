#include "platform/gdi/metafile_dc.h"

#include <QBuffer>
#include <QSvgGenerator>

#include "gdi_private.h"
#include "qt_app.h"

struct CMetaFileDC::Picture {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QSvgGenerator generator;
};

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC() {
    CloseEnhanced();
}

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, LPCSTR /*fileName*/, const RECT* bounds,
                                 LPCSTR description) {
    CloseEnhanced();
    DeleteDC();
    if (bounds == nullptr || bounds->right <= bounds->left || bounds->bottom <= bounds->top)
        return FALSE;
    tvui::EnsureApplication();
    const QSize size(bounds->right - bounds->left, bounds->bottom - bounds->top);
    m_picture = std::make_unique<Picture>();
    m_picture->generator.setOutputDevice(&m_picture->buffer);
    m_picture->generator.setSize(size);
    m_picture->generator.setViewBox(QRect(QPoint(0, 0), size));
    m_picture->generator.setResolution(reference != nullptr ? reference->GetDeviceCaps(LOGPIXELSX) : 96);
    m_picture->generator.setTitle(QString::fromUtf8(description != nullptr ? description : ""));
    m_impl->vector = &m_picture->generator;
    m_impl->vectorSize = size;
    return TRUE;
}

std::string CMetaFileDC::CloseEnhanced() {
    if (!m_picture)
        return {};
    m_impl->End();
    m_impl->vector = nullptr;
    m_impl->vectorSize = QSize();
    std::string svg(m_picture->bytes.constData(), static_cast<std::size_t>(m_picture->bytes.size()));
    m_picture.reset();
    return svg;
}
