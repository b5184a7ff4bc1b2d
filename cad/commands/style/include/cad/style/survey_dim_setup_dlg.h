#pragma once
// The "Survey Dimension Setup" dialog over the survey fields of a drawing's
// dimension defaults (text orientation, layout, bearing rounding and sense,
// distance decimals), and its verb SURVEYDIMSETUP.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadEngine;
class tDrawingDocument;

class CAD_EXPORT CSurveyDimSetupDlg : public CDialog {
public:
    static constexpr int IDD = 177;
    static constexpr int kFollowsBearing = 100;
    static constexpr int kUpright = 101;
    static constexpr int kBearingOnTop = 102;
    static constexpr int kDistanceOnTop = 103;
    static constexpr int kBothOnTop = 104;
    static constexpr int kDistanceOnly = 105;
    static constexpr int kRoundSeconds = 106;
    static constexpr int kCounterClockwise = 107;
    static constexpr int kDecimals = 2646;
    static constexpr int kAllDistances = 2647;
    // What the two edits accept.
    static constexpr int kMaxValue = 16;

    CSurveyDimSetupDlg(tDrawingDocument& drawing, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    // The edit's whole number from 0 to kMaxValue; false, after the range
    // message with the focus on the edit, for anything else.
    bool ReadSmallNumber(int id, std::int16_t& value);

    tDrawingDocument& m_drawing;
};

CAD_EXPORT std::int32_t cadSurveyDimSetupCommand(tCadEngine& engine);  // SURVEYDIMSETUP
