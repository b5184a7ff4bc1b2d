#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>

#include <utility>
#include <vector>

#include "gdi_private.h"
#include "message_queue.h"
#include "platform/ui/paint_dc.h"
#include "window_impl.h"

namespace {

// Counts the changes that may leave a client area waiting for a paint, so
// that a pump finding none since its last look has nothing to paint.
unsigned g_paintsAsked = 0;

class ClientArea : public QWidget {
public:
    ClientArea(CWnd& wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

    // False when it still waits though shown (covered). A hidden one is
    // looked at again once shown.
    bool PaintIfWaiting() {
        if (!isVisible() || !Owned() || !Waiting()) {
            return true;
        }
        if (visibleRegion().intersected(m_wnd.Data().invalid).isEmpty()) {
            return false;
        }
        m_wnd.Data().Paint();
        return true;
    }

protected:
    void showEvent(QShowEvent* event) override {
        ++g_paintsAsked;
        QWidget::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        const tvui::WindowPainting painting(this);
        if (Owned() && Waiting()) {
            m_wnd.Data().Paint();
        }
        // The window's paint may have destroyed it.
        if (Owned()) {
            QPainter painter(this);
            painter.drawImage(event->rect(), m_wnd.Data().surface, event->rect());
        }
    }

private:
    // An area may outlive its window (a frame's widget deleted later): the
    // handle tells.
    bool Owned() const {
        const QVariant handle = property("tvHwnd");
        return handle.isValid() && tvui::WndOf(reinterpret_cast<HWND>(handle.value<qulonglong>())) == &m_wnd;
    }

    bool Waiting() const {
        const CWnd::Impl& d = m_wnd.Data();
        return m_wnd.m_hWnd != nullptr && !d.invalid.isEmpty() && !d.redrawHeld;
    }

    CWnd& m_wnd;
};

QRegion RegionOf(const CWnd::Impl& d, const RECT* rect) {
    if (rect == nullptr) {
        return QRegion(d.surface.rect());
    }
    return QRegion(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)))
        .intersected(d.surface.rect());
}

// A client area the layer paints through WM_PAINT; another (the area of a
// frame's child frames) paints itself, and no WM_PAINT would ever clear an
// update region of its own.
bool PaintedByMessages(const CWnd::Impl& d) {
    return dynamic_cast<const ClientArea*>(d.client.data()) != nullptr;
}

// A context's window may have gone while it drew: the handle tells.
void LetGoOfSurface(HWND window) {
    if (CWnd* wnd = tvui::WndOf(window)) {
        wnd->Data().SurfaceLetGo();
    }
}

}  // namespace

namespace tvui {
QWidget* MakeClientArea(CWnd& wnd, QWidget* frame) {
    return new ClientArea(wnd, frame);
}

void PaintWaitingClientAreas(const std::vector<QPointer<QWidget>>& windows) {
    // A window keeps the count it last looked at, unless a shown area was
    // left waiting (covered), which a move may uncover without a count.
    // The count is taken before the paints: what they ask for is looked at
    // next time.
    constexpr const char* kLooked = "tvPaintsLooked";
    for (const QPointer<QWidget>& window : windows) {
        const unsigned looked = g_paintsAsked;
        if (!window || window->property(kLooked) == QVariant(looked)) {
            continue;
        }
        // A paint may destroy windows, the one looked at among them.
        std::vector<QPointer<ClientArea>> areas;
        // Parents before their children, as Qt paints them.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (auto* area = dynamic_cast<ClientArea*>(widget)) {
                areas.emplace_back(area);
            }
        }
        bool leftWaiting = false;
        for (const QPointer<ClientArea>& area : areas) {
            if (area && !area->PaintIfWaiting()) {
                leftWaiting = true;
            }
        }
        if (window) {
            window->setProperty(kLooked, leftWaiting ? QVariant() : QVariant(looked));
        }
    }
}

}  // namespace tvui

void CWnd::Impl::ResizeSurface(const QSize& size) {
    if (size.isEmpty()) {
        return;
    }
    // A context drawing on the surface (a pump its drawing ran took the
    // resize) holds the image's paint engine, which a new image would free
    // under it: the size waits for the context to end.
    if (surface.paintingActive()) {
        surfaceWaiting = size;
        return;
    }
    surfaceWaiting = QSize();
    if (size == surface.size()) {
        return;
    }
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(QtColorOf(background));
    surface = std::move(resized);
    if (!PaintedByMessages(*this)) {
        return;
    }
    invalid = QRegion(surface.rect());
    eraseNeeded = true;
    ++g_paintsAsked;
}

void CWnd::Impl::SurfaceLetGo() {
    if (!surfaceWaiting.isValid() || surface.paintingActive()) {
        return;
    }
    ResizeSurface(std::exchange(surfaceWaiting, QSize()));
    if (client) {
        client->update();
    }
}

void CWnd::Impl::Paint() {
    painting = invalid;
    const bool erase = eraseNeeded;
    invalid = QRegion();
    eraseNeeded = false;
    if (erase) {
        CClientDC dc(owner);
        dc.Data().state.clip = painting;
        owner->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
    }
    owner->SendMessage(WM_PAINT);
    painting = QRegion();
}

BOOL CWnd::OnEraseBkgnd(CDC* dc) {
    if (m_impl->client == nullptr) {
        Default();  // a control erases its own background
        return TRUE;
    }
    if (dc == nullptr) {
        return FALSE;
    }
    RECT all;
    GetClientRect(&all);
    dc->FillSolidRect(&all, m_impl->background);
    return TRUE;
}

void CWnd::OnPaint() {
    CPaintDC dc(this);
}

CPaintDC::CPaintDC(CWnd* wnd) {
    if (wnd == nullptr || wnd->Data().client == nullptr) {
        return;
    }
    CWnd::Impl& d = wnd->Data();
    m_window = wnd->m_hWnd;
    // Outside a paint (a handler calling OnPaint itself) the whole window counts.
    const QRegion area = d.painting.isEmpty() ? QRegion(d.surface.rect()) : d.painting;
    tvgdi::AttachSurface(*this, &d.surface, nullptr);
    Data().state.clip = area;
    const QRect box = area.boundingRect();
    m_rcPaint = RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    d.invalid = d.invalid.subtracted(area);
}

CPaintDC::~CPaintDC() {
    Data().End();
    LetGoOfSurface(m_window);
}

CClientDC::CClientDC(CWnd* wnd) {
    if (wnd == nullptr || wnd->Data().client == nullptr) {
        return;
    }
    QPointer<QWidget> client = wnd->Data().client;
    m_window = wnd->m_hWnd;
    tvgdi::AttachSurface(*this, &wnd->Data().surface, [client](const QRect& r) {
        if (client) {
            client->update(r);
        }
    });
}

CClientDC::~CClientDC() {
    Data().End();
    LetGoOfSurface(m_window);
}

void CWnd::Invalidate(BOOL erase) {
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
    if (m_impl->client == nullptr) {
        // A list's or tree's lines lie on its viewport, its client area: the
        // frame around it repainted would leave them as they were.
        auto* area = qobject_cast<QAbstractScrollArea*>(m_impl->widget.data());
        QWidget* shown = area != nullptr ? area->viewport() : m_impl->widget.data();
        if (shown != nullptr && rect != nullptr) {
            shown->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
        } else if (shown != nullptr) {
            shown->update();
        }
        return;
    }
    const QRegion region = RegionOf(*m_impl, rect);
    if (!PaintedByMessages(*m_impl)) {
        m_impl->client->update(region);
        return;
    }
    m_impl->invalid += region;
    m_impl->eraseNeeded = m_impl->eraseNeeded || erase;
    ++g_paintsAsked;
    m_impl->client->update(region);
}

void CWnd::InvalidateRgn(const CRgn* region, BOOL erase) {
    if (region == nullptr || m_impl->client == nullptr) {
        InvalidateRect(nullptr, erase);
        return;
    }
    const QRegion area = region->Data().region.intersected(m_impl->surface.rect());
    if (!PaintedByMessages(*m_impl)) {
        m_impl->client->update(area);
        return;
    }
    m_impl->invalid += area;
    m_impl->eraseNeeded = m_impl->eraseNeeded || erase;
    ++g_paintsAsked;
    m_impl->client->update(area);
}

void CWnd::ValidateRect(const RECT* rect) {
    m_impl->invalid -= RegionOf(*m_impl, rect);
}

void CWnd::SetRedraw(BOOL redraw) {
    m_impl->redrawHeld = redraw == FALSE;
    ++g_paintsAsked;
    if (!m_impl->redrawHeld && m_impl->client != nullptr && !m_impl->invalid.isEmpty()) {
        m_impl->client->update();
    }
}

void CWnd::UpdateWindow() {
    if (m_impl->client != nullptr && !m_impl->invalid.isEmpty() && !m_impl->redrawHeld) {
        m_impl->Paint();
        m_impl->client->update();
    }
}

BOOL CWnd::GetUpdateRect(RECT* rect, BOOL /*erase*/) const {
    const QRect box = m_impl->invalid.boundingRect();
    if (rect != nullptr) {
        *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    }
    return box.isEmpty() ? FALSE : TRUE;
}

void CWnd::ScrollWindow(int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
    if (m_impl->client == nullptr || (dx == 0 && dy == 0)) {
        return;
    }
    QImage& surface = m_impl->surface;
    const QRect area =
        RegionOf(*m_impl, scrollRect).boundingRect().intersected(RegionOf(*m_impl, clipRect).boundingRect());
    const QImage before = surface.copy(area);
    {
        QPainter painter(&surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(dx, dy), before);
    }
    // What moved in from outside is to be painted; pending repaints move along.
    const QRegion uncovered = QRegion(area).subtracted(QRegion(area.translated(dx, dy)));
    const QRegion movedInvalid = m_impl->invalid.intersected(area).translated(dx, dy).intersected(area);
    m_impl->invalid = m_impl->invalid.subtracted(area) + movedInvalid + uncovered;
    m_impl->eraseNeeded = true;
    ++g_paintsAsked;
    m_impl->client->update();
}

BOOL CWnd::SaveAsPng(const char* path) {
    if (path == nullptr || !m_impl->widget) {
        return FALSE;
    }
    UpdateWindow();
    QWidget* widget = m_impl->widget.data();
    // The drop-down lists its combo boxes have open are part of what shows.
    std::vector<QWidget*> popups;
    QRect area(QPoint(0, 0), widget->size());
    for (QComboBox* combo : widget->findChildren<QComboBox*>()) {
        QWidget* popup = combo->view() != nullptr ? combo->view()->window() : nullptr;
        if (popup != nullptr && popup != widget->window() && popup->isVisible()) {
            popups.push_back(popup);
            area |= QRect(widget->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size());
        }
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, -area.topLeft());
    for (QWidget* popup : popups) {
        popup->render(&image, widget->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))) - area.topLeft());
    }
    return image.save(QString::fromUtf8(path), "PNG") ? TRUE : FALSE;
}
