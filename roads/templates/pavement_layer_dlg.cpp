/*
 * Looks up catalogue designs from the positions of four drop-down lists and offers them as picture
 * buttons. A new selection in a list, or a class taken from the traffic calculator, runs LookUp
 * again, so that m_options and the buttons follow the lists. Pressing an offered picture stores
 * the list positions as the project's default, records the option and ends the dialog. The getters
 * then reach the layers in m_options through m_chosen, and roadDesignPavementLayers copies them to
 * its caller.
 */
#include "templates/pavement_layer_dlg.h"

#include <array>
#include <cstdio>

#include "cad/window/image_button.h"
#include "core/defaults.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/setting_list.h"
#include "templates/e80_dlg.h"
#include "templates/e80_traffic.h"
#include "templates/pavement_pictures.h"

namespace {

using D = CPavementLayerDlg;

// The picture buttons start hidden and disabled; LookUp brings up those that have a design to
// show.
constexpr DWORD kPictureButton = BS_OWNERDRAW | WS_DISABLED | DLG_HIDDEN;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Pavement Layer Designer",
    {
        {-1, DlgKind::Static, "Pavement type", nullptr, 7, 9, 80, 8},
        {D::kPavementType, DlgKind::ComboDropList, "", nullptr, 7, 19, 120, 90},
        {-1, DlgKind::Static, "Climatic region", nullptr, 7, 37, 80, 8},
        {D::kClimaticRegion, DlgKind::ComboDropList, "", nullptr, 7, 47, 120, 60},
        {-1, DlgKind::Static, "Road category", nullptr, 7, 65, 80, 8},
        {D::kRoadCategory, DlgKind::ComboDropList, "", nullptr, 7, 75, 55, 60},
        {-1, DlgKind::Static, "Traffic class (E80/lane)", nullptr, 7, 93, 90, 8},
        {D::kTrafficClass, DlgKind::ComboDropList, "", nullptr, 7, 103, 55, 70},
        {D::kCalculateClass, DlgKind::PushButton, "&Calculate class", nullptr, 67, 102, 60, 14},
        {D::kFirstOption, DlgKind::PushButton, "", nullptr, 137, 19, 62, 70, kPictureButton},
        {D::kSecondOption, DlgKind::PushButton, "", nullptr, 205, 19, 62, 70, kPictureButton},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 214, 102, 53, 14},
    },
    274,
    123,
};

const std::array<DbfToolTip, 7> kTips{{
    {D::kPavementType, "Select the desired pavement type"},
    {D::kClimaticRegion, "Select the climatic region. Only applicable to Granular base pavements"},
    {D::kRoadCategory, "Select the road category"},
    {D::kTrafficClass, "Select the required traffic class"},
    {D::kCalculateClass, "Click this button to calculate the traffic class"},
    {D::kFirstOption, "Select the first TRH4 option that satisfies your criteria"},
    {D::kSecondOption, "Select the second TRH4 option that satisfies your criteria"},
}};

// The position of an entry in these four tables is what goes to trh4Designs and into the stored
// default, so reordering one changes both the lookup and the meaning of settings already saved.
const char* const kTypes[kPavementTypes] = {"Granular bases",     "Bitumen hot-mix bases",
                                            "Tar hot-mix bases",  "Cemented bases",
                                            "Concrete Pavements", "Waterbound macadam bases"};
const char* const kRegions[kClimaticRegions] = {"Wet", "Moderate", "Dry"};
const char* const kCategories[kRoadCategories] = {"A", "B", "C"};
const char* const kClasses[kTrafficClasses] = {"E0", "E1", "E2", "E3", "E4"};

constexpr const char* kDefaultsSection = "Vazuv";
constexpr const char* kDefaultsKey = "PavementDefaults";

}  // namespace

struct CPavementLayerDlg::Fields {
    // In the order of the stored positions.
    std::array<CComboBox, 4> lists;
    // Button i shows and chooses m_options.options[i].
    std::array<CImageButton, 2> options;
};

CPavementLayerDlg::CPavementLayerDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Pavement_Layer_Designer_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because the unique_ptr can delete Fields only where that type is complete.
CPavementLayerDlg::~CPavementLayerDlg() = default;

BOOL CPavementLayerDlg::OnInitDialog() {
    CRoadHelpDialog::OnInitDialog();
    Fields& f = *m_fields;
    // The pictures are registered before LookUp gives the buttons their image numbers.
    RegisterPavementPictures();
    const struct {
        int id;
        const char* const* entries;
        int count;
    } lists[] = {{kPavementType, kTypes, kPavementTypes},
                 {kClimaticRegion, kRegions, kClimaticRegions},
                 {kRoadCategory, kCategories, kRoadCategories},
                 {kTrafficClass, kClasses, kTrafficClasses}};
    // The stored text holds the four positions in list order, read by fields counted from 1.
    // "3,0,1,2" selects Cemented bases, Wet, B and E2.
    const SettingList stored = SettingList::Job(kDefaultsSection, kDefaultsKey);
    for (int i = 0; i < 4; ++i) {
        CComboBox& list = f.lists[static_cast<std::size_t>(i)];
        list.SubclassDlgItem(lists[i].id, this);
        for (int e = 0; e < lists[i].count; ++e)
            list.AddString(lists[i].entries[e]);
        // A position the list does not hold reads as the first, as a missing one does.
        const int position = stored.Int(i + 1, 0);
        list.SetCurSel(position >= 0 && position < lists[i].count ? position : 0);
    }
    f.options[0].SubclassDlgItem(kFirstOption, this);
    f.options[1].SubclassDlgItem(kSecondOption, this);
    roadEnableDialogTips(*this);
    // Comes last, since it reads the filled lists and works on the attached buttons. Without it no
    // picture would show until a list was changed.
    LookUp();
    return TRUE;
}

void CPavementLayerDlg::LookUp() {
    Fields& f = *m_fields;
    // Both buttons are cleared first, because a new selection may offer fewer designs than the one
    // before and a leftover picture would then stand for nothing.
    for (CImageButton& button : f.options) {
        button.ShowWindow(SW_HIDE);
        button.EnableWindow(FALSE);
        button.SetImages(0, 0, 0);
    }
    const int type = f.lists[0].GetCurSel();
    m_options = trh4Designs(type, f.lists[1].GetCurSel(), f.lists[2].GetCurSel(), f.lists[3].GetCurSel());
    for (int i = 0; i < m_options.offered; ++i) {
        CImageButton& button = f.options[static_cast<std::size_t>(i)];
        // The same sum of base and picture number under which RegisterPavementPictures registers
        // the bitmap.
        const UINT picture =
            static_cast<UINT>(kPavementPictureBase + m_options.options[static_cast<std::size_t>(i)].picture);
        button.SetImages(picture, picture, 0);
        button.EnableWindow(TRUE);
        button.ShowWindow(SW_SHOW);
        button.Invalidate();
    }
    // Disabling the region list leaves its position alone, so the region is still there when
    // granular bases are selected again, and it is stored with the others.
    f.lists[1].EnableWindow(type == kGranularBases ? TRUE : FALSE);
}

void CPavementLayerDlg::OnCalculateClass() {
    CE80Dlg calculator(this);
    if (calculator.DoModal() != IDOK)
        return;
    // Setting a selection from code sends no CBN_SELCHANGE, so LookUp has to be called by hand
    // afterwards.
    m_fields->lists[3].SetCurSel(e80TrafficClass(calculator.GetDesignTraffic()));
    LookUp();
}

void CPavementLayerDlg::OnOption(int option) {
    // Stops a press on a button without a design before anything is stored: with one design
    // offered, option 1 ends here.
    if (option >= m_options.offered)
        return;
    const Fields& f = *m_fields;
    char positions[64];
    // Four ints of at most 11 characters and three commas take 47 characters, well within the
    // buffer.
    std::snprintf(positions, sizeof positions, "%d,%d,%d,%d", f.lists[0].GetCurSel(), f.lists[1].GetCurSel(),
                  f.lists[2].GetCurSel(), f.lists[3].GetCurSel());
    // Stored only when a design is chosen, so Cancel leaves the earlier default as it was.
    coreSetJobDefault(kDefaultsSection, kDefaultsKey, positions);
    m_chosen = option;
    EndDialog(IDOK);
}

BOOL CPavementLayerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // The four list ids run without a gap from kPavementType to kTrafficClass, which this range
    // test depends on.
    if (code == CBN_SELCHANGE && id >= kPavementType && id <= kTrafficClass) {
        LookUp();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        if (id == kCalculateClass) {
            OnCalculateClass();
            return TRUE;
        }
        if (id == kFirstOption || id == kSecondOption) {
            OnOption(id == kFirstOption ? 0 : 1);
            return TRUE;
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

int CPavementLayerDlg::GetLayerCount() const {
    // With nothing chosen the count is 0, so the range checks in the two getters below turn down
    // every layer before m_chosen, then -1, could be used as an index.
    return m_chosen < 0 ? 0 : m_options.options[static_cast<std::size_t>(m_chosen)].layerCount;
}

double CPavementLayerDlg::GetLayerThickness(int layer) const {
    if (layer < 0 || layer >= GetLayerCount())
        return 0.0;
    return m_options.options[static_cast<std::size_t>(m_chosen)]
        .layers[static_cast<std::size_t>(layer)]
        .thickness;
}

std::string CPavementLayerDlg::GetLayerDescriptor(int layer) const {
    if (layer < 0 || layer >= GetLayerCount())
        return {};
    return m_options.options[static_cast<std::size_t>(m_chosen)]
        .layers[static_cast<std::size_t>(layer)]
        .descriptor;
}

bool roadDesignPavementLayers(CWnd* parent, std::vector<PavementLayer>& layers) {
    CPavementLayerDlg dialog(parent);
    // An IDOK that did not come from a picture leaves the option at -1 and counts as no choice.
    if (dialog.DoModal() != IDOK || dialog.GetChosenOption() < 0)
        return false;
    layers.clear();
    for (int i = 0; i < dialog.GetLayerCount(); ++i)
        layers.push_back({dialog.GetLayerDescriptor(i), dialog.GetLayerThickness(i)});
    return true;
}
