#pragma once
// The vertical alignment's entry points for the design sequence and the
// road-window hook.

// open 0 does nothing; else the road opened and the alignment shown in its
// spreadsheet for editing (the one open brought to the top), the design
// criteria read.
void OpenVerticalAlignment(int open);
// The design sequence's vertical step: OpenVerticalAlignment after the CAD
// function ended; nothing without a terrain.
void roadVerticalEditStep(int open);
// The design levels generated (the range asked for when askRange is set),
// the alignment made first when there is none; 1 when generated, 0 without
// a terrain.
int CreateVerticalAlignment(int askRange);
// "Ground Line Details" for the alignment (none: told it cannot be made);
// on OK the crossing pipes, the ground lines and their points read again
// and the long section refreshed.
class CVerticalAlignment;
void VerticalGroundLines(CVerticalAlignment* alignment);
