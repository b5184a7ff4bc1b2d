#pragma once
// "Volume Details": the topsoil depth stripped and the compaction factor the
// grid volumes are adjusted with. "Calculate" (OK) takes them, "Finish"
// (Cancel) ends the adjusted report.

#include <memory>

#include "platform/ui/dialog.h"

class CDTMVolumeDlg : public CDialog {
public:
    static constexpr int kResourceId = 112;
    static constexpr int kTopsoil = 1083, kCompaction = 1084;

    // topsoil (metres) and compaction (per cent) are shown and, on OK,
    // changed and written to the job's [DTM].
    CDTMVolumeDlg(CWnd* parent, double& topsoil, double& compaction);
    ~CDTMVolumeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    double& m_topsoil;
    double& m_compaction;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
