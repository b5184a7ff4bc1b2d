#pragma once
// The "DWG/DXF Conversion Settings" dialog (DXFSETTINGS): the import and
// export font maps of CAD.INI on the two sheets of a grid, the target
// version and the treatment of southern-hemisphere survey coordinates.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/exchange/dwg_font_grid.h"
#include "platform/ui/dialog.h"

class INI_LIST;
class tDrawingDocument;

// The dialog's font grid: the font grid of the wizards.
class CAD_EXPORT CDXFSettingsGrid : public CDWGFontGrid {};

class CAD_EXPORT CDXFSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 127;
    static constexpr int kGrid = 2512, kVersionGroup = 119, kSurveyGroup = 2696;
    static constexpr int kR12 = 112, kR13 = 113, kR14 = 114, kR2000 = 115, kR2004 = 116, kR2007 = 117,
                         kR2010 = 118;
    static constexpr int kDoNothing = 2699, kNegate = 2700, kTwist = 2701;

    // ini: CAD.INI of the user folder when null.
    explicit CDXFSettingsDlg(CWnd* parent = nullptr, INI_LIST* ini = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    CDXFSettingsGrid& Grid() { return m_grid; }
    // The installed families with their bold and italic variants, sorted.
    static std::vector<std::string> DrawingFonts();
    static const std::vector<std::string>& DxfFonts();
    // The version radio of a TargetVersion (2000-2002 for any other value), and the TargetVersion of a radio.
    static int VersionRadio(int targetVersion);
    static int RadioVersion(int radio);

private:
    CDXFSettingsGrid m_grid;
    INI_LIST* m_ini;
    std::string m_fontList;
    int m_targetVersion = 12;
    int m_radio = kR12;
    int m_surveySwap = 0;
};

// Verb DXFSETTINGS: the dialog unless a macro supplies input; 0.
CAD_EXPORT std::int32_t cadShowDxfSettings(tDrawingDocument& engine);
