#pragma once
// "Depth Intervals": the ten depths at which cut and fill volumes are
// reported, kept ascending in the terrace settings and the job's
// [Terrain] Intervals.

#include <memory>

#include "terrace_settings_dlg.h"

class CBankIntervalDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 347;
    static constexpr int kFirstDepth = 1200;  // the ten fields' ids run on from here, top to bottom

    // parent: the dialog it is opened from.
    explicit CBankIntervalDlg(CWnd* parent);
    ~CBankIntervalDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
