#pragma once
// The GIS project a benchmark works in: a real SQLite project through the
// ODBC driver, empty or made by statements of the sqlite3 program, opened
// with its themes loaded.

#include <memory>
#include <string>

#include "cad/base/cad_rect.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

struct tBenchProject : ThemeDatabaseTest {
    void TestBody() override {}
    using ThemeDatabaseTest::TearDown;
    // Set up and open, as the program has it once a project is open.
    void OpenEmpty() { Open(""); }
    void Open(const std::string& sql) {
        SetUp();
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
    }
    std::string ProjectFile() const { return File(std::string(kProject) + ".sqlite"); }
    std::string Path(const std::string& name) const { return File(name); }
    CFrameWnd& Frame() { return m_frame; }

    // The theme over the square of longitudes and latitudes indexed, with
    // the index's extents three times the square, as the project keeps
    // them, and its extents worked out; then a first walk writes its
    // coordinate cache, so that no timed side pays for it. The objects the
    // walk read.
    static int IndexAndCache(CTheme& theme, const CadRect& square) {
        const double width = square.Width(), height = square.Height();
        CadRect extents{square.left - width, square.bottom - height, square.right + width,
                        square.top + height};
        mapGetDatabase()->m_pIndex->SetExtents(&extents);
        theme.ReGraphicIndex();
        theme.CalcExtents();
        CadRect all = theme.Extents;
        std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&all));
        int count = 0, id = 0, objects = 0;
        while (theme.GetNextLatLonPolygon(walk.get(), count, id) > 0)
            ++objects;
        return objects;
    }
};
