#pragma once
// The printed minimum link cover table: the grid's link, covers and
// distances (not the coordinates) under a title, one row per finding.

class CGridWnd;
class CWnd;

// Asks for the printer over parent; nothing when the user cancels.
void coverPrintReport(const CGridWnd& grid, CWnd* parent);
