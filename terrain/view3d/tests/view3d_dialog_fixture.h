#pragma once
// The 3D view dialog on a project, as the 3D view command opens it: no
// [3DView] keys unless a test writes them, the project's own contour and fly
// path files made or removed by the test, and the dialog driven headless
// through queued answers, with a look at its controls while it is open.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/sizable_property_sheet.h"
#include "terrain_command_fixture.h"
#include "view3d_dlg.h"

// The dialog calling a test's look each time "Apply" is pressed, before it applies.
class WatchedView3D : public CView3D {
public:
    using CView3D::CView3D;
    std::function<void(WatchedView3D&)> onApply;
    void OnOK() override {
        if (onApply)
            onApply(*this);
        CView3D::OnOK();
    }
    // The control of the page at index (0 View ... 3 Output).
    CWnd* PageItem(int page, int id) const {
        CPropertyPage* shown = Sheet()->GetPage(page);
        return shown != nullptr && shown->m_hWnd != nullptr ? shown->GetDlgItem(id) : nullptr;
    }
    std::string PageText(int page, int id) const {
        std::string text;
        if (CWnd* item = PageItem(page, id))
            item->GetWindowText(text);
        return text;
    }
    bool PageEnabled(int page, int id) const {
        CWnd* item = PageItem(page, id);
        return item != nullptr && item->IsWindowEnabled() != FALSE;
    }
};

class View3DDialogTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        coreDeleteJobSection("3DView");
        uiClearAnswers();
    }
    void TearDown() override {
        coreDeleteJobSection("3DView");
        for (const char* extension : {"fly", "1.cnt", "3.cnt"})
            std::filesystem::remove(ProjectFile(extension));
        TerrainCommandTest::TearDown();
    }

    // The project's file of that extension, as the 3D view names it.
    static std::filesystem::path ProjectFile(const char* extension) {
        char path[1024] = {};
        dbfFileName(path, extension, 2, 0);
        return path;
    }
    static void MakeProjectFile(const char* extension, const std::string& bytes = "") {
        std::ofstream(ProjectFile(extension), std::ios::binary) << bytes;
    }
    // A contour file of the surface holding its header only.
    static void MakeContourFile(short surface) {
        const std::string extension = std::to_string(surface) + ".cnt";
        FILE* file = std::fopen(ProjectFile(extension.c_str()).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        CONTHEADER header{};
        header.surface = surface;
        header.method = 2;
        EXPECT_EQ(dbfStoreContourHeader(&header, file), 1);
        std::fclose(file);
    }

    // Runs the dialog on the answers, the scripts as given (each waiting for
    // the next), then Close; look runs at each "press 1".
    void Run(WatchedView3D& dialog, std::initializer_list<std::string> scripts,
             std::function<void(WatchedView3D&)> look = nullptr) {
        dialog.onApply = std::move(look);
        for (const std::string& script : scripts)
            uiQueueAnswer(0, script);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    // A dialog on a view file that is not there: no view either way headless.
    std::unique_ptr<WatchedView3D> Dialog() {
        return std::make_unique<WatchedView3D>(m_frame.get(), ProjectFile("3dv").c_str(), 0);
    }
    static std::string Job(const char* key) {
        char value[512] = {};
        coreGetJobDefault("3DView", key, "", value, sizeof value);
        return value;
    }
};
