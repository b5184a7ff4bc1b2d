#pragma once
// The map display's project with one more theme, "Sites" (points), whose
// attribute table holds multimedia fields out of slot order and a text key
// beside the ID: MM_MEDIA in column 1, MM_MEDIA_2 in column 3, MM_MEDIA_1
// in column 4. Rows are given as the test needs them. What is opened goes to
// recording launchers, real programs: the desktop's opener "xdg-open" first
// on PATH and programs put in the project's folder, each writing a line of
// its name and words ("xdg-open|/path/site.jpg") to one log. The main frame
// answers the request for a new CAD window with a real CAD window of its
// own making, or refuses it.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cad/window/cad_window.h"
#include "command_output.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map_display_fixture.h"
#include "mm_chooser_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "test_folder.h"

// A main frame making CAD windows for the library's request (WM_USER + 31,
// both arguments 0), or refusing to.
class tDrawingFrame : public CMDIFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER + 31)
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
        requests.push_back(std::to_string(wParam) + "," + std::to_string(lParam));
        if (!canMake)
            return 0;
        made.push_back(std::make_unique<CCadWindow>(nullptr));
        made.back()->CreateView(400, 300 + made.back()->GetRulerHeight());
        return reinterpret_cast<LRESULT>(made.back().get());
    }
    bool canMake = true;
    std::vector<std::string> requests;  // "wParam,lParam"
    std::vector<std::unique_ptr<CCadWindow>> made;
};

class MultimediaTest : public MapDisplayTest {
protected:
    void SetUp() override {
        MapDisplayTest::SetUp();
        Sqlite(
            "CREATE TABLE Sites_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
            "STARTMASK SHORT, ENDMASK SHORT);"
            "CREATE TABLE Sites_Atr (GG_ID LONG, MM_MEDIA TEXT(254), NAME TEXT(40), MM_MEDIA_2 TEXT(254), "
            "MM_MEDIA_1 TEXT(254));");
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        m_sites = Listed(new CPointTheme("Sites", "Sites_Crd", "Sites_Atr"), 5);
        m_project = std::filesystem::path(mapGetDatabase()->GetDBQ()).parent_path();
        // The test's own folder is known only now: a launcher in the working
        // folder would be shared with the tests running beside this one.
        m_bin = m_folder / "bin";
        std::filesystem::create_directories(m_bin);
        Launcher(m_bin / "xdg-open", "xdg-open");
        m_path = std::make_unique<ScopedEnv>("PATH", m_bin.string() + ":/usr/bin:/bin");
        uiClearAnswers();
    }
    void TearDown() override {
        m_path.reset();
        if (m_frame.GetSafeHwnd() != nullptr) {
            mapState().frame = m_mainFrame;
            m_frame.DestroyWindow();
        }
        MapDisplayTest::TearDown();
    }

    // An attribute row of Sites; the media values in slot order 0, 1, 2.
    void Site(int id, const std::string& name, const std::string& media0, const std::string& media1 = "",
              const std::string& media2 = "") {
        Sqlite("INSERT INTO Sites_Atr VALUES (" + std::to_string(id) + "," + Quoted(media0) + "," +
               Quoted(name) + "," + Quoted(media2) + "," + Quoted(media1) + ");");
    }
    static std::string Quoted(const std::string& text) {
        std::string quoted = "'";
        for (const char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    // What the sqlite3 program prints for the statements on the project's file.
    std::string Sqlite(const std::string& sql) const {
        const std::string script = (m_folder / "sites.sql").string();
        std::ofstream(script) << ".nullvalue NULL\n" << sql << "\n";
        return CommandOutput("sqlite3 -batch '" + std::string(mapGetDatabase()->GetDBQ()) + "' < '" + script +
                             "'");
    }

    // A recording launcher at path, logging under name.
    void Launcher(const std::filesystem::path& path, const std::string& name) const {
        std::ofstream(path) << "#!/bin/sh\n{ printf '%s' '" << name << "'; for w in \"$@\"; do printf '|%s' \"$w\"; "
                            << "done; echo; } >> '" << Log().string() << "'\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // A file of the project's folder.
    std::filesystem::path ProjectFile(const std::string& name, const std::string& text = "x") const {
        const std::filesystem::path path = m_project / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path Log() const { return m_folder / "launched.log"; }
    // The launchers' lines, once count of them are written (programs run
    // beside the test); what is there after a while when fewer come.
    std::vector<std::string> Launched(std::size_t count) const {
        std::vector<std::string> lines;
        for (int i = 0; i < (count > 0 ? 300 : 50); ++i) {
            lines.clear();
            std::ifstream in(Log());
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= count && count > 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(count > 0 ? 10 : 1));
        }
        std::filesystem::remove(Log());
        return lines;
    }

    // The library's main frame becomes one that makes CAD windows.
    tDrawingFrame& DrawingFrame() {
        if (m_frame.GetSafeHwnd() == nullptr) {
            EXPECT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 500}, nullptr, 0));
            m_mainFrame = mapState().frame;
            mapState().frame = &m_frame;
        }
        return m_frame;
    }

    // The chooser's script step clicking the entry of a row, from a chooser
    // shown on that many entries; the point is taken from the grid window's
    // corner, where its header lies too.
    static std::string ClickOnChooserRow(int row) {
        CMMChooserDlg chooser(mapState().frame);
        for (int i = 0; i < row; ++i)
            chooser.m_selectionList += "e" + std::to_string(i) + ";;";
        EXPECT_TRUE(chooser.Create(mapState().frame));
        RECT cell{};
        EXPECT_TRUE(chooser.m_grid.GetCellRect(row, 0, &cell));
        CPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        chooser.m_grid.ClientToScreen(&at);
        RECT window{};
        chooser.m_grid.GetWindowRect(&window);
        chooser.DestroyWindow();
        return "click 3117 " + std::to_string(at.x - window.left) + " " + std::to_string(at.y - window.top);
    }

    // The message boxes' texts, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }

    CTheme* m_sites = nullptr;
    std::filesystem::path m_project;  // the folder of the project's database file
    std::filesystem::path m_bin;

private:
    std::unique_ptr<ScopedEnv> m_path;
    tDrawingFrame m_frame;
    CMDIFrameWnd* m_mainFrame = nullptr;
};
