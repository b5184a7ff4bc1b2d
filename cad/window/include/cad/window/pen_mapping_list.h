#pragma once
// The pen rows of the Pen Width Mappings dialog: each row's text on light
// grey in the system font and, right of it, the pen's printed colour.

#include "cad/base/cad_export.h"
#include "cad/render/print_pens.h"
#include "platform/ui/controls.h"

class CAD_EXPORT CPenMappingList : public CListBox {
public:
    // The settings whose printed colours the rows show (the dialog's copy).
    void ShowColoursOf(const tPrintSettings& settings) { m_settings = &settings; }
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    // Where a row's colour box begins, in the list's client pixels.
    int ColourLeft(const RECT& row) const;

private:
    const tPrintSettings* m_settings = nullptr;
};
