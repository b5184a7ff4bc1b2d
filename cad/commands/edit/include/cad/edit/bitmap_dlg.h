#pragma once
// The dialogs of raster images: "Set Bitmap parameters" (CBitmapDlg) on one
// bitmap record, "Bitmap Placement" (CBmpCoordsDlg) correcting the position
// read from an image's georeference, and "Bitmap List" (CBmpListDlg).

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "core/number_edit.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

class CAD_EXPORT CBitmapDlg : public CDialog {
public:
    static constexpr int IDD = 162;
    static constexpr int kWidth = 101, kHeight = 102, kPlaceholder = 103, kResample = 104, kAngle = 105,
                         kClip = 2670;
    // Ends with IDOK, IDCANCEL or this after the clip button (the values applied first).
    static constexpr int kClipRegion = 15;

    // object: the drawing object holding the record, whose extents follow a new
    // angle; null for a record outside the drawing (a prototype).
    CBitmapDlg(std::uint8_t* record, tDrawingDocument& document, CWnd* parent = nullptr,
               std::uint8_t* object = nullptr);
    ~CBitmapDlg() override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool Apply();

    std::uint8_t* m_record;
    tDrawingDocument& m_document;
    std::uint8_t* m_object;
    CFloatEdit m_angle;
    std::int16_t m_savedDecimals = 0;
};

class CAD_EXPORT CBmpCoordsDlg : public CDialog {
public:
    static constexpr int IDD = 169;
    static constexpr int kLeft = 2586, kTop = 2587, kRotation = 2683;

    CBmpCoordsDlg(double left, double top, double rotation, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    double left, top, rotation;

private:
    CFloatEdit m_left, m_top, m_rotation;
};

class CAD_EXPORT CBmpListDlg : public CDialog {
public:
    static constexpr int IDD = 175;
    static constexpr int kList = 2634;

    explicit CBmpListDlg(std::vector<std::string> lines, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::string> m_lines;
};
