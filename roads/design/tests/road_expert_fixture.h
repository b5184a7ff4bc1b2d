#pragma once
// The design sequence on a real road: the terrain open, the road's
// alignment stored, the editors' sheets on the main frame, and a main frame
// that answers the closing editors' message as the program's does, noting
// when it came and every prompt the CAD window showed.

#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "database/road/road_state.h"
#include "design/road_expert.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_coordination.h"
#include "ground_plane.h"
#include "roads/road_expert.h"

// A straight road of 200 m running north from (1000, 5000).
inline constexpr const char* kExpertRoad = "Start,0,0,0,1000,5000,0,0\nEnd,0,0,0,1000,5200,1,0\n";

class ExpertMainFrame : public CMDIFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadPromptMessage) {
            prompts.emplace_back(reinterpret_cast<const char*>(wParam), uiModalRecords().size());
            return 0;
        }
        if (message == 6052) {
            resumes.push_back(static_cast<int>(wParam));
            editorGone = horState().current == nullptr && (watched == nullptr || CWnd::FromHandle(watched) == nullptr);
            RerunRoadExpert(0, 10, 0, static_cast<int>(wParam));
            return 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The prompt was shown before the n-th modal interaction (from 0).
    bool ShownBefore(const std::string& prompt, std::size_t modal) const {
        for (const auto& [text, shownAt] : prompts)
            if (text == prompt && shownAt <= modal)
                return true;
        return false;
    }
    bool Shown(const std::string& prompt) const { return ShownBefore(prompt, static_cast<std::size_t>(-1)); }

    std::vector<std::pair<std::string, std::size_t>> prompts;  // text, modal interactions before it
    std::vector<int> resumes;                                   // each message's step
    HWND watched = nullptr;                                     // the editor whose closing is awaited
    bool editorGone = false;                                    // it had gone when the message came
};

class RoadExpertTest : public ChainageWalkTest {
protected:
    void SetUp() override {
        ChainageWalkTest::SetUp();
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
        initRoadAPI(&m_main, m_cad.get(), m_report.get());
        m_cadFrame = cadLibrary().frame;
        cadLibrary().frame = &m_main;
        roadExpertState() = RoadExpertState{};
        dbfRoadSetWizardFlag(0);
    }
    void TearDown() override {
        // The editor a test left open goes without resuming anything.
        dbfRoadSetWizardFlag(-1);
        tCloseEditorUnsaved();
        cadLibrary().frame = m_cadFrame;
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        coreSetDefault("Vazuv", "WizardPrompt", nullptr);
        roadExpertState() = RoadExpertState{};
        dbfRoadSetWizardFlag(0);
        dbfRoadSetSkewFlags(0, 0);
        ChainageWalkTest::TearDown();
        m_main.DestroyWindow();
    }
    // The road's alignment stored (its PIs only), no chainages yet.
    void StoredRoad() {
        ASSERT_NE(Computed(kExpertRoad), nullptr);
        // Made without a sheet, it goes without resuming anything; the
        // sequence then waits as at the program's start.
        dbfRoadSetWizardFlag(-1);
        dbfKillCurrentClass();
        dbfRoadClose();
        dbfRoadSetWizardFlag(0);
        coreSetJobDefault("HorizCurve", "Coord", "0,50,50,3,3,50,1,0");
        uiClearAnswers();
    }
    static void Flags(const char* toDo, const char* editData) {
        coreSetJobDefault("Vazuv", "AutoList", toDo);
        coreSetJobDefault("Vazuv", "AutoEdit", editData);
    }
    static std::string ToDo() {
        char list[64] = "";
        coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
        return list;
    }
    // The design sequence's alignment sheet, null when none is open.
    static CSpreadFrame* HorizontalSheet() {
        return horState().current ? horState().current->Sheet() : nullptr;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const ModalRecord& r : uiModalRecords())
            captions.push_back(r.caption);
        return captions;
    }

    ExpertMainFrame m_main;
    CWnd* m_cadFrame = nullptr;
};
