// ROADSECTIONLINES and the tools on the section editor of a real road: the
// lines chosen in "Section Lines" are read again on OK only, and the tools'
// keys and clicks reach them through the editor's hook.

#include "section_editor_fixture.h"

class SectionLinesCommand : public SectionEditorTest {
protected:
    static std::vector<std::string> ErrorTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
};

TEST_F(SectionLinesCommand, OutsideTheEditorItOnlyTellsSo) {
    uiClearAnswers();
    roadSectionLines();
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_EQ(ErrorTexts()[0], "Layer details are only available when editing cross sections");
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.kind, "Dialog");
}

TEST_F(SectionLinesCommand, OkReadsTheLinesAgainAndCancelKeepsThem) {
    Open();
    ASSERT_EQ(sectionEditor().sections[0].count, 5);
    // Line 1 taken from layer 3 (three points), cancelled first.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "select 1283 Layer 3");
    roadSectionLines();
    EXPECT_EQ(sectionEditor().sections[0].count, 5);
    EXPECT_EQ(sectionEditValues().lines[0].layer, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1283 Layer 3");
    roadSectionLines();
    EXPECT_EQ(sectionEditValues().lines[0].layer, 3);
    ASSERT_EQ(sectionEditor().sections[0].count, 3);
    EXPECT_EQ(sectionEditor().sections[0].points[0].code, 101);
}

TEST_F(SectionLinesCommand, TheToolsRunOnTheEditorsOwnEvents) {
    Open();
    // Measure across the design line at chainage 0, from its crown down to its right edge.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Key(119);
    Click(0.0, 101.0);
    Click(4.0, 100.5);
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_NE(ErrorTexts()[0].find("Grade:       -12.500%\nSlope:       -1:8.0000"), std::string::npos)
        << ErrorTexts()[0];
    Key(27);
    // An intersection of the ground line with the shoulder line goes to line 2, the active one.
    sectionActiveLine() = 1;
    const int before = sectionEditor().sections[1].count;
    Key('I');
    Click(-5.0, 99.9);   // ground, -10..-4
    Click(-3.0, 100.15); // shoulder, -6..0
    EXPECT_EQ(sectionEditor().sections[1].count, before + 1);
    EXPECT_EQ(sectionEditor().changed[1], 1);
    EXPECT_EQ(sectionEditor().sections[0].count, 5);
}

TEST_F(SectionLinesCommand, APolygonDrawnAsItGrowsIsThePolygonRedrawn) {
    Open();
    auto grown = std::make_unique<CRecordingDC>(640, 480);
    Drawn([] { RedrawSectionEditor(); }, grown.get());
    std::vector<std::string> calls;
    calls = Drawn(
        [] {
            Key('P');
            Send(kRoadCursorMoved, -9.0, 99.5);
            Click(-10.0, 99.2);  // ground, left end
            Send(kRoadCursorMoved, -3.0, 101.0);
            Send(kRoadCursorMoved, 3.0, 101.5);
            Click(0.2, 101.4);   // design, crown
            Send(kRoadCursorMoved, 5.0, 99.0);
            Click(6.3, 100.1);   // shoulder, right
            Send(kRoadCursorMoved, 2.0, 97.0);
        },
        grown.get());
    ASSERT_EQ(sectionEditor().polygonPoints.size(), 3u);
    auto fresh = std::make_unique<CRecordingDC>(640, 480);
    Drawn([] { RedrawSectionEditor(); }, fresh.get());
    int differing = 0;
    int polygon = 0;
    auto plain = std::make_unique<CRecordingDC>(640, 480);
    sectionEditor().picked = 0;
    Drawn([] { RedrawSectionEditor(); }, plain.get());
    const COLORREF background = plain->GetPixel(0, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Edges laid over the section's own lines take the exclusive-or colour there until redrawn.
            if (plain->GetPixel(x, y) == background)
                differing += grown->GetPixel(x, y) != fresh->GetPixel(x, y) ? 1 : 0;
            polygon += fresh->GetPixel(x, y) != plain->GetPixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(polygon, 100);
    // Nothing is cleared while the polygon grows.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("FillRect(", 0) == 0; }),
              0);
}
