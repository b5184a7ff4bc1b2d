#pragma once
// "Polygon Volume": whether a fence or a clicked polygon bounds the volume,
// the ground surface and the terrace (a surface or a level), compaction,
// topsoil, search distance and whether the table is by band or by prism.
// A chosen fence is shown while the dialog is open.

#include <memory>

#include "platform/ui/dialog.h"

struct GridVolumeFamily;
struct PolyVolumeState;

class CPolyVolumeDlg : public CDialog {
public:
    static constexpr int kResourceId = 10024;
    static constexpr int kByFence = 10188, kByPolygon = 10189, kFences = 10015, kBaseSurface = 1167,
                         kBySurface = 10193, kByLevel = 10194, kTerraceSurface = 1168, kLevel = 1134,
                         kCompaction = 1084, kSearch = 1092, kTopsoil = 1083, kBand = 10164, kPrism = 10165,
                         kSetDepths = 10198;

    // Both are shown, and on OK changed and written to the job.
    CPolyVolumeDlg(CWnd* parent, PolyVolumeState& state, GridVolumeFamily& family);
    ~CPolyVolumeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void OnByFenceOrPolygon();
    void OnFenceChosen();
    void OnSurfaceOrLevel();
    void OnSetDepths();
    // A fence on the screen is drawn again, which takes it away.
    void HideFence();

    PolyVolumeState& m_state;
    GridVolumeFamily& m_family;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
