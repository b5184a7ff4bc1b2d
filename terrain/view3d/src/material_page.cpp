/*
 * Edits the view's shininess, colouring and texture, loading the controls from the record in
 * OnSetActive and writing them back in Commit. The hues in degrees wait in m_startHue and
 * m_endHue, because their buttons show just a colour, while the pen buttons hold their own pens.
 * Some changes reach the record before Commit: a spin step writes the shininess, OnApplyTexture
 * the two texture flags, and OnSetActive the pens' present colours. CorrectsShininess stands
 * before both Commit and OnKillActive, so a value that had to be corrected is seen before it is
 * taken.
 */
#include "material_page.h"

#include <string>

#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "hsv_dlg.h"
#include "platform/ui/common_dialogs.h"
#include "terrain_state.h"
#include "view3d_tables.h"
#include "view_wnd.h"

namespace {

// Pairs of label and pattern, parted by bars and ended by a double bar. Both TIFF entries have the
// pattern *.tif, so the chosen path doesn't tell them apart.
constexpr const char* kTextureFilter =
    "Windows BMP files (*.bmp)|*.bmp|GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jpg|TIFF files "
    "(*.tif)|*.tif|Compressed TIFF files (*.tif)|*.tif|TARGA files (*.tga)|*.tga|PCX files (*.pcx)|*.pcx||";

}  // namespace

COLORREF terrain3DPenColour(int pen) {
    CCadWindow* cad = terrainState().cad;
    return cad != nullptr ? cad->gsGetPenColor(pen) : RGB(0, 0, 0);
}

struct C3DViewP2Dlg::Controls {
    CIntEdit shininess;
    CColourButton startHue, endHue, basePen, terracePen;
};

C3DViewP2Dlg::C3DViewP2Dlg()
    : C3DViewPage(kView3DMaterialPage, "#3D_View_Material_Tab", terrain3DMaterialPageTip),
      m_controls(std::make_unique<Controls>()) {}

C3DViewP2Dlg::~C3DViewP2Dlg() = default;

BOOL C3DViewP2Dlg::OnInitDialog() {
    C3DViewPage::OnInitDialog();
    Controls& c = *m_controls;
    AddSpinField(kShininess, c.shininess, kShininessSpin, 0, 128, 1);
    // CheckRadioButton clears every button between the first two ids and checks the third, so the
    // ids of a group must stay together and in rising order. The choices made here stand until
    // OnSetActive shows the record's.
    CheckRadioButton(kByHeight, kConstant, kByHeight);
    c.startHue.SubclassDlgItem(kStartHue, this);
    c.endHue.SubclassDlgItem(kEndHue, this);
    // The page opens the hue dialog for them.
    c.startHue.DisableClick();
    c.endHue.DisableClick();
    c.basePen.SubclassDlgItem(kBasePen, this);
    c.terracePen.SubclassDlgItem(kTerracePen, this);
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(kTextureFile)))
        name->LimitText(kTextureNameLimit);
    // There is no texture to apply yet; ChooseTexture enables the box once the file field has
    // text.
    Enable(kApplyTexture, false);
    CheckRadioButton(kStretch, kRepeat, kStretch);
    m_initialised = true;
    return TRUE;
}

BOOL C3DViewP2Dlg::OnSetActive() {
    if (m_record == nullptr)
        return C3DViewPage::OnSetActive();
    Controls& c = *m_controls;
    MaterialParams& m = *m_record;
    ShowWhole(c.shininess, m.shininess);
    // Only a stored 1 means colouring by height; any other number shows as constant.
    CheckRadioButton(kByHeight, kConstant, m.colourByHeight == 1 ? kByHeight : kConstant);
    m_startHue = m.startHue;
    m_endHue = m.endHue;
    ShowHue(kStartHue, m_startHue);
    ShowHue(kEndHue, m_endHue);
    m_basePen = m.basePen;
    m_terracePen = m.terracePen;
    // The record's colours are looked up again from the pen numbers at each activation, so they
    // follow the CAD window's present pens even when the user edits nothing.
    m.baseColour = terrain3DPenColour(m_basePen);
    m.terraceColour = terrain3DPenColour(m_terracePen);
    c.basePen.SetPen(m_basePen);
    c.terracePen.SetPen(m_terracePen);
    SetDlgItemText(kTextureFile, m.textureFile.c_str());
    // A record that asks for a texture but names no file shows the box unticked.
    Check(kApplyTexture, m.applyTexture != 0 && !m.textureFile.empty());
    CheckRadioButton(kStretch, kRepeat, m.stretchTexture != 0 ? kStretch : kRepeat);
    return TRUE;
}

void C3DViewP2Dlg::ShowHue(int id, int hue) {
    // Any id but kStartHue means the end hue, so callers must pass one of the two.
    CColourButton& button = id == kStartHue ? m_controls->startHue : m_controls->endHue;
    button.SetButtonColour(terrainHueColour(hue));
}

bool C3DViewP2Dlg::CorrectsShininess() {
    if (!m_initialised || m_record == nullptr || !m_changed)
        return false;
    // Read for its effect, not its value: reading puts the number back into 0 to 128, and
    // TakeCorrection then tells whether that was needed. With 200 typed, the first Commit returns
    // 0 and leaves the corrected number on show. The test of m_changed above keeps an untouched
    // page from refusing.
    m_controls->shininess.GetValue();
    return m_controls->shininess.TakeCorrection();
}

int C3DViewP2Dlg::Commit() {
    // A shininess that had to be put back into its range is shown first;
    // the next commit takes it.
    if (CorrectsShininess())
        return 0;
    // Asked after the shininess check, so a refused commit returns before the pending changes are
    // taken and the next one still finds them.
    if (!TakeChanges(m_record != nullptr))
        return 0;
    Controls& c = *m_controls;
    MaterialParams& m = *m_record;
    m.shininess = c.shininess.GetValue();
    m.colourByHeight = Checked(kByHeight) ? 1 : 0;
    m.startHue = m_startHue;
    m.endHue = m_endHue;
    // Pen and colour are both read from the button, so the pair matches; m_basePen and
    // m_terracePen keep what was loaded at activation.
    m.basePen = c.basePen.GetPen();
    m.baseColour = c.basePen.GetButtonColour();
    m.terracePen = c.terracePen.GetPen();
    m.terraceColour = c.terracePen.GetButtonColour();
    GetDlgItemText(kTextureFile, m.textureFile);
    m.applyTexture = Checked(kApplyTexture) ? 1 : 0;
    m.stretchTexture = Checked(kStretch) ? 1 : 0;
    return 1;
}

BOOL C3DViewP2Dlg::OnKillActive() {
    return CorrectsShininess() ? FALSE : C3DViewPage::OnKillActive();
}

void C3DViewP2Dlg::OnSpinStep(int /*spinId*/) {
    if (m_view == nullptr || m_record == nullptr)
        return;
    // Just the shininess goes to the record here; the other controls wait for Commit.
    m_record->shininess = m_controls->shininess.GetValue();
    m_view->UpdateMaterial();
    m_view->Redraw();
}

BOOL C3DViewP2Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL handled = C3DViewPage::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return handled;
    switch (LOWORD(wParam)) {
        case kStartHue:
        case kEndHue:
            ChooseHue(LOWORD(wParam));
            break;
        case kBrowse:
            ChooseTexture();
            break;
        case kApplyTexture:
            OnApplyTexture();
            break;
        // Clicks on kStretch and kRepeat end here, so the view doesn't follow them at once;
        // OnApplyTexture and Commit read their state.
        default:
            break;
    }
    return TRUE;
}

LRESULT C3DViewP2Dlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A pen button reports a new pen by this message. Marking the page changed is enough, as
    // Commit reads the pen from the button itself.
    if (message == CColourButton::kPenChangedMessage) {
        m_changed = true;
        return 0;
    }
    return C3DViewPage::WindowProc(message, wParam, lParam);
}

void C3DViewP2Dlg::ChooseHue(int id) {
    // A reference, so that OK writes the member the button stands for. Cancel leaves the hue, the
    // button and m_changed as they were.
    int& hue = id == kStartHue ? m_startHue : m_endHue;
    CHSVDlg dialog(this, hue);
    if (dialog.DoModal() != IDOK)
        return;
    hue = dialog.m_hue;
    ShowHue(id, hue);
    m_changed = true;
}

void C3DViewP2Dlg::ChooseTexture() {
    CFileDialog dialog(TRUE, "bmp", nullptr,
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       kTextureFilter, this);
    if (dialog.DoModal() == IDOK) {
        SetDlgItemText(kTextureFile, dialog.GetPathName().c_str());
        // A newly chosen file isn't laid over the view yet: the texture in use is taken off and
        // the box unticked, and ticking it runs OnApplyTexture with the new name.
        if (m_view != nullptr)
            m_view->SetTexture("", 0);
        Check(kApplyTexture, false);
        m_changed = true;
    }
    // Outside the test for OK, so after a cancel too the box follows whether the field has text.
    Enable(kApplyTexture, GetDlgItem(kTextureFile)->GetWindowTextLength() > 0);
}

void C3DViewP2Dlg::OnApplyTexture() {
    if (m_record == nullptr)
        return;
    MaterialParams& m = *m_record;
    // The record takes the two flags now, but the file name waits for Commit, which is why the
    // page is marked changed at the end.
    m.applyTexture = Checked(kApplyTexture) ? 1 : 0;
    m.stretchTexture = Checked(kStretch) ? 1 : 0;
    std::string name;
    GetDlgItemText(kTextureFile, name);
    if (m_view != nullptr) {
        // An unticked box and an empty name both take the texture off, by the same empty name that
        // ChooseTexture passes.
        if (m.applyTexture == 0 || name.empty())
            m_view->SetTexture("", m.stretchTexture);
        else
            m_view->SetTexture(name.c_str(), m.stretchTexture);
        m_view->Redraw();
    }
    m_changed = true;
}
