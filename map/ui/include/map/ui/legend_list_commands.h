#pragma once
// The map commands over the legend list window of the open project; without
// a project they do nothing (hiding still closes the record windows). The
// CAD window's running function is not ended.

// Every theme of the window shown, or hidden.
void mapShowAllThemes();
void mapHideAllThemes();
