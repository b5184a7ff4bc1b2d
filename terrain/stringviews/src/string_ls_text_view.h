#pragma once
// CLongSectionText: the long-section editor's text band under the graph: a
// row of chainages, a row of elevations and a row per overlay string, at the
// graph's horizontal scale.

#include <string>

#include "platform/ui/scroll_view.h"

class CStringLSFrame;

class CLongSectionText : public CScrollView {
public:
    explicit CLongSectionText(CStringLSFrame& frame);

    // Takes the rows word; the height the band needs (50 pixels a row at 96
    // pixels per inch, two rows at the least).
    int UpdateLayout(unsigned displayRows);
    const std::string& Caption(int row) const { return m_captions[row]; }

    void OnDraw(CDC* dc) override;
    // Draws into a printer's context over size, as if the picture were that big.
    void PrintInto(CDC* dc, CSize size);
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    CStringLSFrame& m_frame;
    unsigned m_displayRows = 3;
    double m_startChainage = 0;
    std::string m_captions[7];
};
