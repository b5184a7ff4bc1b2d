#pragma once
// The pipe commands on a real road (ground 100 + c / 10 at 0 to 60, a
// manhole at 20, one without ground at 30, 40 switched off, a manhole at
// 50) and the real Pipe Alignment sheet; the pipe control closed after each
// test, its save question answered No.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "pipe_gen_road_fixture.h"
#include "pipes/pipe_control.h"
#include "spread/spread_frame.h"

inline std::string tGenNodeText(const PIPE_NODE& n) {
    char text[160];
    std::snprintf(text, sizeof text, "%s|%.3f|%.3f|%.3f|%d", n.name.c_str(), n.chainage, n.invertIn, n.invertOut,
                  n.type);
    return text;
}

class tPipeGenCommandTest : public tPipeGenRoadTest {
protected:
    void SetUp() override {
        tPipeGenRoadTest::SetUp();
        // Ground 100 + c / 10; a manhole at 20, one without ground at 30,
        // and 40 switched off.
        Remake({{0, 100.0, ""},
                {10, 101.0, ""},
                {20, 102.0, "MH-A"},
                {30, std::nullopt, "MH-DRY"},
                {40, 104.0, "", true},
                {50, 105.0, "MH-B"},
                {60, 106.0, ""}});
    }
    void TearDown() override {
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        ClosePipeControl();
        uiClearAnswers();
        tPipeGenRoadTest::TearDown();
    }
    // The road made anew with a current design file, which its opening
    // leaves as it is.
    void Remake(const std::vector<tPipeGenStation>& road) {
        MakePipeRoad(road);
        WriteDesign(1, "[Global]\nVersion=6\n[Vazuv]\nRange=0,100\n");
        dbfResetDesFile();
        uiClearAnswers();
    }
    // On level ground the pipe view asks for its limits as it opens.
    void OpenOnLevelGround() {
        uiQueueAnswer(IDOK);
        Control();
        uiClearAnswers();
    }
    // The pipe control made as the first pipe command makes it.
    CPipeControl& Control() {
        if (pipeControl() == nullptr)
            RunPipeCommand(false, true, [](CPipeControl&, bool) {});
        EXPECT_NE(pipeControl(), nullptr);
        return *pipeControl();
    }
    void Fill(const std::vector<PIPE_NODE>& nodes) {
        CPipeControl& control = Control();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            control.WriteNode(static_cast<int>(i) + 1, nodes[i]);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const PipeSheetNode& n : Control().Nodes())
            rows.push_back(tGenNodeText(n.node));
        return rows;
    }
    static std::string Coordinates(const char* manhole) {
        char value[64] = {};
        dbfGetRoadDefault("ManHoleCoord", manhole, "", value, sizeof value);
        return value;
    }
    static std::vector<std::string> Boxes() { return tMessageBoxTexts(); }
};
