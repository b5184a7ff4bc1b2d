#pragma once
// The range edit of a child string's offset records: for an offset string
// the offset and the grade (or vertical offset) vary linearly along the
// range from the start values to the end values of the string settings;
// for a toeline string the cut and fill slopes are set. The family is then
// recalculated from the parent, so the child takes its new shape from it.

#include <functional>

class UI_LIST;
struct StringRange;

// 1 when the range was changed; Escape, a refused range, a master string,
// Cancel in the dialog and a range of no plan length end with 0.
int stringsEditOffsetRange();

// Applies the string settings' edit values from vertex first to vertex
// second (the range's way, past the list's end on a ring): a toeline gets
// the slopes; an offset string the offsets and height changes by the
// settings' type (0 grade and horizontal offset, 1 grade and vertical
// offset, 2 horizontal offsets with grades as the ratios the command made
// of the vertical offsets), on the settings' side. 1 when applied; a range
// of no plan length, and an unknown type (at once), give 0.
int stringsRangeEditApply(bool toeline, bool ring, bool forward, UI_LIST* vertices, int first, int second);

// What the range edit asks and tells on the way: a master string refused,
// the side of the child (its vertices, closed), and the new values asked
// into the string settings for the string (false on Cancel).
struct OffsetRangeQuestions {
    std::function<void()> masterRefused;
    std::function<int(UI_LIST* vertices, int closed)> side;
    std::function<bool(const char* name, bool toeline)> values;
};

// The edit of the chosen range, the family file closed after; 1 when the
// range was changed.
int stringsEditOffsetRangeOf(const StringRange& range, const OffsetRangeQuestions& ask);
