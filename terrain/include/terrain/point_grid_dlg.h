#pragma once
// "Point Grid Settings": the surface the grid's heights are interpolated from
// and the one its points go on, the two spacings, the search distance, the
// grid's angle and whether points of zero height are left out.

#include <memory>

#include "platform/ui/dialog.h"

struct PointGridSettings;

class CPointGridDlg : public CDialog {
public:
    static constexpr int kResourceId = 16122;
    static constexpr int kBaseSurface = 1701, kWorkSurface = 1702, kHorizontal = 1703, kVertical = 1704,
                         kSearch = 1705, kAngle = 1706, kIgnoreZeros = 1707;

    // settings is shown, and on OK changed and written to the job.
    CPointGridDlg(CWnd* parent, PointGridSettings& settings);
    ~CPointGridDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    PointGridSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
