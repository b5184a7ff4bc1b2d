#pragma once
// "Graphical Chainage Insert": the terrain surface skew sections take their
// ground from, the road layers the ground and the batters go to, and the
// skew angle typed or to be indicated; in pipe mode ("Generate Skew
// sections from PipeDB") the pipe database instead of the angle. OK writes
// [Terrain] BaseSurf and StoreSurf and [Vazuv] InsertChainage; the layers
// go back to the section module values.

#include <memory>

#include "shell/dialog_fields.h"

class CGraphicalInsertChgDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 317;
    static constexpr int kSurface = 1869, kGroundLayer = 1870, kBatterLayer = 1871, kAngleGroup = 1951,
                         kTypedAngle = 1872, kIndicatedAngle = 1873, kAngle = 1874, kPipeLabel = 1953,
                         kPipeDatabase = 1952;
    // The result when the angle is to be indicated.
    static constexpr int kIndicateAngle = 360;

    CGraphicalInsertChgDlg(int pipeMode, CWnd* parent);
    ~CGraphicalInsertChgDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // After OK: the typed angle in whole degrees or kIndicateAngle; in pipe
    // mode the number (from 1) of the chosen pipe database.
    int Result() const { return m_result; }

private:
    void EnableAngle();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    int m_pipeMode;
    int m_result = 0;
};
