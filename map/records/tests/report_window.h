#pragma once
// The report window the browser's reports write to, asking for no
// destinations, the map's for as long as it lives. Made once the test's
// defaults folder is set: the window reads its settings as it is made.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "map/database/map_state.h"
#include "output/output_wnd.h"

class TestReportWindow {
public:
    TestReportWindow() {
        coreSetDefaultInt("Map Output", "Warn", 0);
        m_window = std::make_unique<COutputWnd>("Map Output", 1);
        mapState().output = m_window.get();
    }
    ~TestReportWindow() { mapState().output = nullptr; }
    TestReportWindow(const TestReportWindow&) = delete;
    TestReportWindow& operator=(const TestReportWindow&) = delete;

    COutputWnd& Window() { return *m_window; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_window->GetLineCount(); ++i)
            lines.push_back(m_window->GetLine(i));
        return lines;
    }

private:
    std::unique_ptr<COutputWnd> m_window;
};
