// The help-pane texts of nested long operations and the wait cursor of a
// busy one, as the real CAD window shows them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "map/database/map_state.h"
#include "map/database/map_status.h"
#include "window_fixture.h"

namespace {

// The frame's help pane: every text the CAD library sends it.
class HelpPane : public CWnd {
public:
    HelpPane() { Create(nullptr, "pane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 20}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadStatusTextMessage && wParam == 0x100)
            texts.emplace_back(reinterpret_cast<const char*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> texts;
};

class MapStatus : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        mapState().cad = &Window();
        cadLibrary().statusWindow = m_pane.GetSafeHwnd();
        cadLibrary().frame = &m_frame;
    }
    void TearDown() override {
        mapDispStatus(nullptr, 5);
        cadLibrary().frame = nullptr;
        cadLibrary().statusWindow = nullptr;
        mapState().cad = nullptr;
        WindowTest::TearDown();
    }
    // What the pane shows after the call, whether the prompt is held and the wait cursor up.
    std::string Shown(const char* text, int code) {
        m_pane.texts.clear();
        mapDispStatus(text, code);
        std::string shown = m_pane.texts.empty() ? "(nothing)" : m_pane.texts.back();
        shown += cadLibrary().holdHelpText ? " |held" : " |free";
        shown += cadLibrary().waitCount > 0 ? " |wait" : "";
        return shown;
    }

    HelpPane m_pane;
    CaptionFrame m_frame;
};

struct StatusStep {
    const char* text;
    int code;
    const char* shown;
};

TEST_F(MapStatus, NestedTextsShowTheInnermostAndABusyStateKeepsTheWaitCursor) {
    const StatusStep steps[] = {
        {"Loading", 4, "Loading |held |wait"},
        {"one", 1, "one |held |wait"},
        {"two", 1, "two |held |wait"},
        {"three", 1, "three |held |wait"},
        {"four", 1, "four |held |wait"},
        // Five held: a sixth is not taken and the fifth stays on top.
        {"five", 1, "four |held |wait"},
        {nullptr, 2, "three |held |wait"},
        {nullptr, 7, "three |held |wait"},
        {"only", 3, "only |held |wait"},
        {nullptr, 2, " |free |wait"},
        // Nothing to drop: no change.
        {nullptr, 2, " |free |wait"},
        {nullptr, 5, " |free"},
        {"Reading", 3, "Reading |held"},
        {nullptr, 3, " |free"},
    };
    for (const StatusStep& step : steps)
        EXPECT_EQ(Shown(step.text, step.code), step.shown)
            << (step.text ? step.text : "null") << " " << step.code;
}

TEST_F(MapStatus, ALongTextIsCutToEightyCharactersBetweenTwoOfThem) {
    const std::string accented = std::string(79, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(Shown(accented.c_str(), 1), std::string(79, 'a') + "\xC3\xA9 |held");
    mapDispStatus(nullptr, 2);
}

}  // namespace
