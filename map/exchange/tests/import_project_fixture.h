#pragma once
// An import's project: a real one, open for the commands, and its tables
// as the sqlite3 program reads them.

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "gindex_fixture.h"
#include "map/database/map_state.h"
#include "platform/ui/wnd.h"

// The host's frame for one import: the progress texts shown, and once one
// begins with the prefix, the statement run, as a rule the database keeps
// would (a trigger refusing rows).
class ProgressTriggerFrame : public CWnd {
public:
    ProgressTriggerFrame(std::string prefix, std::string sql) : m_prefix(std::move(prefix)), m_sql(std::move(sql)) {
        Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        m_host = cadLibrary().frame;
        cadLibrary().frame = this;
    }
    ~ProgressTriggerFrame() override { cadLibrary().frame = m_host; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadProgressOnOffMessage && wParam != 0) {
            shown.push_back(reinterpret_cast<const char*>(lParam));
            if (shown.back().starts_with(m_prefix))
                mapGetDatabase()->ExecSQL(m_sql.c_str());
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> shown;

private:
    std::string m_prefix, m_sql;
    CWnd* m_host;
};

class ImportProjectTest : public GindexTest {
protected:
    void TearDown() override {
        mapState().projectOpen = 0;
        GindexTest::TearDown();
    }
    // The project of the statements, open for the commands.
    void Open(const std::string& sql = {}) {
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
    }
    // Every table and index of the project and every row of its tables, as
    // sqlite3 prints them: what a failed import must leave as it was.
    std::string Dump() const { return ProjectSqlite(".dump"); }
    // The table's name when the project lists it, else empty.
    std::string Listed(const std::string& table) const {
        CVLTable* found = nullptr;
        return mapGetDatabase()->GetTableByName(table.c_str(), &found) >= 0 ? table : std::string();
    }
};
