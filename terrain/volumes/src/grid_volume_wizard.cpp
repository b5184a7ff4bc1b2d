// The wizard's sheet, its pages' shared behaviour, and the run of it.

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "grid_volume_wizard.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/grid_volume_commands.h"
#include "terrain_families.h"
#include "terrain_state.h"

// Holds the wizard's sheet and what its pages share. One grid header and one sheet table belong to
// the sheet, and the first four pages get plain pointers to them. terrainGridVolumeWizard loads
// surfaces, hole distances and description from the job defaults into the shared family state
// before the modal loop starts, because the pages fill their controls from that state. A page
// brackets its computation with two posted messages, and the sheet's WindowProc answers them by
// changing which window is in front.
CGridWizardPage::CGridWizardPage(const DlgTemplate& pageTemplate, const char* helpPage)
    : CPropertyPage(pageTemplate), m_helpPage(helpPage) {}

void CGridWizardPage::SetBuffers(GRIDHEADER* header, GridSheetTable* sheets) {
    m_header = header;
    m_sheets = sheets;
}

BOOL CGridWizardPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, (std::string("Terrain/Dialogs/") + m_helpPage).c_str());
    return TRUE;
}

void CGridWizardPage::ShowButtons(DWORD buttons) {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(buttons);
}

// An id the page does not have is skipped, and with tips switched off in the terrain state no text
// is set.
void CGridWizardPage::SetTips(std::initializer_list<std::pair<int, const char*>> tips) {
    const bool on = terrainState().toolTips != 0;
    EnableToolTips(on ? TRUE : FALSE);
    if (!on)
        return;
    for (const auto& [id, text] : tips)
        if (CWnd* control = GetDlgItem(id))
            control->SetToolTip(text);
}

// The pages are declared before the two unique_ptrs, so header and table are destroyed first: a
// page's destructor must not touch its buffers.
CDTMVolWizDlg::CDTMVolWizDlg(CWnd* parent)
    : CPropertySheet("DTM Volumes Wizard", parent),
      m_header(std::make_unique<GRIDHEADER>()),
      m_sheets(std::make_unique<GridSheetTable>()) {
    // Filling with zero bytes requires GRIDHEADER to stay a plain structure; a member with a
    // constructor of its own would be overwritten here.
    std::memset(m_header.get(), 0, sizeof(GRIDHEADER));
    m_sheets->fill(RRect{});
    // page4 is not in this list, so its m_header and m_sheets stay null and its code must not use
    // them.
    for (CGridWizardPage* page :
         {static_cast<CGridWizardPage*>(&page0), static_cast<CGridWizardPage*>(&page1),
          static_cast<CGridWizardPage*>(&page2), static_cast<CGridWizardPage*>(&page3)})
        page->SetBuffers(m_header.get(), m_sheets.get());
    AddPage(&page0);
    AddPage(&page1);
    AddPage(&page2);
    AddPage(&page3);
    AddPage(&page4);
}

CDTMVolWizDlg::~CDTMVolWizDlg() = default;

BOOL CDTMVolWizDlg::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    // Sized round the first page once its layout has run, then centred on
    // the frame.
    RECT sheet{};
    GetWindowRect(&sheet);
    MoveWindow(&sheet);
    GetWindowRect(&sheet);
    // Without a parent the sheet is centred on itself and stays put: left 100, right 500 gives
    // (600 - 400) / 2 = 100.
    RECT over = sheet;
    if (CWnd* parent = GetParent())
        parent->GetWindowRect(&over);
    const int width = sheet.right - sheet.left, height = sheet.bottom - sheet.top;
    MoveWindow((over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2, width, height);
    return TRUE;
}

LRESULT CDTMVolWizDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kGridWizardShowSheet)
        return CPropertySheet::WindowProc(message, wParam, lParam);
    // Hiding a modal sheet would end its loop here, so the frame showing the
    // computation is put in front of it instead, and the sheet back after.
    CWnd* parent = GetParent();
    if (wParam == 0 && parent != nullptr)
        parent->BringWindowToTop();
    else if (wParam == 1)
        BringWindowToTop();
    return 0;
}

int terrainGridVolumeWizard() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.groundSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    f.designSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2));
    f.groundHole = coreGetJobDefaultDouble("DTM", "BaseHole", 30.0);
    f.designHole = coreGetJobDefaultDouble("DTM", "WorkHole", 100.0);
    char name[256] = {};
    coreGetJobDefault("DTM", "Name", "", name, sizeof name);
    // Cut to the length the description edit accepts, since the job's text may be up to 255
    // characters.
    f.description = std::string(name).substr(0, CDTMVolPage2Dlg::kNameLength);
    CDTMVolWizDlg wizard(terrainState().frame);
    wizard.SetWizardMode();
    // 0 does not mean that nothing was computed: cancelling on the last page also gives 0, after
    // the search page has run the computation.
    return wizard.DoModal() == ID_WIZFINISH ? 1 : 0;
}
