#pragma once
// The road's pipeline along its centre line: its nodes in the Pipe Alignment
// sheet and the road design file, drawn in long section in the road window.
// Each command starts the pipe control on the current road when it is not
// running yet.

// The sheet and the pipe view: the sheet brought forward when the pipe
// control was running already; then the sheet forward ([Vazuv]
// PipeSpreadFocus set) or the pipe view drawn again with the focus.
void roadPipeEditAlignment();

// The pipe long section's editing modes, with the road window's button
// pressed: the next click inserts a bend point, deletes, edits or moves the
// node nearest to it.
void roadPipeGraphicalInsert();
void roadPipeGraphicalDelete();
void roadPipeGraphicalEdit();
void roadPipeGraphicalMove();
// The long section's ground lines; the view drawn again on OK.
void roadPipeGroundLines();

// The trench volumes between two manholes, after their dialog; the trench
// sections stored on the trench layer when the user agrees.
void roadPipeTrenchVolume();

// The generators, each after its settings dialog ended with OK: Auto
// Manholes (a manhole at every manhole chainage of the road, its invert
// asked), Auto Lengths (pipes of one length under the cover line) and
// Parallel Pipes (a node at every road chainage at the depth below ground).
void roadPipeAutoManholes();
void roadPipeAutoLengths();
void roadPipeParallelPipes();
// The node listing, the manholes' data in a grid, and the pipe's inverts
// written to the road's pipe layer (128).
void roadPipeReviewAlignment();
void roadPipeManholeData();
void roadPipeInvertLevels();
