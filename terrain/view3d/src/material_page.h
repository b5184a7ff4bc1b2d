#pragma once
// C3DViewP2Dlg: the "Material" page of the 3D view dialog: shininess,
// colouring by height between two hues or in the base and terrace pens'
// colours, and the texture laid over the view.

#include <memory>

#include "view3d_page.h"
#include "view3d_settings.h"

// The pen's colour in the library's CAD window; black without one.
COLORREF terrain3DPenColour(int pen);

class C3DViewP2Dlg : public C3DViewPage {
public:
    static constexpr int kShininess = 10050, kShininessSpin = 10093, kByHeight = 10053, kConstant = 10054,
                         kStartHue = 10082, kEndHue = 10083, kBasePen = 10055, kTerracePen = 10056,
                         kTextureFile = 10057, kBrowse = 10058, kApplyTexture = 10059, kStretch = 10172,
                         kRepeat = 10173;
    static constexpr int kTextureNameLimit = 256;

    C3DViewP2Dlg();
    ~C3DViewP2Dlg() override;

    void SetRecord(MaterialParams* material) { m_record = material; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Fails (0, nothing copied) while the shininess had to be put back into its range.
    int Commit() override;
    // The page stays while it shows a shininess put back into its range, so
    // that leaving it never drops the edits the commit refused.
    BOOL OnKillActive() override;

protected:
    void OnSpinStep(int spinId) override;

private:
    // Whether the shininess, read back, had to be put back into its range.
    bool CorrectsShininess();
    void ChooseHue(int id);
    void ShowHue(int id, int hue);
    void ChooseTexture();
    void OnApplyTexture();

    MaterialParams* m_record = nullptr;
    int m_startHue = 80;
    int m_endHue = 20;
    int m_basePen = 5;
    int m_terracePen = 4;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
