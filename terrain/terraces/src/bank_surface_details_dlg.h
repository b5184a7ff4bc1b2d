#pragma once
// "Bank Surface Details": the ground and terrace surfaces of a bank or
// terrace command and, for a merge, where the merged model goes and whether
// it is checked. Other operations show the dialog without its merge controls,
// shortened by their height.

#include <memory>

#include "terrace_settings_dlg.h"

class CBankSurfaceDetailsDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 342;
    static constexpr int kGroundSurface = 1120, kTerraceSurface = 1121, kMergeOnNew = 1122,
                         kMergeSurface = 1123, kValidate = 1124;

    explicit CBankSurfaceDetailsDlg(CWnd* parent);
    ~CBankSurfaceDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void HideMergeControls();
    // False, with the error shown and the focus on list, when the two are one.
    bool Differ(unsigned short a, unsigned short b, const char* error, CWnd& list);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
