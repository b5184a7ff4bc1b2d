#pragma once
// The runners of the pipe dialogs: each loads the pipe module's values its
// dialog shows ([Pipes] unless said).

// Generated pipes' start and length, the ground layer and minimum depth.
int DisplayPipeAutogenDlg();
int DisplayPipeSurfaceDlg();
// A parallel pipeline's start chainage, ground layer and depth below it.
int DisplayPipeParallelDlg();
// The trench volumes: the manholes between which they are taken (a manhole
// without coordinates replaced by the pipe long section's first or last),
// the trench and its layers, the ground layer and the twenty depth
// categories.
int DisplayPipeVolumeDlg();
// The four long-section lines ([PipeLines] Line1 to Line4), line 1 on the
// pipes' pen and ground layer; the pipe legend is drawn again whatever the
// answer.
int DisplayPipeGroundDlg();
