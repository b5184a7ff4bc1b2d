#pragma once
// The PI sheet opened on a stored alignment, with what the tools' tests ask
// of it: a row's cells, the messages shown, a point of the point database.

#include <cmath>
#include <string>

#include "database/points/point_records.h"
#include "hor_alignment_fixture.h"
#include "horizontal/hor_state.h"
#include "platform/ui/modal_answers.h"
#include "spread/spread_frame.h"

class AlignmentToolsTest : public HorAlignmentTerrainTest {
protected:
    static constexpr double kToolsPi = 3.14159265358979323846;

    // rows: "name,radius,trIn,trOut,Y,X,number,offset" lines.
    CHorAlignment* SheetOn(const std::string& rows, const std::string& more = "") {
        // The road closed first, so that its design file is read again.
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n" + rows + more);
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        EXPECT_NE(alignment, nullptr);
        EXPECT_NE(alignment ? alignment->Sheet() : nullptr, nullptr);
        return alignment;
    }
    // The PI of Turn, 500 up the X axis from the start.
    static constexpr double kTurnY = 1000.0;
    static constexpr double kTurnX = 1500.0;
    // Start at (1000, 1000), the PI 500 up the X axis, the end 500 on after
    // a turn of the angle (right for a positive one).
    static std::string Turn(double degrees, double radius = 0.0) {
        const double a = degrees * kToolsPi / 180.0;
        char rows[256];
        std::snprintf(rows, sizeof rows,
                      "Start,0,0,0,%.3f,%.3f,0,0\nP1,%.3f,0,0,%.3f,%.3f,1,0\nEnd,0,0,0,%.7f,%.7f,2,0\n", kTurnY,
                      kTurnX - 500.0, radius, kTurnY, kTurnX, kTurnY + 500.0 * std::sin(a),
                      kTurnX + 500.0 * std::cos(a));
        return rows;
    }
    static unsigned AddPoint(const char* name, double y, double x) {
        SURVCOORD rec;
        dbfPackStruct(const_cast<char*>(name), y, x, 0, 1, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1) << name;
        return ref;
    }
    // The texts of the message boxes shown, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    static int Dialogs() {
        int count = 0;
        for (const ModalRecord& r : uiModalRecords())
            count += r.kind == "Dialog" ? 1 : 0;
        return count;
    }
};
