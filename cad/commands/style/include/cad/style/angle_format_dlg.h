#pragma once
// The "Angular Format" dialog (120): how a drawing shows angles (unit,
// decimals, direction of zero degrees, sense of measurement), edited on a copy
// of the 272-byte drawing-defaults record and written back whole on OK only.

#include <array>
#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CAngleFormatDlg : public CDialog {
public:
    static constexpr int IDD = 120;
    static constexpr int kUnit = 101;
    static constexpr int kDecimals = 102;
    static constexpr int kZeroEast = 103;
    static constexpr int kZeroNorth = 104;
    static constexpr int kZeroWest = 105;
    static constexpr int kZeroSouth = 106;
    static constexpr int kClockwise = 107;
    static constexpr int kAnticlockwise = 108;
    static constexpr int kZeroCaption = 109;

    // record: the caller's drawing-defaults record (kDrawingDefaultsLength bytes).
    CAngleFormatDlg(CWnd* parent, std::uint8_t* record);
    ~CAngleFormatDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    // Bearings fix their own zero and sense: their controls are disabled.
    void ApplyUnitRule();

    std::uint8_t* m_record;
    std::array<std::uint8_t, kDrawingDefaultsLength> m_copy{};
    struct Edits;
    std::unique_ptr<Edits> m_edits;
};
