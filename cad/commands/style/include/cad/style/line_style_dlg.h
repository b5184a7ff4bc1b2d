#pragma once
// The line defaults dialog ("LineStyle") and the "Apply what?" dialog that
// chooses which attributes an apply copies.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/style/line_style.h"
#include "platform/ui/dialog.h"

class CFloatEdit;
class CLineTypeCombo;

class CAD_EXPORT CLineStyleDlg : public CDialog {
public:
    static constexpr int IDD = 142;
    static constexpr int kLineTypeList = 101;
    static constexpr int kPen = 102;
    static constexpr int kWidth = 103;
    static constexpr int kUnits = 104;
    static constexpr int kTakeFrom = 105;
    static constexpr int kApply = 106;

    // The combo of the line types (owner-drawn, with samples).
    CLineTypeCombo& LineTypes() { return *m_lineTypes; }

    // Works on a copy of the style (line type in dialog form), which OK
    // copies over the caller's.
    CLineStyleDlg(tCadView* window, tLineStyle& style, int layerPen, CWnd* parent = nullptr);
    ~CLineStyleDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    int LineTypeCount() const;
    int ListPosition() const;
    void ShowValues();
    void ShowPen();
    void ReadValues();
    void LineTypeChosen();
    void UnitsChosen();

    tCadView* m_window;
    tLineStyle& m_callerStyle;
    tLineStyle m_style;
    int m_layerPen;
    int m_unit = 0;
    std::unique_ptr<CFloatEdit> m_widthEdit;
    std::unique_ptr<CLineTypeCombo> m_lineTypes;
};

class CAD_EXPORT CLineDefApply : public CDialog {
public:
    static constexpr int IDD = 108;
    static constexpr int kAll = 101;
    static constexpr int kLineType = 1028;
    static constexpr int kPen = 1029;
    static constexpr int kWidth = 1030;
    static constexpr int kSymbol = 1031;
    static constexpr int kSpline = 1032;
    static constexpr int kFill = 1033;
    static constexpr int kClosed = 1034;

    // Building it puts the apply flags at rest for the polyline flag.
    CLineDefApply(CWnd* parent, int polylineFlag);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowFlags();
    void ReadFlags();

    bool m_polyline;
};
