#pragma once
// A point of a calculation in the plan, in the survey sense: x drawn
// vertically, y horizontally.

struct CalcPlanPoint {
    double x = 0;
    double y = 0;
};
