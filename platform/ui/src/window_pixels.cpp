/*
 * Copies what a window shows, child widgets included, into a bitmap that has not been created yet.
 */
#include "platform/ui/window_pixels.h"

#include <QPixmap>
#include <QWidget>

#include "gdi_private.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

BOOL uiCopyWindowPixels(CWnd& window, CBitmap& bitmap) {
    QWidget* widget = window.m_hWnd != nullptr ? tvui::WidgetOf(window.m_hWnd) : nullptr;
    if (widget == nullptr || bitmap.IsCreated())
        return FALSE;
    window.UpdateWindow();
    QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull() || !bitmap.CreateBitmap(shown.width(), shown.height(), 1, 32, nullptr))
        return FALSE;
    // CreateBitmap has set the bitmap up at the grabbed size; only its pixels are exchanged here.
    bitmap.Data().image = std::move(shown);
    return TRUE;
}
