#pragma once
// The small window of the string long-section editor's bar that shows the
// family's cross section at the chainage under the mouse: the section's
// lines with the edited string's point circled, the ground of up to five
// surfaces across it, and a legend of the vertical exaggeration. It is told
// what to show; it has no input of its own.

#include "database/strings/xsection.h"
#include "platform/ui/wnd.h"

class CDC;
class LongSection;

class CStringCrossWnd : public CWnd {
public:
    static constexpr int kGroundProfiles = 5;
    // The owner extracts every ground profile from this offset on.
    static constexpr double kProfileStart = -200;

    CStringCrossWnd();
    ~CStringCrossWnd() override;

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // extents: left offset, right offset, top level, bottom level; null
    // shows nothing until extents are given again. The client is cleared.
    void SetView(const double* extents);
    // The view computed by the last fit: left, right, top, bottom.
    void GetViewExtents(double extents[4]) const;
    // The extents a refresh fits (the bar gives the first view read back).
    void SetHomeExtents(const double extents[4]);
    // The view again with the home extents, then a repaint.
    void Refresh();
    void FitView();
    // The client pixel of a world point (offset, level), truncated toward zero.
    POINT WorldToClient(double offset, double level) const;

    // The owner copies the section in and points at its ground pens before
    // each refresh; the profiles are the frame's, set once.
    void SetSection(const XSECTION& section);
    const XSECTION& Section() const { return m_section; }
    void SetGroundPens(const int* pens) { m_groundPens = pens; }
    void SetGroundProfile(int n, LongSection* profile);
    bool ViewValid() const { return m_viewValid != 0; }
    double Scale() const { return m_scale; }

    void OnPaint() override;
    void OnSetFocus(CWnd* oldWnd) override;

    void DrawSection(CDC& dc, int pen, int shiftY);
    void DrawGroundLines(CDC& dc);
    void DrawLegend(CDC& dc);
    void DrawLine(CDC& dc, POINT from, POINT to, int pen, int width);
    void DrawEllipse(CDC& dc, const RECT& box, int pen, int width);
    void DrawDot(CDC& dc, POINT at, int pen);
    // Alignment codes: 1, 2 baseline left; 3 top left; 4, 5 baseline centre;
    // 6 top centre; 7, 8 baseline right; 9 top right; any other top left.
    void DrawText(CDC& dc, const char* text, int x, int y, double height, double widthFactor, double angle,
                  int pen, int alignment);

private:
    COLORREF PenColour(int pen) const;

    RECT m_client{};
    double m_viewRange[2] = {};  // right - left, bottom - top of the computed view
    double m_view[4] = {};       // left, right, top, bottom shown
    double m_origin[2] = {};     // left offset and top level of the mapping
    double m_current[4] = {};    // the requested extents after a fit
    double m_requested[4] = {};  // left, right, top, bottom asked for
    int m_viewValid = 0;
    int m_exaggeration = 2;
    int m_rasterMode = R2_COPYPEN;
    int m_textAlignment = 0;
    double m_home[4] = {};
    XSECTION m_section{};
    LongSection* m_groundProfiles[kGroundProfiles] = {};
    const int* m_groundPens = nullptr;
    bool m_drawing = false;
    double m_scale = 0;
    double m_shiftX = 0, m_shiftY = 0;
};
