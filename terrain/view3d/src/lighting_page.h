#pragma once
// C3DViewP3Dlg: the "Lighting" page of the 3D view dialog: one of the eight
// lights at a time, switched on or off, its ambient, diffuse and specular
// parts and its position, as a spot or like the sun.

#include <memory>

#include "view3d_page.h"
#include "view3d_settings.h"

class C3DViewP3Dlg : public C3DViewPage {
public:
    static constexpr int kLight = 10060, kEnabled = 10061, kAmbient = 10062, kAmbientSpin = 10085,
                         kDiffuse = 10064, kDiffuseSpin = 10086, kSpecular = 10066, kSpecularSpin = 10087,
                         kX = 10034, kXSpin = 10036, kY = 10037, kYSpin = 10038, kZ = 10039, kZSpin = 10040,
                         kSpot = 10088, kInfinite = 10089;

    C3DViewP3Dlg();
    ~C3DViewP3Dlg() override;

    void SetRecord(LightingParams* lighting) { m_record = lighting; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int Commit() override;
    // The light chosen takes the controls and the view shows it at once.
    void ApplyCurrentLight();

protected:
    void OnSpinStep(int spinId) override;

private:
    // The light chosen in the list; 0 when none is.
    int ChosenLight() const;
    void StoreControls(LightParams& light);
    void ShowLight(const LightParams& light);
    void OnLightChosen();

    LightingParams* m_record = nullptr;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
