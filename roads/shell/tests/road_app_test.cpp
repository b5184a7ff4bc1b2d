/*
 * Checks the road module's shared state: what its start reads from the settings, the windows it
 * keeps, and the prompt and exchange values set later. Starting again overwrites the same state
 * object, so a reference taken before a start shows the new values.
 */
#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "vazuv_fixture.h"

class RoadApp : public VazuvTest {
protected:
    static std::string PromptLine() { return cadLibrary().prompt; }
};

TEST_F(RoadApp, PensAreTheLowByteOfTheirSettings) {
    const struct {
        const char* section;
        const char* key;
        // A pointer to the member lets one loop check each pen against its own setting.
        int RoadState::*pen;
        int fallback;
    } pens[] = {{"Global", "DefaultPen", &RoadState::defaultPen, 255},
                {"Vazuv", "LayerPen", &RoadState::layerPen, 1},
                {"Vazuv", "KerbPen", &RoadState::kerbPen, 8}};
    for (const auto& p : pens) {
        coreSetDefault(p.section, p.key, nullptr);
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        EXPECT_EQ(roadState().*p.pen, p.fallback) << p.key;
        // Only the lowest eight bits count: 300 - 256 = 44, 256 gives 0 and -2 wraps to 254.
        for (const auto& [setting, pen] : {std::pair{300, 44}, {256, 0}, {-2, 254}, {7, 7}}) {
            coreSetDefaultInt(p.section, p.key, setting);
            initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
            EXPECT_EQ(roadState().*p.pen, pen) << p.key << " " << setting;
        }
    }
}

TEST_F(RoadApp, KeepsTheWindowsAndStartsTheSightEnvelopesAbsent) {
    RoadState& s = roadState();
    EXPECT_EQ(s.frame, m_frame.get());
    EXPECT_EQ(s.cad, m_cad.get());
    EXPECT_EQ(s.leftSight, nullptr);
    EXPECT_EQ(s.rightSight, nullptr);
    coreSetDefaultInt("Global", "ToolTips", 0);
    initRoadAPI(nullptr, nullptr, nullptr);
    EXPECT_EQ(s.frame, nullptr);
    EXPECT_EQ(s.cad, nullptr);
    EXPECT_EQ(s.toolTips, 0);
}

TEST_F(RoadApp, TheVersionIsTheLibrarysOwn) {
    // Ruling out "Unknown" first keeps two failed look-ups from passing as equal versions.
    EXPECT_NE(roadGetAppVersion(), "Unknown");
    EXPECT_EQ(roadGetAppVersion(), dbfGetAppVersion());
}

TEST_F(RoadApp, ThePromptIsACopyOfTheCallersText) {
    {
        std::string built = "Road: pick chainage ";
        built += "120";
        RdSetPrompt(built.c_str());
        // The text is overwritten and then destroyed before the prompt is shown, so a kept pointer
        // would not show the right words.
        built.assign(built.size(), 'x');
    }
    RdShowPrompt();
    EXPECT_EQ(PromptLine(), "Road: pick chainage 120");
    RdSetPrompt("");
    RdShowPrompt();
    EXPECT_EQ(PromptLine(), "");
}

TEST_F(RoadApp, AnExchangeRunStartsFromNoFileAndNoEscape) {
    roadState().exchangeFile = "/tmp/road.xs";
    roadState().exchangeEscape = 1;
    ResetImportExportFile();
    EXPECT_EQ(roadState().exchangeFile, "");
    EXPECT_EQ(roadState().exchangeEscape, 0);
}
