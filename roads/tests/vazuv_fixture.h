#pragma once
// The Vazuv library started as the program starts it: the Database library
// on a temporary project with its road files' paths (the road layer's
// fixture), then the Terrain library, then this one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "database/points/database_app.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "road_fixture.h"
#include "roads/road_app.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "terrain/terrain_app.h"

class VazuvTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    }
    void TearDown() override {
        RdSetPrompt("");
        ResetImportExportFile();
        initRoadAPI(nullptr, nullptr, nullptr);
        initTerrainAPI(nullptr, nullptr, nullptr);
        // The modules' working values go with the test that set them, as a
        // volume run's results would otherwise stand for the next test.
        roadModules() = RoadModuleValues{};
        RoadTest::TearDown();
    }
};

// An empty section of a chainage with room for every point.
inline std::unique_ptr<XSECTION> tEmptySection(double chainage = 0) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    section->chainage = chainage;
    return section;
}

// A chainage of the open road at (x, y) with its skew, its record stored.
inline void tStoreChainage(double chainage, double x, double y, int skew = 0) {
    CHGBASE record{};
    const unsigned number = dbfInsertChainage(chainage, &record);
    ASSERT_NE(number, 0u);
    record.x = x;
    record.y = y;
    record.skew = static_cast<std::int16_t>(skew);
    ASSERT_EQ(dbfStoreChg(number, &record), 1);
}

// The report window's lines, first to last.
inline std::vector<std::string> tReportWindowLines(const COutputWnd& report) {
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    return lines;
}

// The message boxes shown, first to last, each as its caption and its text.
inline std::vector<std::string> tMessageBoxTexts() {
    std::vector<std::string> boxes;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            boxes.push_back(r.caption + ": " + r.text);
    return boxes;
}

// The help page the dialogs opened last, empty when none.
inline std::string tHelpOpened() {
    std::string opened;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Help")
            opened = record.text;
    return opened;
}

// A dialog's help page and the runner that opens the dialog.
using tHelpRunner = std::pair<const char*, std::function<int()>>;

// Each dialog opened by its runner, Help pressed and then Cancel: it answers
// 0, having opened its own page of the road dialogs' help below program.
inline void tExpectOwnHelpPages(const std::filesystem::path& program, std::span<const tHelpRunner> runners) {
    const std::filesystem::path pages = program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& [page, run] : runners) {
        std::ofstream(pages / page) << "<html></html>";
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "press 9");
        EXPECT_EQ(run(), 0) << page;
        EXPECT_EQ(tHelpOpened(), std::string("Vazuv/Dialogs/") + page);
    }
}

// The open editor let go without saving: every question on closing answered
// No, and the messages its closing posts handled.
inline void tCloseEditorUnsaved() {
    uiClearAnswers();
    for (int i = 0; i < 4; ++i)
        uiQueueAnswer(IDNO);
    dbfKillCurrentClass();
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
}
