#pragma once
// "Tacheometric Rays": the set-up station the rays start from and the
// suffix that ends the names of the points observed from it.

#include <memory>

#include "platform/ui/dialog.h"

class CRayDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 284;
    static constexpr int kStation = 1320, kSuffix = 1321;

    // station (at most 16 characters) and suffix (0 for none) are shown and,
    // on OK, changed; the suffix is then written to the job's [Terrain].
    CRayDetailDlg(CWnd* parent, char* station, char& suffix);
    ~CRayDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    char* m_station;
    char& m_suffix;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
