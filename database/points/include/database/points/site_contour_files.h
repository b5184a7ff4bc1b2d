#pragma once
// The contour files the site shows while contours are on. The display
// surface (project [Terrain] DisplayContours field 2) shows its file with
// generated contours on, else its contours computed on the fly; every other
// surface shows the file the contour command wrote for it, unless the
// surface is hidden or its contours are computed as the second surface's.
// So contouring any surface shows it, whichever surface the display
// settings name.

#include <string>
#include <vector>

struct tSiteContourFiles {
    // The display surface's, empty when it has none.
    std::string display;
    // The other surfaces' that show, by surface.
    std::vector<std::string> others;
    // Whether the display surface's contours are computed rather than read
    // from its file.
    bool computed = false;

    // What the repaint draws from files: the display surface's unless its
    // contours are computed, then the others'.
    std::vector<std::string> Drawn() const;
    // The display surface's whatever the switches, then the others'.
    std::vector<std::string> All() const;
};

tSiteContourFiles dbfSiteContourFiles();
// The path of the contour file of surface s ("%d.cnt"; 0 is the grid's).
std::string dbfContourFilePath(int s);
