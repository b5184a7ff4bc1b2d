#pragma once
// The "Poly LineStyle" dialog (`CPolyLineStyleDlg`) on the line-and-arc
// defaults of new polylines: line type, pen, width in the drawing's width
// units, spline type, closed and fill. It works on its own copy (line type in
// dialog form) and writes it back on OK; "&Take From" copies the one selected
// line, arc or polyline, "&Apply" gives the selected ones the style shown.
// Registered as the polyline dialog of the line-style commands when a CAD
// window is made.

#include <memory>

#include "cad/base/cad_export.h"
#include "cad/style/line_style.h"
#include "platform/ui/dialog.h"

class CColourButton;
class CFloatEdit;
class CLineTypeCombo;
class tCadView;
class tShownPaperLength;

class CAD_EXPORT CPolyLineStyleDlg : public CDialog {
public:
    static constexpr int IDD = 143;
    static constexpr int kLineTypeList = 101;
    static constexpr int kPen = 102;
    static constexpr int kWidth = 103;
    static constexpr int kUnits = 104;
    static constexpr int kTakeFrom = 105;
    static constexpr int kApply = 106;
    static constexpr int kSpline = 107;
    static constexpr int kClosed = 108;
    static constexpr int kEmpty = 111;
    static constexpr int kFilled = 112;
    static constexpr int kSetHatch = 1060;

    // layerPen: the layer whose pen the button shows for "ByLay" (-1 the current one).
    CPolyLineStyleDlg(tCadView* window, tLineStyle& style, int layerPen, CWnd* parent = nullptr);
    ~CPolyLineStyleDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    const tLineStyle& Copy() const { return m_style; }

private:
    int LineTypeCount() const;
    int ListPosition() const;
    void ShowCopy();
    void ShowPen();
    void ShowFill();
    // False when the width was out of range: it is then corrected, with its
    // message, and the action asked for does not happen.
    bool ReadControls();
    void UnitsChosen();
    void ChooseHatch();
    int LargestSelectedSpline() const;

    tCadView* m_window;
    tLineStyle& m_caller;
    tLineStyle m_style;
    int m_layerPen;
    int m_unit = 0;
    bool m_fillOn = false;
    std::unique_ptr<CFloatEdit> m_width;
    std::unique_ptr<CLineTypeCombo> m_lineTypes;
    std::unique_ptr<CColourButton> m_pen;
    std::unique_ptr<tShownPaperLength> m_shownWidth;
};

// Runs the dialog for the line-style commands: IDOK or IDCANCEL.
CAD_EXPORT int cadRunPolylineStyleDialog(tCadView* window, tLineStyle& style, int layerPen);
// Makes the dialog the polyline dialog of the line-style commands.
CAD_EXPORT void cadRegisterPolylineStyleDialog();
