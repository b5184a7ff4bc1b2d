#pragma once
// The older map tables' readers over a real project and the real CAD window:
// dBase files written by python3-dbf in a folder of the test's own, drawings
// built through the gs calls (and stored, for the readers that read a named
// one), the project's tables as sqlite3 reads them and each object's
// vertices back in map coordinates.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_pt.h"
#include "core/defaults.h"
#include "import_project_fixture.h"
#include "map/database/map_state.h"
#include "map/exchange/dbase_import.h"
#include "window_fixture.h"

class DBaseImportTest : public ImportProjectTest {
    // The CAD window's fixture, held beside the project's.
    struct tDrawing : WindowTest {
        void TestBody() override {}
    };

protected:
    // The window's folders first, outside the project's temporary folder,
    // which goes before them.
    void SetUp() override {
        m_drawing = std::make_unique<tDrawing>();
        m_drawing->SetUp();
        ImportProjectTest::SetUp();
        mapState().cad = &Window();
        // The user's CAD settings, which the coordinate cache notes itself in.
        std::ofstream(m_drawing->m_folder / "Users" / "Guest" / "CAD.INI") << "[MAPClean]\n";
        std::filesystem::create_directories(Folder());
    }
    void TearDown() override {
        if (m_job)
            coreEndProject();
        mapState().cad = nullptr;
        // The project writes its user files below the window's folders.
        ImportProjectTest::TearDown();
        // The index noted itself in this test's CAD.INI, which goes with its folder.
        cadForgetAllPaths();
        m_drawing->TearDown();
        m_drawing.reset();
    }

    CCadWindow& Window() { return m_drawing->Window(); }
    std::string Folder() const { return m_folder.Path() + "/tables"; }
    std::string Path(const std::string& name) const { return Folder() + "/" + name; }

    // A dBase III table of the fields as python3-dbf takes them ("NAME C(10);
    // COORDS C(40)") and rows (Python tuples, one a line); its path.
    std::string Table(const std::string& name, const std::string& fields, const std::string& rows) const {
        const std::string path = Path(name);
        std::ofstream(Path("make.py")) << "import datetime, dbf, sys\n"
                                          "t = dbf.Table(sys.argv[1], sys.argv[2], dbf_type='db3')\n"
                                          "t.open(dbf.READ_WRITE)\n"
                                          "for row in [\n"
                                       << rows
                                       << "\n]:\n"
                                          "    t.append(row)\n"
                                          "t.close()\n";
        const std::string command =
            "/usr/bin/python3 '" + Path("make.py") + "' '" + path + "' '" + fields + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }

    // Every object of a coordinate table, its rows in sequence order, each
    // point back in map coordinates.
    std::map<int, std::vector<_CadPt>> Objects(const std::string& table) const {
        std::map<int, std::vector<_CadPt>> objects;
        std::istringstream rows(ProjectSqlite("SELECT ID, printf('%.17g %.17g', LONGITUDE, LATITUDE) FROM [" +
                                              table + "] ORDER BY ID, SEQUENCE;"));
        for (std::string line; std::getline(rows, line);) {
            std::istringstream fields(line);
            int id = 0;
            char bar = 0;
            double longitude = 0, latitude = 0;
            fields >> id >> bar >> longitude >> latitude;
            _CadPt point;
            mapGetDatabase()->MapFromLonLat(longitude, latitude, point.x, point.y);
            objects[id].push_back(point);
        }
        return objects;
    }
    static void ExpectPoints(const std::vector<_CadPt>& got, const std::vector<_CadPt>& want,
                             double tolerance = 1e-6) {
        ASSERT_EQ(got.size(), want.size()) << Text(got);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, tolerance) << "point " << i << " of " << Text(got);
            EXPECT_NEAR(got[i].y, want[i].y, tolerance) << "point " << i << " of " << Text(got);
        }
    }
    static std::string Text(const std::vector<_CadPt>& points) {
        std::ostringstream text;
        for (const _CadPt& p : points)
            text << "(" << p.x << " " << p.y << ")";
        return text.str();
    }

    // A drawing object of that identifier holding lines (x1 y1 x2 y2 each).
    void DrawObject(long identifier, const std::vector<std::vector<double>>& lines) {
        CCadWindow& w = Window();
        ASSERT_EQ(
            w.gsSetObject("", ("OBJ" + std::to_string(identifier)).c_str(), 0, 0, 0, 1, 1, 0, 0, 0, 0, 0), 0);
        ASSERT_EQ(w.gsSetPrimHeader(2, identifier, 0, 0, 0, 0, 0, 0, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        for (const std::vector<double>& l : lines) {
            ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0), 0);
            ASSERT_EQ(w.gsSetLine(l[0], l[1], l[2], l[3]), 0);
            ASSERT_EQ(w.gsAddPrim(), 0);
        }
    }
    // An arc (start, centre, end; reverse 1 clockwise) added to the object last drawn.
    void DrawArc(double sx, double sy, double cx, double cy, double ex, double ey, short reverse) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(4, 0, 0, 0, 1, 1, 0, 0, 0), 0);
        ASSERT_EQ(w.gsSetArc(sx, sy, cx, cy, ex, ey, reverse, 1, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void ClearDrawing() { Window().gsExecuteMacro("#DELALL \"YES\""); }
    // The drawing stored under that name, then cleared from the window.
    std::string StoreDrawing(const std::string& name) {
        const std::string path = Path(name);
        EXPECT_GE(Window().gsWriteDrawing(path.c_str()), 0);
        ClearDrawing();
        return path;
    }
    // The open project file naming that drawing as the project's.
    void ProjectDrawing(const std::string& drawing) {
        const std::string job = Path("Site.tvp");
        std::ofstream(job) << "[Global]\nDrawing=" << drawing << "\n";
        coreSetDefault("Main", "JobPath", job.c_str());
        coreStartProject();
        m_job = true;
    }
    // The lines of the window's drawing, "x1 y1 x2 y2" each.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        CCadWindow& w = Window();
        const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int kind; (kind = w.gsGetNextPrim(handle)) > 0;) {
            if (kind != 3)
                continue;
            double x1, y1, x2, y2;
            w.gsGetLine(x1, y1, x2, y2);
            std::ostringstream line;
            line << x1 << " " << y1 << " " << x2 << " " << y2;
            lines.push_back(line.str());
        }
        w.gsFreeListHandle(handle);
        return lines;
    }

private:
    std::unique_ptr<tDrawing> m_drawing;
    bool m_job = false;
};
