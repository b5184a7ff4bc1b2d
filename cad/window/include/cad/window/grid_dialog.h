#pragma once
// The "Grid Settings" dialog of the verb GRIDDEF over a copy of the drawing's
// grid defaults (record type 28): spacings, display density, the grid switch
// and the grid pen. A spacing that is not above 0 keeps the dialog open.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;
class tCadView;

class CAD_EXPORT CGridDefDlg : public CDialog {
public:
    static constexpr int kSpacingX = 101, kSpacingY = 102, kDensity = 103, kGridOn = 105, kPen = 106;

    // record: the copy edited (kGridDefaultsLength bytes); view: the window the pen dialog follows.
    CGridDefDlg(std::uint8_t* record, tCadView* view, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    std::uint8_t* m_record;
    // The chosen pen's colour, shown on the pen button.
    COLORREF PenColour() const;

    tCadView* m_view;
    std::int32_t m_pen;
};

// GRIDDEF: the dialog over a copy of the grid defaults; after OK the copy
// replaces the record and the drawing is marked modified. -1 when cancelled.
CAD_EXPORT std::int32_t cadGridDefCommand(tDrawingDocument& engine);
