#pragma once
// A point command run as the user runs it: the Terrain library started on
// the Database library's fixture with a report window, its toggles off, a
// small project database made through the dimensions dialog and opened, the
// view on a known world rectangle, and the hook the command installs sent its
// codes through the CAD window's own dispatch (snap letters, suspension,
// sheet-to-world conversion), so that what the command gets is what a click
// would give. What the window drew meanwhile is read back from its device
// calls.
//
// World coordinates are the window's: horizontal (a point's y) first.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/byte_io.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "device_calls.h"
#include "message_boxes.h"
#include "output/output_wnd.h"
#include "platform/ui/dialog.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"
#include "terrain/triangulate.h"
#include "terrain_state.h"

using tWorldPoints = std::vector<std::pair<double, double>>;

class TerrainCommandTest : public DatabaseTest {
protected:
    // The view's world rectangle, widened to the 400 by 300 pixel view's
    // shape: a point snap reaches about 25 units (a twelfth of the height).
    // A surveyor drawing: y grows leftwards and x downwards on screen.
    static constexpr double kViewLeft = 1000, kViewBottom = 2000;
    static constexpr double kViewWidth = 400, kViewHeight = 300;

    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), &m_report);
        // The toggles live as long as the library: each test starts them off.
        TerrainState& s = terrainState();
        s.snapMode = 0;
        s.autoInterp = 0;
        s.interpSurface = 1;
        s.interpDistance = 100.0;
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        View(kViewLeft, kViewBottom, kViewLeft + kViewWidth, kViewBottom + kViewHeight);
        uiClearAnswers();
    }
    void TearDown() override {
        m_cad->EndFunc();
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        initTerrainAPI(nullptr, nullptr, nullptr);
        DatabaseTest::TearDown();
    }

    // The site's database made again in a projection whose scale leaves the
    // far end of the horizontal field off the map, so that a point there is
    // refused; RestoreProjection puts the plain one back.
    void ReopenInNarrowProjection() {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        coreSetJobDefaultInt("Global", "Projection", 0);
        coreSetJobDefault("Global", "MeridianScale", "0.5");
        projInitGlobalConstants();
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        uiClearAnswers();
    }
    static void RestoreProjection() {
        coreSetJobDefaultInt("Global", "Projection", -1);
        coreSetJobDefault("Global", "MeridianScale", "1");
        projInitGlobalConstants();
    }

    // The view on a world rectangle.
    void View(double h1, double v1, double h2, double v2) { m_cad->gsZoomRect(h1, v1, h2, v2); }

    // A point of the database; its reference, 0 when the database refused it.
    static unsigned Point(const std::string& name, double y, double x, double z, unsigned short surface = 1) {
        SURVCOORD rec;
        dbfPackStruct(const_cast<char*>(name.c_str()), y, x, z, surface, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1) << name;
        return ref;
    }
    static void Line(unsigned a, unsigned b, bool feature = false) {
        EXPECT_EQ(dbfAddLine(a, b, feature ? 1 : 0, 0), 1);
    }
    // Lines along the rows and columns of a grid of points (rows by columns
    // references) and across each cell from its first corner: a
    // triangulated grid.
    template <class Grid>
    static void JoinGrid(const Grid& refs, int rows, int columns) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const bool lastRow = i + 1 == rows, lastColumn = j + 1 == columns;
                if (!lastRow)
                    Line(refs[i][j], refs[i + 1][j]);
                if (!lastColumn)
                    Line(refs[i][j], refs[i][j + 1]);
                if (!lastRow && !lastColumn)
                    Line(refs[i][j], refs[i + 1][j + 1]);
            }
    }
    // The point of that name, found as the commands find it; false when none.
    static bool Named(const std::string& name, SURVCOORD& rec, unsigned* ref = nullptr) {
        unsigned found = 0;
        const bool there = dbfFindName(const_cast<char*>(name.c_str()), found, rec) != 0;
        if (ref != nullptr)
            *ref = found;
        return there;
    }
    // Every point's name, in the database's order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names.emplace_back(rec.name);
        return names;
    }
    // The names of the points a point has a line with, either way round.
    static std::set<std::string> LinedWith(const std::string& name) {
        std::set<std::string> ends;
        SURVCOORD rec{}, other{};
        if (!Named(name, rec))
            return ends;
        for (std::uint32_t ref : rec.lines)
            if (ref != 0 && dbfGrabCoord(other, ref))
                ends.insert(other.name);
        for (std::uint32_t ref : rec.shadows)
            if (ref != 0 && dbfGrabCoord(other, ref))
                ends.insert(other.name);
        return ends;
    }

    // Every line of the database by the names of its owner and its other
    // end, true for a feature line.
    using LineSet = std::map<std::pair<std::string, std::string>, bool>;
    static LineSet Lines() {
        LineSet lines;
        SURVCOORD rec{}, other{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (int slot = 0; slot < kOwnLines; ++slot)
                if (rec.lines[slot] != 0 && dbfGrabCoord(other, rec.lines[slot]))
                    lines[{rec.name, other.name}] = (rec.features >> slot & 1) != 0;
        return lines;
    }

    // Makes the database's lines exactly these, each owned by its first end
    // (for a test that runs a command on one site case after case).
    static void SetLines(const LineSet& wanted) {
        const LineSet now = Lines();
        SURVCOORD rec{};
        unsigned a = 0, b = 0;
        for (const auto& [ends, feature] : now)
            if (Named(ends.first, rec, &a) && Named(ends.second, rec, &b) &&
                (wanted.count(ends) == 0 || wanted.at(ends) != feature))
                dbfDelLine(a, b, feature ? 1 : 0, 1);
        for (const auto& [ends, feature] : wanted)
            if ((now.count(ends) == 0 || now.at(ends) != feature) && Named(ends.first, rec, &a) &&
                Named(ends.second, rec, &b))
                Line(a, b, feature);
    }

    // Surface 1's points triangulated by the command, every edge kept, the
    // view put back.
    void Triangulate() {
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultDouble("Terrain", "Search", 100000, 3);
        coreSetJobDefaultInt("Terrain", "TriRetain", 0);
        coreSetJobDefaultInt("Terrain", "TriPass", 1);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrainSuperTriangulate();
        uiClearAnswers();
        // The triangulation's redraw leaves the view elsewhere.
        View(kViewLeft, kViewBottom, kViewLeft + kViewWidth, kViewBottom + kViewHeight);
    }

    // Writes a fence's or polyfence's nodes "y,x" and lists its name.
    static void StoredFence(const std::string& list, int item, const std::string& name,
                            const std::string& section, const tWorldPoints& nodes) {
        coreSetJobDefault(list.c_str(), ("Item" + std::to_string(item)).c_str(), name.c_str());
        int n = 0;
        for (const auto& [y, x] : nodes) {
            const std::string value = std::to_string(y) + "," + std::to_string(x);
            coreSetJobDefault(section.c_str(), ("Node" + std::to_string(++n)).c_str(), value.c_str());
        }
    }

    // Starts a command as its word does; the answers its dialogs want are
    // queued by the caller first.
    void Start(void (*command)()) { command(); }

    // The user's actions on the view, at world points. A click goes where the
    // cursor was put, as a mouse button does, so that the window's snap
    // letter and held cursor apply.
    void Click(double h, double v) {
        m_cad->gsSetCurrCoord(h, v);
        m_cad->DLLMouseMess(2029, MK_LBUTTON, 0);
    }
    void MoveTo(double h, double v) {
        m_cad->gsSetCurrCoord(h, v);
        m_cad->DLLMouseMess(2028, 0, 0);
    }
    void RightClick(double h, double v) {
        m_cad->gsSetCurrCoord(h, v);
        m_cad->DLLMouseMess(2032, MK_RBUTTON, 0);
        m_cad->DLLMouseMess(2033, 0, 0);
    }
    // A point typed in or taken from a macro, the cursor left where it was.
    void Typed(double h, double v) {
        m_cad->Engine().WorldToDrawing(h, v);
        tPointInput& input = cadPointInput();
        input.lastPoint[0] = h;
        input.lastPoint[1] = v;
        m_cad->OnFuncMessage(2035, 0, 0, 0, 0);
    }
    void Suspend() { m_cad->SuspendFunc(); }
    void Resume() { m_cad->ResumeFunc(); }
    void End() { m_cad->EndFunc(); }
    bool HookRunning() { return m_cad->GetFunctionActive(); }

    // The prompt the command shows.
    static std::string Prompt() { return cadLibrary().prompt; }
    // The CAD snap the user chose, its cursor shown as the window shows it.
    void UserSnap(short mode) {
        m_cad->gsSetSnapMode(mode);
        m_cad->Input().UpdateCursorShape();
    }
    // The CAD snap in force: its letter ('F' free, 'I' intersections ...).
    char CadSnap() { return m_cad->Cursor().SnapLetter(); }
    // Coordinates shown north-east (x first) or across first.
    void NorthEast(bool on) {
        cadPut<std::int16_t>(m_cad->Engine().GetDrawingState().GetDrawingDefaults(), CCadWindow::kCoordOrder,
                             on ? 1 : 0);
    }

    // Where the cursor stands, in world coordinates.
    std::pair<double, double> Cursor() {
        double h = 0, v = 0;
        m_cad->gsGetCurrCoord(&h, &v);
        return {h, v};
    }
    // A world point's pixel, as the device calls give it: "(px,py)".
    std::string Pixel(double h, double v) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(h, v, &px, &py);
        return "(" + std::to_string(px) + "," + std::to_string(py) + ")";
    }
    // A segment between two world points as VisibleSegments lists it.
    std::string Segment(double h1, double v1, double h2, double v2) {
        return Pixel(h1, v1) + "-" + Pixel(h2, v2);
    }

    // The device calls the window made while f ran, and the segments they
    // left on screen (exclusive-or lines drawn twice are gone).
    template <class F>
    std::vector<std::string> CallsWhile(F f) {
        return DeviceCallsWhile(*m_cad, f);
    }
    template <class F>
    std::set<std::string> SegmentsLeftBy(F f) {
        return VisibleSegments(CallsWhile(f));
    }

    // The drawing mode (7 exclusive-or, 13 copy) the calls last drew each of
    // these segments in; 0 for one not drawn.
    static std::map<std::string, int> LastDrawModes(const std::vector<std::string>& calls,
                                                    const std::set<std::string>& segments) {
        std::map<std::string, int> modes;
        for (const std::string& segment : segments)
            modes[segment] = 0;
        int rop = 13;
        std::string from;
        for (const std::string& call : calls) {
            if (call.rfind("SetROP2(", 0) == 0)
                rop = std::stoi(call.substr(8));
            else if (call.rfind("MoveTo(", 0) == 0)
                from = call.substr(6);
            else if (call.rfind("LineTo(", 0) == 0) {
                const std::string segment = from + "-" + call.substr(6);
                if (modes.count(segment) != 0)
                    modes[segment] = rop;
                from = call.substr(6);
            }
        }
        return modes;
    }

    static std::vector<ModalRecord> Boxes(const std::string& caption) {
        return MessageBoxesCaptioned(caption);
    }
    // The dialogs shown since then, by caption.
    static int DialogsShown(const std::string& caption) {
        int shown = 0;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.kind == "Dialog" && record.caption == caption ? 1 : 0;
        return shown;
    }
    // The page F1 opens in the dialog, created over the frame, when the page
    // is there to open.
    std::string HelpPageOpened(CDialog& dialog, const std::string& page) {
        const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
        std::filesystem::create_directories(pages);
        std::ofstream(pages / page) << "<html></html>";
        if (!dialog.Create(m_frame.get()))
            return "not created";
        uiClearAnswers();
        dialog.SendMessage(WM_HELP);
        dialog.DestroyWindow();
        return uiModalRecords().size() == 1 ? uiModalRecords().back().text : "not one answer";
    }
    // Saves what the window shows as the PNG file name in the temporary
    // folder, checks it holds more than minBytes, copies it into
    // $TV_SCREENSHOT_DIR when set and removes it.
    static void KeepPicture(CWnd& window, const std::string& name, std::uintmax_t minBytes) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
        ASSERT_TRUE(window.SaveAsPng(file.c_str()));
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_GT(std::filesystem::file_size(file), minBytes);
        if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file);
    }
    // The report window's lines, oldest first.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_report.GetLineCount(); ++i)
            lines.push_back(m_report.GetLine(i));
        return lines;
    }

    COutputWnd m_report{"Report", 0};
};
