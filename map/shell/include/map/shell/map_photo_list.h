#pragma once
// Background photo drawings for a picked place. A list file "<name>.lst" in
// the program folder names them: comment lines begin with "#"; the first
// other line is the folder the drawing names are in; each later line is
// "max x,min y,min x,max y,drawing". The first drawing whose rectangle holds
// the picked point strictly is loaded and moved behind the drawing. No open
// project is needed.

#include <istream>
#include <optional>
#include <string>

// The list read for the point: the folder and the drawing name of the first
// record holding it, joined; none when no record does. Lines are cut at 256
// characters, names at 260.
std::optional<std::string> mapPhotoDrawingAt(std::istream& list, double x, double y);

void mapLoadPhotoList(const std::string& listName);
// GISRBLOADBW: the list "PHOTO_BW".
void mapLoadBWForRB();
// GISRBLOADCOL: the list "PHOTO_COL".
void mapLoadColForRB();
