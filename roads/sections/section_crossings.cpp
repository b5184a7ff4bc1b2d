/*
 * Finds where the project's services cross the section line at the current chainage and draws them
 * over the sections. Loading turns the view's left and right offsets into two plan points and has
 * the finder fill a shared list with what lies between them. Drawing walks that list without
 * searching again, so a repaint costs no search. The view must be set up before a load, because
 * its limits decide how far the line reaches.
 */
#include "sections/section_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/points/database_utilities.h"
#include "database/road/alignment_geometry.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "sections/section_editor_state.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"
#include "vertical/crossing_shapes.h"

namespace {

constexpr int kLineWidth = 1;
constexpr double kLabelSize = -12;

bool Is(const CrossEle& e, const char* shape) {
    return std::strcmp(e.shape, shape) == 0;
}

// A second offset equal to kNoEnd marks a crossing at a single point; another value there is the
// far end of one lying along the section.
bool RunsAlong(const CrossEle& e) {
    return !coreNear(e.secondOffset, CrossEle::kNoEnd);
}

// A crossing along the section: its bottom and top from one end to the
// other, a pipe's bottom its outside below the invert.
void DrawAlong(int pen, const CrossEle& e) {
    double low1 = e.level, low2 = e.secondLevel, height = 0.0;
    if (Is(e, "Pipe") || Is(e, "Custom")) {
        const double width = CrossingMetres(e.overallWidth);
        // Half of what the outside has over the inside, in metres: 0.6 outside and 0.5 inside give
        // a wall of 0.05, so an invert at 10.00 is drawn from 9.95 to 10.55.
        const double wall = (width - CrossingMetres(e.insideHeight)) / 2.0;
        low1 -= wall, low2 -= wall;
        height = width;
    } else if (Is(e, "Box") || Is(e, "Portal")) {
        height = CrossingMetres(e.overallHeight);
    } else if (Is(e, "Open Drain")) {
        height = CrossingMetres(e.size1);
    }
    // A shape not named above keeps height 0, so its two lines fall on each other at the invert.
    dbfRoadPlotLine(pen, kLineWidth, e.offset, low1, e.secondOffset, low2, 0);
    dbfRoadPlotLine(pen, kLineWidth, e.offset, low1 + height, e.secondOffset, low2 + height, 0);
}

void DrawLabel(int pen, const CrossEle& e) {
    const double drop = CrossingLabelDrop(e);
    char text[640];
    if (!RunsAlong(e)) {
        std::snprintf(text, sizeof text, "%s\nOff=%.3f IL=%.3f", CrossingLabelTitle(e).c_str(), e.offset, e.level);
        dbfRoadPlotText(text, e.offset, e.level - drop, kLabelSize, 0, 270, pen, 2);
        return;
    }
    // The end nearer the left first.
    const bool firstLeft = e.offset <= e.secondOffset;
    // Offsets and levels are swapped by the same test, which keeps each level printed below its
    // own offset.
    const double leftOffset = firstLeft ? e.offset : e.secondOffset;
    const double rightOffset = firstLeft ? e.secondOffset : e.offset;
    const double leftLevel = firstLeft ? e.level : e.secondLevel;
    const double rightLevel = firstLeft ? e.secondLevel : e.level;
    std::snprintf(text, sizeof text, "%s\nOff=%.3f   Off=%.3f\nIL =%.3f    IL=%.3f", CrossingLabelTitle(e).c_str(),
                  leftOffset, rightOffset, leftLevel, rightLevel);
    // Centred between the ends and dropped from the lower one: ends at -3 and 5 with levels 10.2
    // and 10.0 put it at offset 1, the drop below 10.0.
    dbfRoadPlotText(text, (e.offset + e.secondOffset) / 2.0, std::min(e.level, e.secondLevel) - drop, kLabelSize, 0,
                    0, pen, 6);
}

}  // namespace

UI_LIST& SectionCrossingList() {
    static UI_LIST crossings;
    return crossings;
}

void LoadSectionCrossings() {
    UI_LIST& list = SectionCrossingList();
    // Emptied before the early returns, so a load that finds nothing to do leaves no crossings of
    // an earlier chainage.
    list.Destroy();
    if (sectionEditValues().showCrossingPipes == 0)
        return;
    const SettingList setting = SettingList::Job("LongSection", "CrossingPipes");
    const long services = setting.Int(1, 0);
    if (services == 0)
        return;
    double chainage = sectionChainage();
    CHGBASE record{};
    const unsigned at = dbfFindChainage(chainage, 0);
    if (at == 0 || dbfGrabChg(at, &record) == 0)
        return;
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    // The survey functions take east before north; the chainage record and
    // the finder's plan points keep north in x.
    const double direction = dbfCalcXSectAngle(record, 0);
    double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    // A left offset is negative, so the same direction serves both ends: -10 lands ten metres to
    // the other side of the centre line.
    coreSurvPolar(record.y, record.x, direction, view.left, leftY, leftX);
    coreSurvPolar(record.y, record.x, direction, view.right, rightY, rightX);
    char design[260] = "";
    dbfFileName(design, "des", 32, 0);
    CPipeCrossing finder(dbfGetDesFile(), design, roadState().frame, CPipeCrossing::kRoad);
    finder.CollectLine(&list, services, setting.Int(2, 0), leftX, leftY, rightX, rightY, view.left, 1);
}

void DrawSectionCrossings() {
    const SectionEditValues& v = sectionEditValues();
    UI_LIST& list = SectionCrossingList();
    // The setting is tested again here, so switching it off hides the crossings already loaded.
    if (v.showCrossingPipes != 0 && list.Count() > 0)
        DrawCrossingList(&list, v.crossingPipePen);
}

void DrawCrossingList(UI_LIST* list, int pen) {
    if (list == nullptr)
        return;
    for (UI_ELEMENT* element = list->First(); element != nullptr; element = element->Next()) {
        // The cast is unchecked: a list handed in must hold CrossEle elements and nothing else.
        const auto& e = *static_cast<const CrossEle*>(element);
        if (RunsAlong(e))
            DrawAlong(pen, e);
        else
            DrawCrossingBarrels(pen, e);
        DrawLabel(pen, e);
    }
}
