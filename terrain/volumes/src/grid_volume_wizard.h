#pragma once
// "DTM Volumes Wizard": five pages passed once in order (no Back). Page 0
// chooses the kind of grid, page 1 its surfaces and lays the sheets out,
// page 2 the interval (with a preview of the sheets) and description, page 3
// the search distances (and a single surface's datum) and, when left, runs
// the computation; page 4 says where the results went. The sheet owns the
// grid header and the sheet table the pages fill.

#include <cstdint>
#include <memory>

#include "core/number_edit.h"
#include "database/points/surface_combo.h"
#include "grid_volumes.h"
#include "platform/ui/property_sheet.h"

// The three kinds of grid (kGridSingleSurface ... kGridDifference).
struct GridKind {
    const char* status;       // the status line's text
    const char* description;  // shown on the wizard's first page
    bool singleSurface;
    std::int16_t headerKind;  // the grid header's difference flag
};
const GridKind& terrainGridKind(int mode);
// The family's mode and single-surface flag set to the kind's, its status shown.
void terrainApplyGridKind(int mode);

// Posted to the sheet round the computation: 0 puts the CAD window in front
// of the sheet, 1 the sheet back in front.
inline constexpr UINT kGridWizardShowSheet = WM_USER + 200;

// What every page shares: its help page and, where it has any, its buffers.
class CGridWizardPage : public CPropertyPage {
public:
    CGridWizardPage(const DlgTemplate& pageTemplate, const char* helpPage);
    void SetBuffers(GRIDHEADER* header, GridSheetTable* sheets);
    BOOL OnHelpInfo(void* helpInfo) override;

protected:
    // The wizard's buttons for this page, and its tool tips when they are on.
    void ShowButtons(DWORD buttons);
    void SetTips(std::initializer_list<std::pair<int, const char*>> tips);

    GRIDHEADER* m_header = nullptr;
    GridSheetTable* m_sheets = nullptr;

private:
    const char* m_helpPage;
};

class CDTMVolPage0Dlg : public CGridWizardPage {
public:
    static constexpr int kSingle = 10289, kGroundDesign = 10290, kDifference = 10291, kDescription = 10300;
    CDTMVolPage0Dlg();
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    int CheckedKind() const;
    void ShowDescription();
};

class CDTMVolPage1Dlg : public CGridWizardPage {
public:
    static constexpr int kLabel1 = 10292, kLabel2 = 10293, kSurface1 = 10294, kSurface2 = 10295;
    CDTMVolPage1Dlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

private:
    CSurfaceCombo m_surface1;
    CSurfaceCombo m_surface2;
};

class CDTMVolPage2Dlg : public CGridWizardPage {
public:
    static constexpr int kInterval = 1101, kPreview = 1102, kName = 1061;
    static constexpr int kNameLength = 50;
    CDTMVolPage2Dlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The sheets laid out at the edit's interval, or again at the previous
    // one (put back into the edit) when that needs too many sheets.
    void LayOutAtEditInterval();

    CFloatEdit m_interval;
};

class CDTMVolPage3Dlg : public CGridWizardPage {
public:
    static constexpr int kLabel1 = 10296, kLabel2 = 10297, kEdit1 = 10298, kEdit2 = 10299;
    static constexpr int kExplanation = 10302;  // what the hole distance leaves out
    CDTMVolPage3Dlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

private:
    // The distances (and datum) from the edits into the state and the job;
    // false when an edit put its value back into range.
    bool Store();

    CFloatEdit m_edit1;
    CFloatEdit m_edit2;
};

class CDTMVolPage4Dlg : public CGridWizardPage {
public:
    static constexpr int kText = 10301;
    CDTMVolPage4Dlg();
    BOOL OnSetActive() override;
};

class CDTMVolWizDlg : public CPropertySheet {
public:
    explicit CDTMVolWizDlg(CWnd* parent);
    ~CDTMVolWizDlg() override;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const GRIDHEADER& Header() const { return *m_header; }
    const GridSheetTable& Sheets() const { return *m_sheets; }

    CDTMVolPage0Dlg page0;
    CDTMVolPage1Dlg page1;
    CDTMVolPage2Dlg page2;
    CDTMVolPage3Dlg page3;
    CDTMVolPage4Dlg page4;

private:
    std::unique_ptr<GRIDHEADER> m_header;
    std::unique_ptr<GridSheetTable> m_sheets;
};

// The picture of a grid kind's radio button (resource 10057, 10058 or
// 10059), drawn at the size asked.
void terrainDrawGridKindPicture(int resource, int width, int height, CBitmap& picture);
