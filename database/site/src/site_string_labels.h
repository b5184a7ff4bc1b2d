#pragma once
// The chainage and height labels of strings: the site's label font, angle
// and decimals, sized to the screen when screen-size text is on and the
// window neither plots nor prints.

class CCadWindow;

struct SiteStringLabels {
    int decimals = 2;
    short angle = 0;  // tenths of a degree
    float height = 0;

    // A number at (east, north) with the label style.
    void Draw(CCadWindow& cad, double value, double east, double north, long pen, short justification,
              const char* layer) const;
};

SiteStringLabels SiteReadStringLabels(const CCadWindow& cad);
