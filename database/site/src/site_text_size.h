#pragma once
// The size of a site label in the drawing from its size in points.

class CCadWindow;

// On screen with screen-size text on the size is negative, so the label keeps
// its size at every zoom; a plot or a print keeps the drawing's size.
float dbfSiteTextSize(const CCadWindow& cad, double points);
