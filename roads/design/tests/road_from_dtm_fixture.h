#pragma once
// The road-from-terrain extraction run as the user runs it: ROADREHAB with
// the dialog's choices and the question answered ahead, then the hook's
// codes sent through the CAD window's own dispatch at world points (Y
// across, X up), the design file's alignment rows read back from the saved
// file and what the preview painted from a plot copy.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "hor_alignment_fixture.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_rehab.h"
#include "site_points_fixture.h"

// A plan point as the tests give it: Y across, X up.
struct RoadFromDTMXY {
    double y, x;
};

// Where the lines through a1-a2 and b1-b2 cross, by Cramer's rule.
inline RoadFromDTMXY RoadFromDTMCrossing(const RoadFromDTMXY& a1, const RoadFromDTMXY& a2,
                                         const RoadFromDTMXY& b1, const RoadFromDTMXY& b2) {
    const double d1y = a2.y - a1.y, d1x = a2.x - a1.x, d2y = b2.y - b1.y, d2x = b2.x - b1.x;
    const double det = -d1y * d2x + d1x * d2y;
    const double t = (-(b1.y - a1.y) * d2x + (b1.x - a1.x) * d2y) / det;
    return {a1.y + t * d1y, a1.x + t * d1x};
}

// An alignment row as the extraction writes it.
inline std::string RoadFromDTMRow(const char* name, double radius, const RoadFromDTMXY& at, int number) {
    char text[128];
    std::snprintf(text, sizeof text, "%s,%.3f,0.000,0.000,%.3f,%.3f,%d,0.000", name, radius, at.y, at.x,
                  number);
    return text;
}

class RoadFromDTMTest : public SitePlotCopyTest<HorAlignmentTerrainTest> {
protected:
    void SetUp() override {
        SitePlotCopyTest<HorAlignmentTerrainTest>::SetUp();
        ViewOnTheRoad();
    }
    // Picks land where clicked, elements within reach of them.
    void ViewOnTheRoad() {
        m_cad->gsZoomRect(900, 900, 1700, 1700);
        m_cad->gsSetSnapMode(0);
    }
    void NewDrawing() {
        m_cad->ClearToNewDrawing(false);
        ViewOnTheRoad();
    }
    void TearDown() override {
        uiClearAnswers();
        m_cad->EndFunc();
        SitePlotCopyTest<HorAlignmentTerrainTest>::TearDown();
    }

    // ROADREHAB on a road whose design file holds design: the dialog
    // answered by script, then the horizontal source question (0: none
    // expected).
    void Rehab(const std::string& design, const std::string& script, int sourceAnswer) {
        WriteDesign(1, design);
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        if (sourceAnswer != 0)
            uiQueueAnswer(sourceAnswer);
        DoRoadRehab();
    }
    // The horizontal alignment alone, from control points or CAD lines.
    void RehabFromPoints(const std::string& design = "") { Rehab(design, "check 1687", IDNO); }
    void RehabFromLines(const std::string& design = "") { Rehab(design, "check 1687", IDYES); }

    void Click(double y, double x) {
        m_cad->gsSetCurrCoord(y, x);
        m_cad->DLLMouseMess(2029, MK_LBUTTON, 0);
    }
    void RightClick(double y, double x) {
        m_cad->gsSetCurrCoord(y, x);
        m_cad->DLLMouseMess(2032, MK_RBUTTON, 0);
        m_cad->DLLMouseMess(2033, 0, 0);
    }
    // Esc, or another command: the hook ends.
    void Escape() { m_cad->EndFunc(); }
    bool HookRunning() { return m_cad->GetFunctionActive(); }
    static std::string Prompt() { return cadLibrary().prompt; }

    // The alignment rows of the design file as saved.
    std::vector<std::string> SavedRows() {
        INI_LIST saved(RoadFile(1, "des").c_str());
        return SectionRows(&saved, "HorizontalAlignment");
    }
    // The message boxes shown since the answers were cleared, texts only.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    static const ModalRecord* Box(const std::string& text) {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text == text)
                return &record;
        return nullptr;
    }

    // A line or circular arc drawn in the CAD window, points as (Y, X).
    void DrawLine(double y1, double x1, double y2, double x2) {
        m_cad->gsSetPrimHeader(3, 0, 0, 0, 5, 1, 0, 0, 0);
        m_cad->gsSetLine(y1, x1, y2, x2);
        m_cad->gsAddPrim();
    }
    void DrawArc(double sy, double sx, double cy, double cx, double ey, double ex, short reverse,
                 float ratio = 1) {
        m_cad->gsSetPrimHeader(4, 0, 0, 0, 5, 1, 0, 0, 0);
        m_cad->gsSetArc(sy, sx, cy, cx, ey, ex, reverse, ratio, 0);
        m_cad->gsAddPrim();
    }
};
