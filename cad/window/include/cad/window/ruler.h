#pragma once
// The ruler of a CAD window: a thin child window along the bottom of its
// client area showing a scale bar for the current view. The major division is
// a round world length (one significant digit, doubled until its label fits),
// labelled at the left end with the length, the unit name and, on a magnified
// current layer, the length on that layer.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/wnd.h"

class tDrawingDocument;

// b rounded to one significant digit: c = 10^floor(log10 b), c * floor(b / c + 0.5).
CAD_EXPORT double cadRoundSignificant(double b);

// The scale bar of a drawing's current view.
struct tRulerScale {
    double step = 0;    // world units (feet in feet and inches)
    double pixels = 0;  // the step on the screen
    std::string label;
    bool magnified = false;  // the current layer's magnification is not 1
};

// False when the view is too small (or the drawing's scale or unit factor
// unusable) for a scale bar.
CAD_EXPORT bool cadRulerScale(tDrawingDocument& engine, tRulerScale& scale);

class CAD_EXPORT CRuler : public CWnd {
public:
    explicit CRuler(tDrawingDocument* engine) : m_engine(engine) {}
    ~CRuler() override = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Places the ruler over the bottom strip of its CAD window's client area
    // (without repainting) and shows or hides it.
    void Layout();
    void OnPaint() override;
    // The scale bar on any device context, client the ruler's client rectangle.
    void Paint(CDC& dc, const RECT& client);

private:
    // Shown when the window's show-ruler switch is on and the drawing does not hide rulers.
    bool Shown() const;
    void ShowAsRuled(bool shown);

    tDrawingDocument* m_engine;
};
