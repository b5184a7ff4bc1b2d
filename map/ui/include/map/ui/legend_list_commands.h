#pragma once
// The map commands over the legend list window of the open project; without
// a project they do nothing.

// Every theme of the window shown, or hidden.
void mapShowAllThemes();
void mapHideAllThemes();
