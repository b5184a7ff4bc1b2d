#pragma once
// The "ArrowStyle" dialog (`CArrowSettingsDlg`) on an arrow-settings block:
// arrow, blob or slash, the head's length and width in a paper unit, the
// pen; "Take From" and "Apply" work with the selected arrows.

#include <array>
#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class CFloatEdit;
class tDrawingDocument;

class CAD_EXPORT CArrowSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 126;
    static constexpr int kArrow = 101;
    static constexpr int kBlob = 102;
    static constexpr int kSlash = 103;
    static constexpr int kLength = 104;
    static constexpr int kWidth = 105;
    static constexpr int kPen = 106;
    static constexpr int kTakeFrom = 107;
    static constexpr int kApply = 108;
    static constexpr int kUnits = 110;
    // The view defaults' int16 that keeps the unit last used for arrows.
    static constexpr std::int32_t kArrowUnitField = 56;

    // Edits a copy of block (24 bytes) of the drawing; OK writes the copy
    // back. layer is the one pen 256 refers to, whose colour the pen dialog
    // shows (the pen button here shows its caption only).
    CArrowSettingsDlg(tDrawingDocument& engine, std::uint8_t* block, int layer, CWnd* parent = nullptr);
    ~CArrowSettingsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    // The working copy.
    const std::uint8_t* Block() const { return m_block.data(); }

private:
    int Kind() const;  // the radio button of the block's flags
    void ShowBlock();
    void ShowKind(int kind);
    void ShowPen();
    void ReadSizes();
    void ReadDialog();
    void UnitChosen();

    tDrawingDocument& m_engine;
    std::uint8_t* m_callerBlock;
    std::array<std::uint8_t, kArrowDefaultsLength> m_block{};
    int m_unit = 0;
    std::unique_ptr<CFloatEdit> m_lengthEdit;
    std::unique_ptr<CFloatEdit> m_widthEdit;
};
