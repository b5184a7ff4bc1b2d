/*
 * Shows a static text as a blue, underlined link and opens its target when the left mouse button
 * is released on it.
 */
#include "platform/ui/static_hyper_link.h"

#include <QLabel>

#include "platform/win/programs.h"
#include "window_impl.h"

void COXStaticHyperLink::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    // A control on another kind of widget keeps its looks but still follows clicks.
    if (auto* label = qobject_cast<QLabel*>(Data().widget.data())) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(colours);
        label->setCursor(Qt::PointingHandCursor);
    }
}

void COXStaticHyperLink::OnLButtonUp(UINT flags, CPoint point) {
    Follow();
    CStatic::OnLButtonUp(flags, point);
}

// Without a target set, the control's own text is opened. As with ShellExecute, a result above 32
// means success.
BOOL COXStaticHyperLink::Follow() {
    std::string target = m_target;
    if (target.empty())
        GetWindowText(target);
    return winShellOpen(target.c_str(), nullptr, nullptr) > 32 ? TRUE : FALSE;
}
