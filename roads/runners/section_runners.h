#pragma once
// The runners of the cross-section tools' dialogs: each loads the values of
// the section display, the section tools or the solidify its dialog shows.

#include <cstdint>

// The ten section lines ([Vazuv] Line1 to Line10: layer, pen, shown; names
// emptied), the layerworks, kerbs and crossing pipes shown. With loadOnly
// nothing is shown and 1 returned; otherwise the section legend is drawn
// again whatever the answer.
int DisplayRoadLineDlg(int loadOnly);
// The section point picked by the editor's edit tool: on OK the edited
// offset and elevation are written back.
int DisplayRoadPointDlg(double* offset, double* elevation);
// A chainage (mode 0) or another number the dialog's mode asks for; on OK
// value receives it.
int DisplayGotoDetailsDlg(double* value, int mode);
// The listing's layer and second layer over the range.
int DisplaySectListDetailDlg();
int DisplayLayerSelectDlg();
// The listing layer's sections edited as a table; 1 when it ended with Exit.
int DisplaySectionEditDlg();
// "Graphical Chainage Insert" of skew sections, on the layer extracted
// ground goes to and the batter layer (the applied one first); in pipe mode
// with the pipe database to take. On OK result receives the typed angle
// in whole degrees or 360 to indicate it, in pipe mode the chosen pipe
// database's number from 1.
int DisplayGraphicalInsertChgDlg(int pipeMode, int& result);
// The solidify's start layer and options; unless it comes from an
// area/volume process, also its range and its base and batter layers (the
// applied ones first).
int DisplayFreezeLayerDlg(int fromAreaVolume);
// Those values loaded without the dialog, as the run after the templates
// takes them.
void LoadSolidifySettings(int fromAreaVolume);

// The section wizard ("Section Wizard") at its start page, in wizard mode:
// 1 when it ended with Finish, else 0. The sheet is the sections module's,
// set as the library loads (roadSetSectionWizard); without it nothing is
// shown and 0 returned.
using SectionWizardRun = std::intptr_t (*)(int startPage);
void roadSetSectionWizard(SectionWizardRun run);
int DisplaySectionWizardRange();
int DisplaySectionWizardExpandShrink();
int DisplaySectionWizardAbsoluteChange();
int DisplaySectionWizardBoxDeduct();
int DisplaySectionWizardLayerDeduct();
int DisplaySectionWizardCodeOffset();
int DisplaySectionWizardInterpolate();
