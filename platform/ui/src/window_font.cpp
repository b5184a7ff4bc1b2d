/*
 * Carries a window's font between its Qt widget and a LOGFONT. Both directions start from the
 * widget's current QFont, and both return FALSE when the window has no live widget.
 */
#include "platform/ui/window_font.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "window_impl.h"

namespace {

QWidget* WidgetOfWindow(CWnd* window) {
    return window != nullptr && window->m_hWnd != nullptr ? window->Data().widget.data() : nullptr;
}

}  // namespace

BOOL GetWindowFont(CWnd* window, LOGFONT& font) {
    QWidget* widget = WidgetOfWindow(window);
    if (widget == nullptr) {
        return FALSE;
    }
    const QFont f = widget->font();
    font = LOGFONT{};
    // Negative, as LOGFONT marks a character height that way. QFontInfo gives the size in pixels
    // even for a font that was set in points, where QFont itself has none.
    font.lfHeight = -QFontInfo(f).pixelSize();
    font.lfWeight = f.weight();
    font.lfItalic = f.italic() ? 1 : 0;
    font.lfUnderline = f.underline() ? 1 : 0;
    font.lfStrikeOut = f.strikeOut() ? 1 : 0;
    // The structure was zeroed above, so copying one byte less than the array holds leaves the
    // name terminated.
    std::strncpy(font.lfFaceName, f.family().toUtf8().constData(), LF_FACESIZE - 1);
    return TRUE;
}

BOOL SetWindowFont(CWnd* window, const LOGFONT& font) {
    QWidget* widget = WidgetOfWindow(window);
    if (widget == nullptr) {
        return FALSE;
    }
    QFont f = widget->font();
    if (font.lfFaceName[0] != '\0') {
        f.setFamily(QString::fromUtf8(font.lfFaceName));
    }
    // A zero height, a zero weight or an empty name keeps the widget's present value, while the
    // three style flags are applied every time. Heights of -16 and 16 both give 16 pixels.
    if (font.lfHeight != 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::labs(font.lfHeight))));
    }
    if (font.lfWeight != 0) {
        f.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(font.lfWeight), 1, 1000)));
    }
    f.setItalic(font.lfItalic != 0);
    f.setUnderline(font.lfUnderline != 0);
    f.setStrikeOut(font.lfStrikeOut != 0);
    widget->setFont(f);
    return TRUE;
}
