#pragma once
// The road frame's resources: the toolbar (resource 24) with the road window
// member each button runs, and the library's own texts of buttons and panes.

#include "platform/win/windefs.h"

class CImageList;
class CRoadWnd;
class CToolBar;

// The status panes 1 to 3 (the first stretches, without an id).
inline constexpr UINT kRoadPaneIds[3] = {132, 133, 134};

struct tRoadButton {
    UINT id;
    void (CRoadWnd::*click)();
};

// The button of a command, null for any other command.
const tRoadButton* RoadToolbarButton(UINT id);
// The buttons of resource 24 into bar, their pictures into images (which
// the bar shows from then on); false when they cannot be made.
bool LoadRoadToolbar(CToolBar& bar, CImageList& images);
// The library's own short names of the buttons and its pane texts, for the
// ids the program's string table does not hold.
void RegisterRoadFrameStrings();
