#pragma once
// The "Dimension Settings" dialog over a copy of a view's dimension defaults,
// and the "Select Dim " dialog that chooses which dimension attributes the
// settings dialog's "Apply" writes into selected dimensions.

#include <array>

#include "cad/base/cad_export.h"
#include "cad/render/dimension_defaults.h"
#include "platform/ui/dialog.h"

class tCadEngine;
class tDrawingDocument;

class CAD_EXPORT CDimDefaultDlg : public CDialog {
public:
    static constexpr int IDD = 154;
    static constexpr int kGap = 101;
    static constexpr int kOvershoot = 102;
    static constexpr int kWitnessPen = 103;
    static constexpr int kDecimals = 104;
    static constexpr int kFonts = 106;
    static constexpr int kArrowLength = 107;
    static constexpr int kArrow = 108;
    static constexpr int kBlob = 109;
    static constexpr int kSlash = 110;
    static constexpr int kArrowWidth = 111;
    static constexpr int kMechanical = 112;
    static constexpr int kArchitectural = 113;
    static constexpr int kUnits = 114;
    static constexpr int kTextPen = 116;
    static constexpr int kTextHeight = 117;
    static constexpr int kLineFeed = 118;
    static constexpr int kSeparator = 1055;
    static constexpr int kApply = 2530;
    static constexpr int kAlwaysDecimals = 2647;

    // Edits the drawing's dimension defaults.
    CDimDefaultDlg(tCadEngine& engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    // The working copy (what OK writes).
    const tDimensionDefault& Record() const { return m_record; }

private:
    void ShowValues();
    void ShowSizes();
    void ReadSizes();
    void ReadDialog();
    void ChoosePen(std::int32_t& pen);

    tCadEngine& m_engine;
    tDimensionDefault m_record;
    int m_unit = 0;
    std::int32_t m_witnessPen = 0;
    std::int32_t m_textPen = 0;
};

// The number of selected dimension elements (record types 7 to 9).
CAD_EXPORT int cadCountSelectedDimensions(tDrawingDocument& engine);

class CAD_EXPORT CDimDefApplyDlg : public CDialog {
public:
    static constexpr int IDD = 156;
    // The flags in the order the dialog takes them, and their check boxes.
    enum Flag {
        kAll,
        kArrowLength,
        kArrowWidth,
        kFont,
        kWitnessGap,
        kSeparator,
        kWitnessPen,
        kWitnessOvershoot,
        kNumberDecimals,
        kFlagCount
    };
    static constexpr std::array<int, kFlagCount> kBoxes = {2538, 2534, 2535, 2537, 2532,
                                                           2536, 2531, 2533, 2539};

    CDimDefApplyDlg(const std::array<int*, kFlagCount>& flags, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    std::array<int*, kFlagCount> m_flags;
};
