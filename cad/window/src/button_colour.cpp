/*
 * Colours a button by registering a callback that paints over its face and writes the caption
 * again in a contrasting colour. Setting another colour registers a new callback, and clearing
 * registers an empty one.
 */
#include "cad/window/button_colour.h"

#include <algorithm>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/render/pen_colours.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/wnd.h"

void cadSubclassColourButton(CWnd& button, COLORREF colour) {
    // The button is held by reference and must outlive the callback; the colour is a copy, fixed
    // until the next registration.
    uiSetPaintOver(button, [&button, colour](CDC& dc) { cadButtonColourPaint(button, dc, colour); });
}

void cadSetButtonColour(CWnd& button, COLORREF colour) {
    cadSubclassColourButton(button, colour);
    button.UpdateWindow();
}

void cadClearButtonColour(CWnd& button) {
    uiSetPaintOver(button, {});
}

void cadButtonColourPaint(CWnd& button, CDC& dc, COLORREF colour) {
    // A disabled button, or one shown while no view is current, keeps its ordinary look.
    if (!button.IsWindowEnabled() || cadGetCurrentView() == nullptr)
        return;
    RECT client{};
    button.GetClientRect(&client);
    // Inside the button's edge.
    const RECT r{client.left + 3, client.top + 3, client.right - 2, client.bottom - 2};
    CPen pen(PS_NULL, 1, colour);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&r);
    std::string caption;
    button.GetWindowText(caption);
    // Mnemonic marks would be drawn literally by TextOut: "&Pen" becomes "Pen".
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    CFont font;
    font.CreatePointFont(80, "MS SANS SERIF");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(cadContrastColour(colour));
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut((r.left + r.right) / 2, r.top + 1, caption);
    // The local font, brush and pen are selected out before their destructors run.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
