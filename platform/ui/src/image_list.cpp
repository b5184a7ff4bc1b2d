/*
 * Holds pictures of one fixed size as separate ARGB images and paints them onto a device context.
 * Create sets the size and whether a mask applies; Add then cuts a bitmap into pictures of that
 * size and clears the mask-coloured pixels, and Draw paints one picture by its index. The state
 * sits in Impl, where the created flag decides whether Add and GetImageSize may work and whether
 * Create may run again.
 */
#include "platform/ui/image_list.h"

#include <QImage>
#include <QPainter>
#include <vector>

#include "gdi_private.h"

struct CImageList::Impl {
    bool created = false;
    QSize size;
    bool masked = false;
    COLORREF background = CLR_NONE;
    std::vector<QImage> images;  // ARGB: the masked pixels transparent
};

CImageList::CImageList() : m_impl(std::make_unique<Impl>()) {}

CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (m_impl->created || cx <= 0 || cy <= 0 || initial < 0 || grow < 0) {
        return FALSE;
    }
    m_impl->created = true;
    m_impl->size = QSize(cx, cy);
    m_impl->masked = (flags & ILC_MASK) != 0;
    // Reserves room without adding pictures, so the count stays 0 until Add.
    m_impl->images.reserve(static_cast<std::size_t>(initial));
    return TRUE;
}

// A fresh Impl drops the pictures, puts the background back to CLR_NONE and lets Create succeed
// again.
BOOL CImageList::DeleteImageList() {
    if (!m_impl->created) {
        return FALSE;
    }
    *m_impl = Impl();
    return TRUE;
}

BOOL CImageList::IsCreated() const {
    return m_impl->created ? TRUE : FALSE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor) {
    if (!m_impl->created || bitmap == nullptr || bitmap->Data().image.isNull()) {
        return -1;
    }
    const QImage source = bitmap->Data().image.convertToFormat(QImage::Format_ARGB32);
    const QSize size = m_impl->size;
    if (source.height() < size.height() || source.width() < size.width()) {
        return -1;
    }
    // The alpha byte is dropped here and in the comparison below, so pixels match by colour alone.
    const QRgb mask = QtColorOf(maskColor).rgb() & 0xFFFFFF;
    // The result is the index of the first new picture. With 16-pixel pictures, a strip 50 wide
    // added to a list of 4 gives pictures at x 0, 16 and 32, returns 4 and leaves out the last 2
    // columns.
    const int first = static_cast<int>(m_impl->images.size());
    // A strip wider than one image holds one image per width.
    for (int x = 0; x + size.width() <= source.width(); x += size.width()) {
        QImage image = source.copy(x, 0, size.width(), size.height());
        if (m_impl->masked) {
            for (int row = 0; row < image.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int col = 0; col < image.width(); ++col) {
                    if ((line[col] & 0xFFFFFF) == mask) {
                        line[col] = 0;
                    }
                }
            }
        }
        m_impl->images.push_back(std::move(image));
    }
    return first;
}

int CImageList::GetImageCount() const {
    return static_cast<int>(m_impl->images.size());
}

BOOL CImageList::GetImageSize(CSize* size) const {
    if (!m_impl->created || size == nullptr) {
        return FALSE;
    }
    *size = CSize(m_impl->size.width(), m_impl->size.height());
    return TRUE;
}

BOOL CImageList::Remove(int index) {
    // -1 empties the list and succeeds even if it holds nothing.
    if (index == -1) {
        m_impl->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount()) {
        return FALSE;
    }
    // Pictures after the removed one move down, so indices held by callers past this point shift
    // by one.
    m_impl->images.erase(m_impl->images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) const {
    if (dc == nullptr || index < 0 || index >= GetImageCount()) {
        return FALSE;
    }
    CDC::Impl& d = dc->Data();
    QPainter* painter = d.PrepareBrush();
    if (painter == nullptr) {
        return FALSE;
    }
    // The painter maps logical units itself; the device box is what was touched.
    const QRectF box(point.x, point.y, m_impl->size.width(), m_impl->size.height());
    const QRectF target = d.ToDevice(box);
    if (!(style & ILD_TRANSPARENT) && m_impl->background != CLR_NONE) {
        painter->fillRect(box, QtColorOf(m_impl->background));
    }
    // The blend halves whatever opacity the painter already has. The old value is put back because
    // the painter comes from the device context, and later drawing there would otherwise be faded
    // too.
    const qreal opacity = painter->opacity();
    if (style & ILD_BLEND50) {
        painter->setOpacity(opacity / 2);
    }
    painter->drawImage(box, m_impl->images[static_cast<std::size_t>(index)]);
    painter->setOpacity(opacity);
    d.Touched(target);
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF color) {
    const COLORREF previous = m_impl->background;
    m_impl->background = color;
    return previous;
}
