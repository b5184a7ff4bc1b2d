/*
 * Lets a parent window choose the colours of its labels and edit fields. An event filter on the
 * widget catches its paint events, sends the parent a WM_CTLCOLOR message with a scratch device
 * context, and reads the answer from the returned brush and from the colours left in that context.
 * For a label the filter then does the whole painting itself; for an edit field it adjusts the
 * palette and lets the field paint. The stock brushes are ready answers for such a message, and
 * the base OnCtlColor answers null, which the filters take as no choice.
 */
#include "ctl_color.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "gdi_private.h"
#include "platform/gdi/gdi_objects.h"
#include "window_impl.h"

namespace {

// Asks the control's parent for its colours (a WM_CTLCOLOR message) in a
// context that starts with the control's own text and background colours and
// only carries what the parent chooses. Null without a parent or an answer.
HBRUSH AskParent(QWidget* widget, UINT message, CDC& dc, COLORREF text, COLORREF background) {
    CWnd* control = tvui::WndOfWidget(widget);
    CWnd* parent = control != nullptr && control->m_hWnd != nullptr ? control->GetParent() : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    dc.CreateCompatibleDC(nullptr);
    dc.SetTextColor(text);
    dc.SetBkColor(background);
    dc.SetBkMode(OPAQUE);
    // SendMessage returns after the handler has run, so the caller can read the parent's colours
    // from dc at once. The brush stays the parent's and must outlive the paint.
    return reinterpret_cast<HBRUSH>(parent->SendMessage(message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                        reinterpret_cast<LPARAM>(control->m_hWnd)));
}

class ParentColours : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label == nullptr) {
            return false;
        }
        CDC dc;
        const HBRUSH brush =
            AskParent(label, WM_CTLCOLORSTATIC, dc, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE));
        if (brush == nullptr) {
            return false;
        }
        QPainter painter(label);
        // A hollow brush skips the fill, so what lies behind the label shows through.
        if (brush->Description().lbStyle != BS_NULL) {
            painter.fillRect(label->rect(), QtColorOf(brush->Description().lbColor));
        }
        const QRect area = label->contentsRect();
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        painter.setFont(label->font());
        // OPAQUE is preset, so a parent that wants its brush to show behind the letters must set
        // TRANSPARENT; otherwise the text's box is filled with the background colour.
        if (dc.GetBkMode() == OPAQUE) {
            painter.fillRect(painter.boundingRect(area, flags, label->text()), QtColorOf(dc.GetBkColor()));
        }
        painter.setPen(QtColorOf(dc.GetTextColor()));
        painter.drawText(area, flags, label->text());
        // True ends the event here; QLabel would otherwise paint its own look over this.
        return true;
    }
};

// The field paints itself; only its palette follows the parent's answer.
class ParentEditColours : public QObject {
public:
    explicit ParentEditColours(QLineEdit* edit) : QObject(edit), m_own(edit->palette()) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (event->type() != QEvent::Paint || edit == nullptr) {
            return false;
        }
        CDC dc;
        const HBRUSH brush =
            AskParent(edit, WM_CTLCOLOREDIT, dc, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
        // Starting from the palette saved at construction brings the field's own colours back as
        // soon as the parent stops answering.
        QPalette wanted = m_own;
        if (brush != nullptr && brush->Description().lbStyle != BS_NULL) {
            wanted.setColor(QPalette::Base, QtColorOf(brush->Description().lbColor));
            wanted.setColor(QPalette::Text, QtColorOf(dc.GetTextColor()));
        }
        // Only a change repaints, so the next paint finds the palette as wanted.
        if (edit->palette() != wanted) {
            edit->setPalette(wanted);
        }
        return false;
    }

private:
    QPalette m_own;
};

}  // namespace

namespace tvui {

void PaintInParentColours(QWidget* label) {
    label->installEventFilter(new ParentColours(label));
}

void PaintEditInParentColours(QLineEdit* edit) {
    edit->installEventFilter(new ParentEditColours(edit));
}

}  // namespace tvui

HBRUSH GetStockBrush(int index) {
    // The index picks the entry directly, so the order must follow the stock numbers: GRAY_BRUSH
    // is 2 and gives RGB(128, 128, 128).
    static const CBrush brushes[] = {CBrush(RGB(255, 255, 255)), CBrush(RGB(192, 192, 192)),
                                     CBrush(RGB(128, 128, 128)), CBrush(RGB(64, 64, 64)),
                                     CBrush(RGB(0, 0, 0))};
    // Static like the array, so the returned pointer stays valid and is not the caller's to
    // delete.
    static const CBrush hollow = [] {
        CBrush brush;
        const LOGBRUSH description{BS_NULL, 0, 0};
        brush.CreateBrushIndirect(&description);
        return brush;
    }();
    if (index == NULL_BRUSH) {
        return &hollow;
    }
    return index >= WHITE_BRUSH && index < NULL_BRUSH ? &brushes[index] : nullptr;
}

HBRUSH CWnd::OnCtlColor(CDC* /*dc*/, CWnd* /*wnd*/, UINT /*ctlColor*/) {
    return nullptr;
}
