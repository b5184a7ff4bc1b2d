#pragma once
// The runners of the compare, screening and duplicate removal dialogs: each
// shows its dialog over the main frame and, on OK, puts what it took into
// the point-command parameters; 1 on OK, else 0.

// "Compare Details" opened on the project's [Terrain] WorkSurf (2) and
// [ComparePoints] ScreenDist (0.5), ScreenAction (0) and HeightDiff (0.5).
int surveyCompareDetailDialog();
// "Screen Details" opened on the distance, with the actions offered only
// when automatic; the distance, "Set coords same" and "Retain line info"
// taken on OK (the last cleared first).
int surveyScreenDetailsDialog(bool automatic);
// "Manual Details" for the pair firstPoint, secondPoint: on one of its
// three buttons action becomes 1 "Skip", 2 "&Delete" or 3 "&Z = 0" and
// optionIndex 1 for the first point checked, else 2; 0 on Cancel.
int surveyManualDetailsDialog();
// "Duplicate Point Removal" with the last fence chosen preselected; on OK
// action (heights compared), retainLines, optionFlag (the filter used),
// useFence and fenceName, and the fence polygon of the library's working
// state (cleared first: action, retainLines, optionFlag).
int surveyRemoveDupDialog();
