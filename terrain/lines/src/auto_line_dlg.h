#pragma once
// "Intelli-Line Details": each pass's search distance and the names it joins
// and leaves out, whether existing break lines go first, which kind the new
// lines are, the surface, and the fence the work may be kept to.

#include <memory>

#include "core/geometry_records.h"
#include "platform/ui/dialog.h"
#include "platform/win/array.h"

struct AutoLineFamily;

class CAutoLineDlg : public CDialog {
public:
    static constexpr int kResourceId = 171;
    static constexpr int kSurface = 1006, kKeep = 1350, kDelete = 1351, kBreak = 1352, kFeature = 1353,
                         kUseFence = 1354, kFence = 1355;
    // Each pass's distance field and its four include and four exclude boxes.
    static constexpr int Distance(int pass) { return 1300 + pass; }
    static constexpr int Include(int pass, int i) { return 1310 + pass * 4 + i; }
    static constexpr int Exclude(int pass, int i) { return 1330 + pass * 4 + i; }
    // Its controls and their places.
    static const DlgTemplate& Layout();

    // settings is shown, and on OK changed and written to the job.
    CAutoLineDlg(CWnd* parent, AutoLineFamily& settings);
    ~CAutoLineDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableFenceBox();
    // The chosen fence drawn in place of the one shown; none while the
    // fence is off.
    void ShowChosenFence();
    // A fence is drawn and wiped by the same call.
    void EraseFence();

    AutoLineFamily& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    CArray<PNT_2D_record> m_shownFence;
    bool m_fenceShown = false;
};

// The settings of the job into the family, the dialog on them; 1 on OK.
int terrainAutoLineDialog();
