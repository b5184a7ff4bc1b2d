#pragma once
// The runners of the compare, screening and duplicate removal dialogs: each
// shows its dialog over the main frame and, on OK, puts what it took into
// the point-command parameters; 1 on OK, else 0.

// "Compare Details" opened on the project's [Terrain] WorkSurf (2) and
// [ComparePoints] ScreenDist (0.5), ScreenAction (0) and HeightDiff (0.5).
int surveyCompareDetailDialog();
