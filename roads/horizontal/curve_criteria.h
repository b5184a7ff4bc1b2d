#pragma once
// The design-speed criteria the horizontal commands check curves against,
// read again at the start of every horizontal command.

struct HorDesignSettings {
    // Design warnings are given only when set.
    int designOn = 0;
    int warningPen = 1;
    // Where the design file gives no lane width.
    double laneWidth = 3.7;
    // The horizontal criteria line's least radius and curve length, 0
    // without criteria; a PI without a radius is offered one from them.
    double minRadius = 0.0;
    double minCurveLength = 0.0;
};

HorDesignSettings& horDesignSettings();

// The settings above, the design speed, and the current alignment's two
// criteria lines for that speed; nothing more when design checks are off.
void ReadHorDesignCriteria();
// Empties the current alignment's horizontal criteria line.
void ClearHorDesignCriteria();
// The names the vertical criteria dialog calls them by.
inline void ClearHorizontalCriteria() {
    ClearHorDesignCriteria();
}
inline void LoadHorizontalCriteria() {
    ReadHorDesignCriteria();
}
