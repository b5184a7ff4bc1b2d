#pragma once
// GISTHEMEROUTE: shortest routes over a line theme's topology table. The
// user picks an origin object in the CAD window, then any number of
// destinations; each route is listed in the report window by a field the
// user chose and its objects drawn highlighted. The command stays the CAD
// window's input function until another ends it.

class CCadWindow;

// Asks for the visible line theme and the report field, reads the theme's
// objects and topology, and installs the hook.
void mapThemeRoute();

// The CAD window's calls: start, point picked, right button, end, suspend
// and resume; x and y in map units.
void mapThemeRouteHook(CCadWindow* cad, short code, double x, double y);
