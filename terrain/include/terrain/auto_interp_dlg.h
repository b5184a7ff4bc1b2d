#pragma once
// "Auto-Interpolation Settings": the surface new points take their heights
// from while automatic height interpolation is on, and the radius within which
// points and lines take part.

#include <memory>

#include "platform/ui/dialog.h"

class CAutoInterpDlg : public CDialog {
public:
    static constexpr int kResourceId = 16101;
    static constexpr int kSurface = 1621, kDistance = 1622;
    static constexpr double kLeastDistance = 100, kMostDistance = 100000;

    CAutoInterpDlg(CWnd* parent, unsigned short surface, double distance);
    ~CAutoInterpDlg() override;

    unsigned short GetSurface() const { return m_surface; }
    double GetDistance() const { return m_distance; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    unsigned short m_surface;
    double m_distance;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// Shows the dialog owned by the main frame; on OK writes the surface and the
// distance back and returns 1, else 0.
int terrainAutoInterpDialog(unsigned short* surface, double* distance);
