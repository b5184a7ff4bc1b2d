#pragma once
// The road design steps' flags in the project's [Vazuv] AutoList (1 to do,
// 0 done) and AutoEdit (1 the step shows its input dialogs), one field per
// step 0 to 7.

inline constexpr int kRoadSteps = 8;

// Marks the step done and every later step to do again, the earlier ones
// kept (a missing field counts as to do). Steps outside 0 to 7 change nothing.
void SetProcessDone(int step);
// 1 when the step's field of AutoEdit, in the one-digit layout the road
// expert writes, is "1"; 0 otherwise or when the text is too short.
int GetDialogDisplayFlag(int step);
