#pragma once
// The "Balloon Defaults" dialog (`CBalloonSettingsDlg`): the fixed size of
// text balloons in characters (0 grows with the text), arrows on balloons
// and two rows of text, kept in the drawing's text-balloon record.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/draw/balloons.h"  // TextBalloonLayout
#include "platform/ui/dialog.h"

class tDrawingDocument;

class CAD_EXPORT CBalloonSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 125;
    static constexpr int kSize = 101;
    static constexpr int kArrows = 102;
    static constexpr int kTwoRows = 103;

    CBalloonSettingsDlg(tDrawingDocument& engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    tDrawingDocument& m_engine;
};
