#pragma once
// The runners of the pipe dialogs: each loads the pipe module's values its
// dialog shows ([Pipes] unless said). The dialogs are the pipe module's, set
// here as the library loads (roadSetPipeDialog); a dialog not set shows
// nothing and its runner goes on as after a Cancel.

#include <cstdint>

struct PIPE_NODE;

enum class PipeDialog {
    Autogen,
    Surface,
    Parallel,
    Volume,
    Ground,
    Bend,
};
inline constexpr int kPipeDialogs = 6;
// Shows the dialog modally over the main frame; its end code.
using PipeDialogRun = std::intptr_t (*)();
void roadSetPipeDialog(PipeDialog dialog, PipeDialogRun run);
// The node dialog, given the current node's neighbours (a missing one has
// chainage, invert in and invert out -999).
using PipeNodeDialogRun = std::intptr_t (*)(const PIPE_NODE& previous, const PIPE_NODE& next);
void roadSetPipeNodeDialog(PipeNodeDialogRun run);

// The pipe control's current node edited between its neighbours: 1 on OK.
int DisplayPipeNodeDlg(const PIPE_NODE& previous, const PIPE_NODE& next);
// The manhole data dialog, given the pipeline's manholes in node order.
using PipeManholeDialogRun = std::intptr_t (*)(const PIPE_NODE* manholes, int count);
void roadSetPipeManholeDialog(PipeManholeDialogRun run);
int DisplayPipeManholeDlg(const PIPE_NODE* manholes, int count);
// The invert of the manhole Auto Manholes places (the pipe module's bend
// values): 1 on OK.
int DisplayPipeBendDlg();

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
