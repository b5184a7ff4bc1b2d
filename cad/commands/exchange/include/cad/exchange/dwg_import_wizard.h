#pragma once
// The two-page import wizard: how the drawing is placed (paper, scale,
// units of the AutoCAD drawing, centring, negation, coordinate system) with
// the pen map, then the font map. The first page edits the driver's copy of
// the drawing-defaults record; the maps go to CAD.INI.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/exchange/dwg_font_grid.h"
#include "cad/exchange/dwg_import_driver.h"
#include "platform/ui/property_sheet.h"

class INI_LIST;
class tDrawingDocument;

// The drawing units per unit of the nine units of the wizard's list.
CAD_EXPORT double cadDwgUnitsFactor(int index);
// The scale 1:N suggested for extents of the sides given (AutoCAD units) on
// a paper of the list in a unit of the list: one significant figure, at least 1.
CAD_EXPORT double cadSuggestDwgScale(int paper, double shortSide, double longSide, int units);

class CAD_EXPORT CDWGImportPage0 : public CPropertyPage {
public:
    static constexpr int IDD = 1888;
    static constexpr int kPaper = 101, kScale = 102, kUnitsLabel = 124, kUnits = 2505, kCentre = 2685,
                         kNegate = 2686, kCartesian = 2673, kNorthern = 2674, kSouthern = 2675,
                         kStatus = 2687, kPens = 2679;
    CDWGImportPage0();
    void Setup(std::uint8_t* settings, tDrawingDocument* window, const tDwgExtents& extents, bool editable,
               double twist, bool noCartesian, INI_LIST* ini);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SuggestScale(int paper);
    double ScaleShown() const;
    CDWGPenGrid& Pens() { return m_pens; }

private:
    void SurveyPreset();
    void ShowExtentsText();
    bool TwistIs180() const;
    int Units() const;

    std::uint8_t* m_settings = nullptr;
    tDwgExtents m_extents;
    double m_shortSide = 0, m_longSide = 0, m_twist = 0;
    bool m_editable = false, m_valid = false, m_noCartesian = false;
    tDrawingDocument* m_window = nullptr;
    INI_LIST* m_ini = nullptr;
    CDWGPenGrid m_pens;
};

class CAD_EXPORT CDWGImportPage1 : public CPropertyPage {
public:
    static constexpr int IDD = 1889;
    static constexpr int kFonts = 2512;
    CDWGImportPage1();
    void Setup(INI_LIST* ini) { m_ini = ini; }
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

private:
    void SaveFonts();
    CDWGFontGrid m_fonts;
    INI_LIST* m_ini = nullptr;
};

class CAD_EXPORT CDWGImportWiz : public CPropertySheet {
public:
    // ini: CAD.INI of the user folder when null.
    CDWGImportWiz(std::uint8_t* settings, tDrawingDocument* window, const tDwgExtents& extents, bool editable,
                  double twist, bool noCartesian, INI_LIST* ini = nullptr);
    // ID_WIZFINISH when finished, else IDCANCEL.
    int Run();

    CDWGImportPage0 page0;
    CDWGImportPage1 page1;
};
