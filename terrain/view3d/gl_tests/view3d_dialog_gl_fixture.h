#pragma once
// The 3D view dialog with its view, as the 3D view command opens it: the
// Terrain library started on the Database library's fixture, a hill of
// triangles in the project's view file with its [3DView] Parameters, contour
// rings round the hill and, where a test wants one, a fly path, and the
// frames the view shows read back from GL.

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database_fixture.h"
#include "fly_file.h"
#include "lighting_page.h"
#include "material_page.h"
#include "output_page.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/sizable_property_sheet.h"
#include "terrain/terrain_app.h"
#include "view3d_dlg.h"
#include "view_file.h"
#include "view_page.h"
#include "view_wnd.h"

class View3DDialogGLTest : public DatabaseTest {
protected:
    // The hill: 1000 at the site's edge, its top at the centre.
    static constexpr double kHalfSide = 100, kBase = 1000, kRise = 48, kSpread = 40;
    static constexpr int kCells = 24;

    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        coreDeleteJobSection("3DView");
        uiClearAnswers();
    }
    void TearDown() override {
        m_dialog.reset();
        for (const char* extension : {"3dv", "fly", "1.cnt"})
            std::filesystem::remove(ProjectFile(extension));
        uiClearAnswers();
        initTerrainAPI(nullptr, nullptr, nullptr);
        DatabaseTest::TearDown();
    }

    static std::string ProjectFile(const char* extension) {
        char path[1024] = {};
        dbfFileName(path, extension, 2, 0);
        return path;
    }
    static double HillLevel(double x, double y) {
        return kBase + kRise * std::exp(-(x * x + y * y) / (2 * kSpread * kSpread));
    }

    // The hill's triangles, two a cell, round the centre so that the
    // southern hemisphere's negation leaves it where it is.
    static void WriteHill() {
        FILE* file = std::fopen(ProjectFile("3dv").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const double step = 2 * kHalfSide / kCells;
        auto corner = [step](int i, int j, double(&v)[3]) {
            v[0] = -kHalfSide + i * step;
            v[1] = -kHalfSide + j * step;
            v[2] = HillLevel(v[0], v[1]);
        };
        double low = 1e300, high = -1e300;
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j) {
                ViewFileTriangle a, b;
                corner(i, j, a.vertex[0]);
                corner(i + 1, j, a.vertex[1]);
                corner(i + 1, j + 1, a.vertex[2]);
                corner(i, j, b.vertex[0]);
                corner(i + 1, j + 1, b.vertex[1]);
                corner(i, j + 1, b.vertex[2]);
                for (const ViewFileTriangle* t : {&a, &b}) {
                    ASSERT_TRUE(terrainWriteViewTriangle(file, *t));
                    for (const auto& v : t->vertex) {
                        low = std::min(low, v[2]);
                        high = std::max(high, v[2]);
                    }
                }
            }
        std::fclose(file);
        SetParameters(low, high - low);
    }
    static void SetParameters(double lowLevel, double levelExtent) {
        char text[256];
        std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", -kHalfSide, -kHalfSide,
                      lowLevel, 2 * kHalfSide, 2 * kHalfSide, levelExtent);
        coreSetJobDefault("3DView", "Parameters", text);
    }
    // Rings of the hill every 5 m in the project's contour file 1.
    static void WriteContours() {
        FILE* file = std::fopen(ProjectFile("1.cnt").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        CONTHEADER header{};
        header.surface = 1;
        header.method = 2;
        ASSERT_EQ(dbfStoreContourHeader(&header, file), 1);
        for (double level = kBase + 5; level < kBase + kRise; level += 5) {
            const double radius = kSpread * std::sqrt(2 * std::log(kRise / (level - kBase)));
            CArray<PNT_2D_record> ring;
            for (int k = 0; k <= 72; ++k) {
                const double a = k * 5 * M_PI / 180;
                ring.Add(PNT_2D_record{radius * std::cos(a), radius * std::sin(a)});
            }
            CONTLINE line{};
            line.kind = 2;
            line.count = static_cast<std::uint16_t>(ring.GetSize());
            line.height = level;
            ASSERT_EQ(dbfStoreContour(&line, ring, file), 1);
        }
        std::fclose(file);
    }
    // A fly path of frames across the hill.
    static void WriteFlyPath(int frames) {
        FILE* file = std::fopen(ProjectFile("fly").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < frames; ++i) {
            const double t = -kHalfSide + 2 * kHalfSide * i / std::max(frames - 1, 1);
            FlyFrame frame;
            frame.eye[0] = t;
            frame.eye[2] = kBase + kRise + 10;
            frame.target[0] = t + 20;
            frame.target[2] = kBase + kRise;
            frame.distance = t + kHalfSide;
            ASSERT_TRUE(terrainWriteFlyFrame(file, frame));
        }
        std::fclose(file);
    }

    // The dialog made modeless over the frame, with its view.
    CView3D& Open() {
        m_dialog = std::make_unique<CView3D>(m_frame.get(), ProjectFile("3dv").c_str(), 0);
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        PeekAndPump();
        return *m_dialog;
    }
    CPropertyPage& Page(int index) {
        m_dialog->Sheet()->SetActivePage(index);
        return *m_dialog->Sheet()->GetPage(index);
    }
    // A click of a page's button or box, as the page hears it.
    static void Click(CPropertyPage& page, int id) {
        page.SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), 0);
    }
    static std::string Text(const CWnd& window, int id) {
        std::string text;
        if (CWnd* item = window.GetDlgItem(id))
            item->GetWindowText(text);
        return text;
    }

    // The frame the view last drew: rows from the bottom, red, green, blue.
    std::vector<unsigned char> ViewFrame() const {
        RECT client{};
        m_dialog->View()->GetClientRect(&client);
        std::vector<unsigned char> pixels(static_cast<std::size_t>(client.right) * client.bottom * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, client.right, client.bottom, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::unique_ptr<CView3D> m_dialog;
};
