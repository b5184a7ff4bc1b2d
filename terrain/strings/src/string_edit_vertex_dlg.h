#pragma once
// "Edit Vertex": one vertex of a terrain string, its height and, for a
// string edited by offsets, how it hangs from its parent vertex, with three
// small calculators that keep the offsets and the slope in step.

#include <memory>

#include "platform/ui/dialog.h"

class CVertexEle;

class CStringEditVertexDlg : public CDialog {
public:
    static constexpr int kResourceId = 10067;
    static constexpr int kName = 10302, kChainage = 10330, kElevation = 10331, kHorizontal = 10332,
                         kVertical = 10333, kSlope = 10334, kAngle = 10366, kApplyHorizontal = 10404,
                         kApplyVertical = 10405, kApplySlope = 10406;

    // The vertex (may be null) is changed in place on OK only; readOnly set
    // keeps the offsets and slope from being edited (a master or chainage
    // string).
    CStringEditVertexDlg(const char* name, const int* readOnly, CVertexEle* vertex, CWnd* parent);
    ~CStringEditVertexDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnApplyHorizontal();
    void OnApplyVertical();
    void OnApplySlope();

    // The rise over run from the parent vertex the vertex holds (0.001 for a
    // level offset, 0 without one) and the side it lies on (+1, -1).
    double SlopeRatio() const;
    double Side() const;

private:
    char m_name[32] = "";
    int m_readOnly = 0;
    CVertexEle* m_vertex;
    // The slope as the edit showed it, held within the edit's range.
    double m_slopeShown = 0;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
