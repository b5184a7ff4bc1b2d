#pragma once
// The runners of the cross-section tools' dialogs: each loads the values of
// the section display, the section tools or the solidify its dialog shows.

// The ten section lines ([Vazuv] Line1 to Line10: layer, pen, shown; names
// emptied), the layerworks, kerbs and crossing pipes shown. With loadOnly
// nothing is shown and 1 returned; otherwise the section legend is drawn
// again whatever the answer.
int DisplayRoadLineDlg(int loadOnly);
// The listing's layer and second layer over the range.
int DisplaySectListDetailDlg();
int DisplayLayerSelectDlg();
// The layer extracted ground goes to and the batter layer (the applied one
// first) of a chainage inserted on the drawing.
int DisplayGraphicalInsertChgDlg();
// The solidify's start layer and options; unless it comes from an
// area/volume process, also its range and its base and batter layers (the
// applied ones first).
int DisplayFreezeLayerDlg(int fromAreaVolume);
