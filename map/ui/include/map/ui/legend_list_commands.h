#pragma once
// The map commands over the legend list window of the open project; none
// does anything while no project shows one.

// Every theme of the window shown, or hidden.
void mapShowAllThemes();
void mapHideAllThemes();
