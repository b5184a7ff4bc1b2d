#pragma once
// The runners of the template, layerworks and area/volume dialogs: each
// loads the area/volume module's values its dialog shows.

#include "platform/win/windefs.h"

// Template paths: the prompt line is cleared whatever the answer. The
// dialog lives with the templates, which set it as the library loads;
// without it the runner goes on as after a Cancel.
// After OK the hook a later module sets (the edges, whose open control
// keeps the design file and its template names) runs.
int DisplayTemplatePathsDlg();
using TemplatePathsDialog = INT_PTR (*)();
void roadSetTemplatePathsDialog(TemplatePathsDialog dialog);
using TemplatePathsAccepted = void (*)();
void roadSetTemplatePathsAccepted(TemplatePathsAccepted hook);
// The range and the base and batter layers of the layerworks.
int DisplayLayWorkDlg();
// The entry of every area/volume process: the base layer, the batter layer
// (the applied one and automatic solidify when templates are applied), the
// range with the project's fallback; then the process's own step. Manual
// optimisation's form asks for the layers alone.
int DisplayAVRangeDetailsDlg(int applyingTemplates, int manualOptimise = 0);
// After the range dialog ended with endCode: the further dialog or the
// overwrite question the process code needs; 0, with the prompt line
// cleared, when either is refused.
int AVRangeDetailsEnded(INT_PTR endCode);
// [Areas] Batter, Slopes and MinOffs.
int DisplayAVBatterDetailsDlg();
// [Areas] Optimize.
int DisplayAVOptimumDetailsDlg();
// [Areas] Water.
int DisplayAVDamDetailsDlg();
// The template added to the sections' ends, chosen from the road's index.
int DisplayAVTemplateDetailsDlg();
// The volume layers ([Vazuv] VolBaseSurf and VolWorkSurf, 0 naming the
// base and working layers), topsoil and bulking and the range, unless a
// volume run has produced results, whose values the dialog shows; then
// baseLayerChanged tells whether the dialog changed the base layer.
int DisplayAVVolumeDetailsDlg(int* baseLayerChanged);
// [Areas] Reserve; with loadOnly nothing is shown and loadOnly returned.
int DisplayRoadReserveDlg(int loadOnly);
// The step manual optimisation moves its section by (vertical or
// horizontal, the label saying which way), stored as the road's increment;
// 0 on Cancel.
double DisplayAVVerticalMove(const char* label, int vertical);
