// A control painted over once it has painted itself (a plain button shown in
// a colour of the program's choice): a child laid over the control, the same
// size, that lets the mouse through and paints what the program draws.
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "gdi_private.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "window_impl.h"

namespace {

class PaintOver : public QWidget {
public:
    PaintOver(QWidget* control, std::function<void(CDC&)> paint) : QWidget(control), m_paint(std::move(paint)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(control->rect());
        control->installEventFilter(this);
    }
    void SetPaint(std::function<void(CDC&)> paint) {
        m_paint = std::move(paint);
        setVisible(static_cast<bool>(m_paint));
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        if (!m_paint)
            return;
        QImage over(size(), QImage::Format_ARGB32_Premultiplied);
        over.fill(Qt::transparent);
        {
            CDC dc;
            tvgdi::AttachSurface(dc, &over, nullptr);
            m_paint(dc);
        }
        QPainter painter(this);
        painter.drawImage(0, 0, over);
    }

private:
    std::function<void(CDC&)> m_paint;
};

}  // namespace

void uiSetPaintOver(CWnd& control, std::function<void(CDC& dc)> paint) {
    QWidget* widget = control.Data().widget.data();
    if (widget == nullptr)
        return;
    PaintOver* over = nullptr;
    for (QObject* child : widget->children())
        if (auto* found = dynamic_cast<PaintOver*>(child))
            over = found;
    if (over == nullptr) {
        if (!paint)
            return;
        over = new PaintOver(widget, std::move(paint));
        over->show();
        over->raise();
    } else {
        over->SetPaint(std::move(paint));
    }
}
