#pragma once
// Surveyor coordinates: the "Surveyor Settings" dialog over the drawing
// defaults (origin, coordinate order, hemisphere), the step that places the
// origin at a known point picked on the screen, and CHGCOORD, which switches
// between Cartesian and surveyor coordinates by typed answers.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadEngine;

// Fields of the drawing defaults (record type 24) the surveyor settings use.
struct SurveyDefaultsLayout {
    static constexpr std::int32_t kScale = 14;       // double
    static constexpr std::int32_t kCartesian = 22;   // int16: 1 Cartesian, 0 surveyor
    static constexpr std::int32_t kOrder = 24;       // int16: 1 origin X first, 0 origin Y first
    static constexpr std::int32_t kOriginY = 26;     // double, along the horizontal axis
    static constexpr std::int32_t kOriginX = 34;     // double, along the vertical axis
    static constexpr std::int32_t kSouthern = 50;    // int16
    static constexpr std::int32_t kUnits = 52;       // int16
    static constexpr std::int32_t kAngleBase = 180;  // int16 degrees
    static constexpr std::int32_t kCounterClockwise = 182;
    static constexpr std::int32_t kCoordinateDecimals = 190;
    static constexpr std::int32_t kUnitFactor = 238;  // double
};

// Set by the surveyor settings dialog's check box: the drawing-defaults
// command then asks for the known point. Process-wide.
extern CAD_EXPORT bool gSetOriginAtKnownPoint;

class CAD_EXPORT CSurveySettingsDlg : public CDialog {
public:
    static constexpr int IDD = 124;
    static constexpr int kOrigin = 101;
    static constexpr int kKnownPoint = 102;
    static constexpr int kNorthingEasting = 103;
    static constexpr int kEastingNorthing = 104;
    static constexpr int kNorthern = 105;
    static constexpr int kSouthern = 106;

    // record: a drawing-defaults record; OK writes the origin, order and
    // hemisphere into it, a hemisphere change its angle base and sense at once.
    CSurveySettingsDlg(CWnd* parent, std::uint8_t* record);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    void ShowOrigin();
    void TakeOrigin();

    std::uint8_t* m_record;
    double m_originY = 0, m_originX = 0;
    std::int16_t m_order = 0, m_southern = 0, m_units = 0, m_inchDenominator = 0;
};

// Asks for the point whose coordinates the record's origin fields hold (as
// typed in the dialog) and moves the origin so that the point gets them.
// 0, or non-zero when the point was cancelled (nothing changes).
CAD_EXPORT int cadSetOriginAtKnownPoint(tCadEngine& engine, std::uint8_t* record);

CAD_EXPORT std::int32_t cadChangeCoordinatesCommand(tCadEngine& engine);  // CHGCOORD
