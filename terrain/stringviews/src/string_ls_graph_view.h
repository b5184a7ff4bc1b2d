#pragma once
// CLongSectionGraph: the long-section editor's graph pane. It draws the edited
// string's profile with its labels, drop lines, the family's overlay strings
// and the ground lines; maps chainage and elevation to its pixels; and runs
// the vertex tools the editor's commands start. Every accepted change is
// saved at once through the editor.

#include <string>
#include <vector>

#include "platform/ui/scroll_view.h"
#include "string_vertical_curve_tool.h"

class CStringLSFrame;
class CVertexEle;
class UI_LIST;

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
    SmoothEnd,
    CurveEnd,
    PointCurveEnd,
    PointCurvePoint,
};

// One elevation label of the axis: its elevation, pixel row and text.
struct LSAxisLabel {
    double elevation = 0;
    int y = 0;
    std::string text;
};

class CLongSectionGraph : public CScrollView {
public:
    explicit CLongSectionGraph(CStringLSFrame& frame);

    // Start chainage, label interval and scroll size from the editor's scales.
    void UpdateLayout();
    // A rubber band left by the step that ends is taken off the screen.
    void SetTool(LSToolStep step);
    LSToolStep Tool() const { return m_step; }
    // Escape: the rubber band goes, the step ends and the frame's message
    // pane is cleared.
    void CancelTool();

    // The mapping between logical pixels and chainage or elevation.
    int PixelX(double chainage) const;
    int PixelY(double elevation) const;
    double ChainageAt(int x) const;
    double ElevationAt(int y) const;
    int Margin() const { return m_margin; }
    double LabelInterval() const { return m_labelInterval; }
    // The axis labels for the current scales and elevation range.
    std::vector<LSAxisLabel> AxisLabels() const;

    void OnDraw(CDC* dc) override;
    // Draws into a printer's context over size, as if the picture were that big.
    void PrintInto(CDC* dc, CSize size);
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    // The working vertex nearest in chainage to the client position (a tie
    // to the later one); -1 when there is none.
    int PickVertex(CPoint point) const;
    // An overlay string read from the file made to hang from the edited
    // string: matched vertex by vertex against the stored vertices (extra
    // and skewed vertices dropped, missing ones copied in), then given the
    // working chainages pair by pair.
    static void AlignOverlayString(UI_LIST& overlay, const UI_LIST& stored, const UI_LIST& working);

    // Vertex a put at elevation z; the vertices between the static vertex b
    // and a on the straight grade between them.
    void MoveAndInterpolate(int a, int b, double z);
    // The gradient dialog for static vertex b and last vertex a, then the
    // grade applied from b towards a. True when applied.
    bool GradeBetween(int b, int a);
    // The vertical curve tools' computations with this graph's preview.
    bool InsertVerticalCurve(int a, int b, double length);
    double CurveLengthThroughPoint(int a, int b, double c, double z);
    static CurvePoint TangentIntersection(double g1, const CurvePoint& r, double g2, const CurvePoint& s) {
        return stringsTangentIntersection(g1, r, g2, s);
    }
    static double CurveElevation(double g1, const CurvePoint& bvc, double g2, const CurvePoint& evc,
                                 const CurvePoint& pi, double chainage) {
        return stringsCurveElevation(g1, bvc, g2, evc, pi, chainage);
    }

    int VertexA() const { return m_vertexA; }
    int VertexB() const { return m_vertexB; }
    int VertexC() const { return m_vertexC; }
    CPoint LastClick() const { return m_lastClick; }
    bool RubberBandShown() const { return m_bandShown; }

private:
    void DrawProfile(CDC& dc, const UI_LIST& vertices, COLORREF colour) const;
    void DrawOverlays(CDC& dc) const;
    // Inverts the band's pixels in a context already moved by the scroll.
    void DrawRubberBand(CDC& dc) const;
    // Draws or erases the band on the screen.
    void ToggleRubberBand();
    void DrawPreview(const std::vector<CurvePoint>& profile);
    CVertexEle* Working(int index) const;
    // The change saved and the family recalculated.
    void Accept();
    void Prompt(const char* text);

    CStringLSFrame& m_frame;
    double m_startChainage = 0;
    CPoint m_lastClick{0, 0};
    LSToolStep m_step = LSToolStep::None;
    int m_vertexA = -1;
    int m_vertexB = -1;
    int m_vertexC = -1;
    double m_labelInterval = 5;
    int m_margin = 110;
    bool m_bandShown = false;
};
