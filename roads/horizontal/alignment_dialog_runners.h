#pragma once
// The runners of the horizontal alignment's dialogs: each loads the
// dialog's settings into the walk settings or the horizontal dialog values,
// shows the dialog over the main frame and tells the command whether the
// user accepted it. They live beside the dialogs, which show the
// alignment's own state.

// "Coordination Details" with [HorizCurve] Coord loaded; true on OK. A
// cancel clears the CAD prompt line.
bool DisplayCoordinateDetailsDlg();
