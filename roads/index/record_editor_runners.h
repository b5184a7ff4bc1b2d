#pragma once
// The runners of the record editors' dialogs: each shown over the main
// frame, nothing loaded first; 1 when it ended with OK.

int DisplayIXChgRecDlg();
// "Layer Edit": OK makes the layer chosen the index's work layer.
int DisplayIXLayerDetailsDlg();
int DisplayIXSurfEditDlg();
