/*
 * Lets the user pick a colour and applies it to one legend entry. Both change methods hand the
 * entry's own colour field to GetNewColour, which writes it only on OK, then rebuild the matching
 * drawing object and mark the legend modified.
 */
#include "map/database/map_messages.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wnd.h"

namespace {

// The chooser's custom colours, one set for every legend while the library
// is loaded; they start black.
COLORREF gCustomColours[16] = {};

}  // namespace

int CLegend::GetNewColour(COLORREF& colour, HWND owner) {
    CColorDialog chooser(colour, CC_FULLOPEN, CWnd::FromHandle(owner != nullptr ? owner : mapMessageOwner()));
    chooser.m_cc.lpCustColors = gCustomColours;
    if (chooser.DoModal() != IDOK) {
        return 0;
    }
    colour = chooser.GetColor();
    return 1;
}

int CLegend::ChangeFillColour(int i, HWND owner) {
    // Only region themes and active pie or bar charts have a fill to change.
    const bool fills = ThemeType() == kRegionTheme || (IsPieBarLegend() != 0 && AttributeActive != 0);
    CLegendSettings* entry = EntryAt(i);
    // The tests run left to right, so the chooser never opens for a legend without fills or a
    // missing entry.
    if (!fills || entry == nullptr || GetNewColour(entry->BrushColor, owner) == 0) {
        return 0;
    }
    // A brush's colour is fixed when it is created, so a new one replaces it.
    entry->pBrush = std::make_unique<CBrush>(entry->BrushColor);
    entry->Initialised = 1;
    Modified = 1;
    return 1;
}

int CLegend::ChangeLineColour(int i, HWND owner) {
    CLegendSettings* entry = EntryAt(i);
    if (entry == nullptr || GetNewColour(entry->PenColor, owner) == 0) {
        return 0;
    }
    // Width 0 gives a pen one pixel wide at any scale.
    entry->pPen = std::make_unique<CPen>(entry->PenStyle, 0, entry->PenColor);
    entry->Initialised = 1;
    Modified = 1;
    return 1;
}
