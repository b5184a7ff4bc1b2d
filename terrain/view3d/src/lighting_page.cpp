/*
 * Edits a record of several lights through one set of controls that shows a single light at a
 * time. The record's currentLight says which light the controls stand for: OnSetActive shows that
 * light, OnLightChosen stores the one being left before it shows the next, and Commit stores the
 * one on display. Spin steps and clicks on the spot and infinite buttons don't wait for Commit but
 * go through ApplyCurrentLight, which writes the record and redraws the view. SetRecord has to
 * come first, since without a record these handlers leave the lights alone.
 */
#include "lighting_page.h"

#include <string>

#include "view3d_tables.h"
#include "view_wnd.h"

struct C3DViewP3Dlg::Controls {
    CComboBox light;
    CIntEdit ambient, diffuse, specular;
    CFloatEdit x, y, z;
};

C3DViewP3Dlg::C3DViewP3Dlg()
    : C3DViewPage(kView3DLightingPage, "#3D_View_Lighting_Tab", terrain3DLightingPageTip),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because the unique_ptr can delete Controls only where the
// struct is complete.
C3DViewP3Dlg::~C3DViewP3Dlg() = default;

BOOL C3DViewP3Dlg::OnInitDialog() {
    C3DViewPage::OnInitDialog();
    Controls& c = *m_controls;
    // The entries are added in order, so the list index is the index into lights: entry 0 reads
    // "1" and stands for lights[0].
    c.light.SubclassDlgItem(kLight, this);
    for (int i = 1; i <= kViewLights; ++i)
        c.light.AddString(std::to_string(i).c_str());
    AddSpinField(kAmbient, c.ambient, kAmbientSpin, 0, 100, 1);
    AddSpinField(kDiffuse, c.diffuse, kDiffuseSpin, 0, 100, 1);
    AddSpinField(kSpecular, c.specular, kSpecularSpin, 0, 100, 1);
    AddSpinField(kX, c.x, kXSpin, -10, 10, "%.3lf", 0.1);
    AddSpinField(kY, c.y, kYSpin, -10, 10, "%.3lf", 0.1);
    AddSpinField(kZ, c.z, kZSpin, -10, 10, "%.3lf", 0.1);
    m_initialised = true;
    return TRUE;
}

BOOL C3DViewP3Dlg::OnSetActive() {
    if (m_record == nullptr)
        return C3DViewPage::OnSetActive();
    // The stored number is used as an array index, so one outside the lights falls back to the
    // first. The record itself keeps its number until a light is chosen, applied or committed.
    const int current =
        m_record->currentLight >= 0 && m_record->currentLight < kViewLights ? m_record->currentLight : 0;
    m_controls->light.SetCurSel(current);
    ShowLight(m_record->lights[current]);
    return TRUE;
}

void C3DViewP3Dlg::ShowLight(const LightParams& light) {
    Controls& c = *m_controls;
    Check(kEnabled, light.enabled != 0);
    ShowWhole(c.ambient, light.ambientPercent);
    ShowWhole(c.diffuse, light.diffusePercent);
    ShowWhole(c.specular, light.specularPercent);
    c.x.SetValue(light.x);
    c.y.SetValue(light.y);
    c.z.SetValue(light.z);
    // The exact comparison works because StoreControls writes just 1.0f or 0.0f; a record with
    // another w shows as infinite.
    CheckRadioButton(kSpot, kInfinite, light.w == 1.0f ? kSpot : kInfinite);
}

void C3DViewP3Dlg::StoreControls(LightParams& light) {
    Controls& c = *m_controls;
    light.enabled = Checked(kEnabled) ? 1 : 0;
    light.ambientPercent = c.ambient.GetValue();
    light.diffusePercent = c.diffuse.GetValue();
    light.specularPercent = c.specular.GetValue();
    light.x = static_cast<float>(c.x.GetValue());
    light.y = static_cast<float>(c.y.GetValue());
    light.z = static_cast<float>(c.z.GetValue());
    light.w = Checked(kSpot) ? 1.0f : 0.0f;
}

int C3DViewP3Dlg::ChosenLight() const {
    // GetCurSel gives -1 when nothing is selected, which must not reach the array.
    const int chosen = m_controls->light.GetCurSel();
    return chosen >= 0 && chosen < kViewLights ? chosen : 0;
}

int C3DViewP3Dlg::Commit() {
    if (!TakeChanges(m_record != nullptr))
        return 0;
    m_record->currentLight = ChosenLight();
    // Storing the one light on display is enough, since OnLightChosen has already stored each
    // light the user left.
    StoreControls(m_record->lights[m_record->currentLight]);
    return 1;
}

void C3DViewP3Dlg::OnLightChosen() {
    if (m_record == nullptr)
        return;
    const bool changed = m_changed;
    // The list already has its new selection when this runs, so the light being left is known only
    // from currentLight, with the same fallback as in OnSetActive. Going from light 1 to light 3,
    // lights[0] takes the controls, currentLight becomes 2 and lights[2] is shown. Moving
    // currentLight first would write the old light's values over the new one.
    const int previous =
        m_record->currentLight >= 0 && m_record->currentLight < kViewLights ? m_record->currentLight : 0;
    StoreControls(m_record->lights[previous]);
    m_record->currentLight = ChosenLight();
    ShowLight(m_record->lights[m_record->currentLight]);
    // Showing the light is no edit of the user's.
    m_changed = changed;
}

void C3DViewP3Dlg::ApplyCurrentLight() {
    if (m_view == nullptr || m_record == nullptr)
        return;
    m_record->currentLight = ChosenLight();
    StoreControls(m_record->lights[m_record->currentLight]);
    m_view->UpdateCurrentLight();
    m_view->Redraw();
}

void C3DViewP3Dlg::OnSpinStep(int /*spinId*/) {
    ApplyCurrentLight();
}

BOOL C3DViewP3Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kLight && code == CBN_SELCHANGE) {
        OnLightChosen();
        return TRUE;
    }
    // The base class sees the click before the light is applied. A click on kEnabled gets no more
    // than this, so the switch reaches the record with the next store of the controls.
    const BOOL handled = C3DViewPage::OnCommand(wParam, lParam);
    if (code == BN_CLICKED && (id == kSpot || id == kInfinite)) {
        ApplyCurrentLight();
        return TRUE;
    }
    return handled;
}
