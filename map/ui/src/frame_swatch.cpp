/*
 * Takes the frame's place from its control, so the swatch follows the dialog's layout.
 */
#include "frame_swatch.h"

#include "platform/ui/wnd.h"

CRect mapFrameSwatch(const CWnd& page, int frameId) {
    CRect swatch;
    page.GetDlgItem(frameId)->GetWindowRect(&swatch);
    page.ScreenToClient(&swatch);
    swatch.top += 5;
    swatch.DeflateRect(4, 4);
    return swatch;
}
