#pragma once
// The "Drawing defaults" dialog (121): paper size and orientation, scale type
// and ratio (architectural and engineering lists, or a metric paper-to-world
// ratio), working units, Cartesian or surveyor coordinates, coordinate
// decimals, the isometric preset and the angle format of a drawing-defaults
// record. It works on its own copy; the copy goes back only on OK.

#include <array>
#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class tCadView;

class CAD_EXPORT CDrawingSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 121;
    static constexpr int kPaperSize = 101;
    static constexpr int kScaleRatio = 102;
    static constexpr int kUnitsButton = 103;
    static constexpr int kPortraitPicture = 104;
    static constexpr int kLandscapePicture = 105;
    static constexpr int kPortrait = 106;
    static constexpr int kLandscape = 107;
    static constexpr int kCartesian = 108;
    static constexpr int kSurveyor = 109;
    static constexpr int kDecimals = 110;
    static constexpr int kIsometric = 111;
    static constexpr int kSurveyorSetup = 112;
    static constexpr int kAngleFormat = 113;
    static constexpr int kScaleType = 120;
    static constexpr int kScaleList = 121;
    static constexpr int kPaperLabel = 122;
    static constexpr int kPaperUnitsLabel = 123;
    static constexpr int kPaperAmount = 124;
    static constexpr int kPaperUnits = 125;
    static constexpr int kRealLabel = 126;
    static constexpr int kRealAmount = 127;

    // record: the caller's drawing-defaults record (kDrawingDefaultsLength
    // bytes).
    CDrawingSettingsDlg(CWnd* parent, std::uint8_t* record);
    ~CDrawingSettingsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;
    void OnCancel() override;

    // The dialog's working copy.
    const std::uint8_t* Copy() const { return m_copy.data(); }

private:
    // Shows the copy, applying the scale type's units and nearest scale first.
    void Refresh();
    void ApplyScaleType();
    void ShowMetricScale();
    void TakeMetricScale();
    void ChoosePaper();
    void ChooseCoordinates();
    void PaintPicture(CDC& dc, bool portrait);

    std::int16_t Short(std::int32_t offset) const;
    void SetShort(std::int32_t offset, int value);
    double Double(std::int32_t offset) const;
    void SetDouble(std::int32_t offset, double value);

    std::uint8_t* m_record;
    std::array<std::uint8_t, kDrawingDefaultsLength> m_copy{};
    int m_listedScaleType = -1;  // the type whose scales list 121 holds
    struct Edits;
    std::unique_ptr<Edits> m_edits;
};

// Runs the dialog over the caller's copy of a drawing-defaults record, the
// window as parent, then gives the focus back to the window. The dialog
// result: IDOK when the copy holds new values.
CAD_EXPORT int cadDrawingSettingsDialog(tCadView* window, std::uint8_t* record);
