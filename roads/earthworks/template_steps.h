#pragma once
// The steps of a template application and the working state they share. One
// application runs at a time (the main thread); only the limits in force
// outlast it.

#include "earthworks/template_application.h"

struct TemplateRun {
    bool fillHandled = false;
    bool cutHandled = false;
    double direction = 0;  // of the batter, clockwise from straight up
    double leftLimit = 0;
    bool leftMaximum = false;
    double rightLimit = 0;
    bool rightMaximum = false;
    int leftExtensions = 0;  // points added to the ground at its left end
    int rightExtensions = 0;
    // The outer ends' levels the first template of a list left.
    double leftEndLevel = 0;
    double rightEndLevel = 0;
};

TemplateRun& templateRun();

// Hinges, compulsory points and testing points. 0 when refused.
int templateCore(const TEMPLATE& tpl, std::uint32_t mode, const XSECTION& ground, XSECTION& design);
// The table's points inserted at the position; 1 also when it has none.
int insertTemplatePoints(const TEMPDET& table, int position, const TEMPLATE& tpl, XSECTION& section,
                         int side);
// The batter and daylight point of one side (-1 left, +1 right). 0 when refused.
int templateBatter(const XAREA& area, const TEMPLATE* tpl, int side, XSECTION& ground, XSECTION& design);

// A cut or fill addition chosen for a height: its points as differences, the
// batter slope and the limit.
struct AdditionGroup {
    int count = 0;
    SECTMEM points[kSectionCapacity];
    double slope = 0;
    double limit = 0;
    bool maximum = false;
};
// false when no height condition of the table covers the height.
bool selectAdditionGroup(const TEMPDET& table, const TEMPLATE& tpl, double height, AdditionGroup& group);
