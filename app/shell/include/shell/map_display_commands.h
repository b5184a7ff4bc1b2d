#pragma once
// The design environment's own map display commands of the command table.

class CMainFrame;

// GISSHOWREFERENCE, GISSHOWINDEX: flip the map's reference markers or index
// grid and repaint the view; GISIDMODE: flip the CAD window's GIS
// identifier mode. Then the word's menu items are checked as the switch now
// reads, enabled while a GIS project is open.
void GisShowReferenceCommand();
void GisIdModeCommand();
void GisShowIndexCommand();

// The three items checked again, as every menu rebuild of the map mode does.
void CheckMapDisplayItems(CMainFrame& frame);
