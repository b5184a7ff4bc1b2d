#pragma once
// "VPI Details": one VPI's chainage, elevation, curve length (or radius)
// and the grades either side, kept consistent with its neighbours, with
// its K value against the criteria's least. The point goes back into the
// vertical edit state only on OK.

#include <memory>

#include "platform/gdi/gdi_defs.h"
#include "platform/ui/dialog.h"

struct VerticalPoint;

class CVerCurveDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 172;
    static constexpr int kChainage = 1243, kElevation = 1303, kCurve = 1239, kCurveLabel = 1876;
    static constexpr int kBackGrade = 1710, kFrontGrade = 1711, kArcLength = 1670, kCurrentK = 1574;
    static constexpr int kMinimumK = 1712;

    // points: the active side's VPIs (only chainage and level are read);
    // existing 1 edits VPI verticalState().selectedRow, 0 places a new one.
    CVerCurveDetailsDlg(CWnd* parent, const VerticalPoint* points, int count, int existing);
    ~CVerCurveDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    double ProposeCurveValue();
    void PositionChanged();
    void GradeChanged(int field);
    void UpdateK();

    // The grades as held, in full precision.
    double BackGrade() const;
    double FrontGrade() const;
    // The K label's text colour.
    COLORREF KColour() const { return m_kColour; }

private:
    struct Neighbours {
        bool hasPrevious = false;
        double previousChainage = 0.0;
        double previousLevel = 0.0;
        double chainage = 0.0;
        double level = 0.0;
        bool hasNext = false;
        double nextChainage = 0.0;
        double nextLevel = 0.0;
    };
    // False when there is nothing to place the point by yet.
    bool FindNeighbours(Neighbours& n);
    bool Circular() const { return m_circular != 0; }
    double MinimumK() const;
    void ShowArcLength(double length);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    const VerticalPoint* m_points;
    int m_count;
    int m_existing;
    int m_circular = 0;
    bool m_initialising = true;
    bool m_ready = false;
    bool m_frontDisabled = false;
    bool m_backDisabled = false;
    // The grades when a grade field took the focus, put back after an invalid grade.
    double m_focusBack = 0.0;
    double m_focusFront = 0.0;
    COLORREF m_kColour = 0;
};
