#pragma once
// Bitmap resource 9091: the question-mark picture of the yes / yes-to-all box,
// drawn on the system's 3D face colour so that it shows as transparent.

class CBitmap;

void dbfMakeQuestionBitmap(CBitmap& bitmap);
