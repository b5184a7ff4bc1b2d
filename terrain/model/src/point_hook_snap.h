#pragma once
// The CAD snap mode a point hook found when it started or resumed, kept in
// the families' records without their needing the CAD window.

struct PointHookSnap {
    short saved = 0;
};
