#include "database/points/dropped_width.h"

#include <algorithm>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window_font.h"

int DroppedListWidth(CWnd& combo, const std::vector<std::string>& texts, int extra) {
    CClientDC dc(&combo);
    LOGFONT logFont{};
    CFont font;
    CFont* previous = nullptr;
    if (GetWindowFont(&combo, logFont) && font.CreateFontIndirect(&logFont)) {
        previous = dc.SelectObject(&font);
    }
    int widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    }
    const int zero = dc.GetTextExtent("0").cx;
    if (previous != nullptr) {
        dc.SelectObject(previous);
    }
    return widest + extra + GetSystemMetrics(SM_CXVSCROLL) + zero;
}
