#pragma once
// The two-page export wizard: the AutoCAD version to write, the treatment
// of southern-hemisphere survey coordinates and the pen map, then the font
// map. Each page writes its settings to CAD.INI as it is left; the export
// reads them from there.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/exchange/dwg_font_grid.h"
#include "platform/ui/property_sheet.h"

class INI_LIST;
class tDrawingDocument;

class CAD_EXPORT CDWGExportPage0 : public CPropertyPage {
public:
    static constexpr int IDD = 1894;
    static constexpr int kR12 = 112, kR2010 = 118, kPens = 2679, kSurveyGroup = 2696, kDoNothing = 2699,
                         kNegate = 2700, kTwist = 2701;
    CDWGExportPage0();
    void Setup(tDrawingDocument* window, INI_LIST* ini);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

private:
    int m_targetVersion = 15;
    int m_surveySwap = 0;
    int m_radio = 0;  // the last version radio set or read
    CDWGPenGrid m_pens;
    tDrawingDocument* m_window = nullptr;
    INI_LIST* m_ini = nullptr;
};

class CAD_EXPORT CDWGExportPage1 : public CPropertyPage {
public:
    static constexpr int IDD = 1895;
    static constexpr int kFonts = 2512;
    CDWGExportPage1();
    void Setup(INI_LIST* ini) { m_ini = ini; }
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

    CDWGFontGrid& Grid() { return m_fonts; }

private:
    void SaveFonts();
    CDWGFontGrid m_fonts;
    std::string m_fontList;
    INI_LIST* m_ini = nullptr;
};

class CAD_EXPORT CDWGExportWiz : public CPropertySheet {
public:
    // window: the drawing exported, also the pen colours' source; ini: CAD.INI of the user folder when null.
    explicit CDWGExportWiz(tDrawingDocument* window, INI_LIST* ini = nullptr);

    CDWGExportPage0 page0;
    CDWGExportPage1 page1;
};
