#pragma once
// CStringLSGraphView: the long-section editor's graph pane. It maps chainage
// and elevation to its pixels, keeps the step of the running vertex tool and
// draws the edited string's profile.

#include "platform/ui/scroll_view.h"

class CStringLSFrame;

// The tool steps the editor's commands start and clicks advance.
enum class LSToolStep {
    None = 0,
    EditVertex,
    MovePick,
    MoveNewPosition,
    InterpolateStatic,
    InterpolatePick,
    InterpolateNewPosition,
    GradeStatic,
    GradeLast,
    SmoothStart,
    CurveStart,
    PointCurveStart,
};

class CStringLSGraphView : public CScrollView {
public:
    explicit CStringLSGraphView(CStringLSFrame& frame);

    // Start chainage and scroll size from the editor's scales.
    void UpdateLayout();
    void SetTool(LSToolStep step) { m_step = step; }
    LSToolStep Tool() const { return m_step; }
    // Escape: the step ends and the frame's message pane is cleared.
    void CancelTool();

    // The mapping between logical pixels and chainage or elevation.
    int PixelX(double chainage) const;
    int PixelY(double elevation) const;
    double ChainageAt(int x) const;
    double ElevationAt(int y) const;
    int Margin() const { return m_margin; }

    void OnDraw(CDC* dc) override;
    // Draws into a printer's context over size, as if the picture were that big.
    void PrintInto(CDC* dc, CSize size);
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    CStringLSFrame& m_frame;
    double m_startChainage = 0;
    LSToolStep m_step = LSToolStep::None;
    int m_margin = 110;
};
