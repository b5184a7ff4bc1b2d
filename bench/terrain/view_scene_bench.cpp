// The 3D view's scene of 1,000,000 triangles (a 707 by 707 grid of squares,
// each two triangles, heights of rolling hills), compiled from its view file
// into the display lists and drawn once by the view window (BuildScene and
// DrawScene, lit by one light, coloured by height, 800 by 600), beside a bare
// GL program that reads the same file into vertex arrays of the same
// positions, normals and colours and draws them with glDrawArrays in its own
// window of the same size, camera and light, the rounds alternating. Both
// frames end with the swap after glFinish. Needs a display: run it under
// scripts/gl_test_display.sh.
//
// Counters: the medians of the build and frame (ours_s) and of the bare
// program's read and frame (bare_s), their ratio (target at most 1.0), the
// cost per triangle of ours, and each side's frame alone once built (a
// redraw of the lists: ours_draw_s; the arrays drawn again: bare_draw_s),
// and the bare program's read and frame with its arrays compiled into a
// display list first, as the view keeps its surfaces (bare_list_s), over
// its read and frame from the arrays (bare_list_over_bare): the least lists
// cost beside arrays.

#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "measured_side.h"
#include "platform/gl/wgl.h"
#include "view_file.h"
#include "view_wnd.h"

namespace {

constexpr int kSquares = 707;  // 2 * 707^2 = 999,698 triangles
constexpr double kViewSceneSpacing = 1;
constexpr int kViewSceneWidth = 800, kViewSceneHeight = 600;
constexpr int kViewSceneRounds = 3;

double ViewBenchHeight(double x, double y) {
    return 1000 + 8 * std::sin(x / 60) * std::cos(y / 45) + y * 0.02;
}

// The view file of the grid; its [3DView] Parameters as the command writes them.
void ViewBenchWriteScene(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    const auto vertex = [](int i, int j, double out[3]) {
        out[0] = 2000 + i * kViewSceneSpacing;  // survey x
        out[1] = 1000 + j * kViewSceneSpacing;  // survey y
        out[2] = ViewBenchHeight(out[0], out[1]);
    };
    ViewFileTriangle t;
    t.surface = 1;
    double lowest = 1e300, highest = -1e300;
    for (int i = 0; i < kSquares; ++i)
        for (int j = 0; j < kSquares; ++j) {
            double a[3], b[3], c[3], d[3];
            vertex(i, j, a), vertex(i, j + 1, b), vertex(i + 1, j + 1, c), vertex(i + 1, j, d);
            for (const double* v : {a, b, c, d}) {
                lowest = std::min(lowest, v[2]);
                highest = std::max(highest, v[2]);
            }
            for (const auto& [p, q, r] : {std::array<const double*, 3>{a, b, c}, {a, c, d}}) {
                for (int k = 0; k < 3; ++k) {
                    t.vertex[0][k] = p[k];
                    t.vertex[1][k] = q[k];
                    t.vertex[2][k] = r[k];
                }
                terrainWriteViewTriangle(file, t);
            }
        }
    std::fclose(file);
    char parameters[256];
    std::snprintf(parameters, sizeof parameters, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", 1000.0, 2000.0, lowest,
                  kSquares * kViewSceneSpacing, kSquares * kViewSceneSpacing, highest - lowest);
    coreSetJobDefault("3DView", "Parameters", parameters);
}

// The bare program: its own window and context, the file read into arrays.
class BareGlScene {
public:
    bool Open() {
        if (!m_window.Create(nullptr, "bare", WS_POPUP | WS_VISIBLE,
                             RECT{0, 0, kViewSceneWidth, kViewSceneHeight}, nullptr, 0))
            return false;
        m_dc = tvglGetDC(&m_window);
        PIXELFORMATDESCRIPTOR wanted;
        wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        wanted.cColorBits = 24;
        wanted.cDepthBits = 32;
        const int format = ChoosePixelFormat(m_dc, &wanted);
        if (format == 0 || !SetPixelFormat(m_dc, format, &wanted))
            return false;
        m_context = wglCreateContext(m_dc);
        return m_context != nullptr;
    }
    ~BareGlScene() {
        wglMakeCurrent(nullptr, nullptr);
        if (m_context != nullptr)
            wglDeleteContext(m_context);
        if (m_dc != nullptr)
            tvglReleaseDC(m_dc);
        m_window.DestroyWindow();
    }

    // Read with stdio in one pass: the view's mapping, normals and hue colours.
    void Read(const std::string& path, double minLevel, double levelExtent) {
        m_data.clear();
        FILE* file = std::fopen(path.c_str(), "rb");
        unsigned char record[kViewFileTriangleSize];
        const double extent = kSquares * kViewSceneSpacing, centre = minLevel + levelExtent / 2;
        const double low = std::floor(minLevel / 10) * 10,
                     high = std::ceil((minLevel + levelExtent) / 10) * 10;
        while (std::fread(record, 1, sizeof record, file) == sizeof record) {
            double v[3][3];
            std::memcpy(v, record + 1, sizeof v);
            float p[3][3];
            for (int i = 0; i < 3; ++i) {
                p[i][0] = static_cast<float>((v[i][1] - 1000) / extent * 1.5 - 0.75);
                p[i][1] = static_cast<float>((v[i][0] - 2000) / extent * 1.5 - 0.75);
                p[i][2] = static_cast<float>((v[i][2] - centre) / levelExtent * (10.0 / extent));
            }
            double a[3] = {v[0][1] - v[1][1], v[0][0] - v[1][0], v[0][2] - v[1][2]};
            double b[3] = {v[1][1] - v[2][1], v[1][0] - v[2][0], v[1][2] - v[2][2]};
            float n[3] = {static_cast<float>(a[1] * b[2] - a[2] * b[1]),
                          static_cast<float>(a[2] * b[0] - a[0] * b[2]),
                          static_cast<float>(a[0] * b[1] - a[1] * b[0])};
            const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            for (int i = 0; i < 3; ++i) {
                double r = 0, g = 0, bl = 0;
                HsvToRgb((v[i][2] - low) / (high - low) * (20 - 80) + 80, 1, 1, r, g, bl);
                const float vertexData[9] = {p[i][0],
                                             p[i][1],
                                             p[i][2],
                                             n[0] / length,
                                             n[1] / length,
                                             n[2] / length,
                                             static_cast<float>(r),
                                             static_cast<float>(g),
                                             static_cast<float>(bl)};
                m_data.insert(m_data.end(), vertexData, vertexData + 9);
            }
        }
        std::fclose(file);
    }

    // The arrays compiled into a display list, as the view keeps its
    // surfaces: a normal a triangle, a colour and a position a corner.
    void Compile() {
        wglMakeCurrent(m_dc, m_context);
        glDeleteLists(kBareList, 1);
        glNewList(kBareList, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        for (std::size_t at = 0; at < m_data.size(); at += 9) {
            if (at % 27 == 0)
                glNormal3fv(m_data.data() + at + 3);
            glColor3fv(m_data.data() + at + 6);
            glVertex3fv(m_data.data() + at);
        }
        glEnd();
        glEndList();
    }

    // One frame with the view's camera and light: the arrays, or the list.
    void Draw(bool list = false) {
        wglMakeCurrent(m_dc, m_context);
        glViewport(0, 0, kViewSceneWidth, kViewSceneHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(30, static_cast<double>(kViewSceneWidth) / kViewSceneHeight, 0.01, 11);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(0, 0, -2);
        glRotated(-60, 1, 0, 0);
        glClearColor(0, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const float position[4] = {0, 0, 0.1f, 1}, ambient[4] = {0.2f, 0.2f, 0.2f, 1};
        const float diffuse[4] = {0.6f, 0.6f, 0.6f, 1}, specular[4] = {0.3f, 0.3f, 0.3f, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        const float material[4] = {0.7f, 0.7f, 0.7f, 1};
        glMaterialfv(GL_FRONT, GL_SPECULAR, material);
        glMateriali(GL_FRONT, GL_SHININESS, 80);
        glShadeModel(GL_SMOOTH);
        if (list) {
            glCallList(kBareList);
        } else {
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_NORMAL_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            const GLsizei stride = 9 * sizeof(float);
            glVertexPointer(3, GL_FLOAT, stride, m_data.data());
            glNormalPointer(GL_FLOAT, stride, m_data.data() + 3);
            glColorPointer(3, GL_FLOAT, stride, m_data.data() + 6);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_data.size() / 9));
            glDisableClientState(GL_VERTEX_ARRAY);
            glDisableClientState(GL_NORMAL_ARRAY);
            glDisableClientState(GL_COLOR_ARRAY);
        }
        glFinish();
        SwapBuffers(m_dc);
    }

private:
    static constexpr GLuint kBareList = 1;
    CWnd m_window;
    HGLDC m_dc = nullptr;
    HGLRC m_context = nullptr;
    std::vector<float> m_data;
};

struct ViewBenchSite : DatabaseTest {
    void TestBody() override {}
};

void BM_ViewSceneBesideBareVertexArrays(benchmark::State& state) {
    ViewBenchSite site;
    site.SetUp();
    char path[MAX_PATH] = "";
    dbfFileName(path, "3dv", 2, 0);
    ViewBenchWriteScene(path);
    char parameters[256] = "";
    coreGetJobDefault("3DView", "Parameters", "", parameters, sizeof parameters);
    double minLevel = 0, levelExtent = 0, ignored = 0;
    std::sscanf(parameters, "%lf,%lf,%lf,%lf,%lf,%lf", &ignored, &ignored, &minLevel, &ignored, &ignored,
                &levelExtent);

    ViewParams view;
    view.zScale = 1, view.eyeZ = -2, view.inclination = 30;
    MaterialParams material;
    material.shininess = 80, material.colourByHeight = 1, material.startHue = 80, material.endHue = 20;
    LightingParams lighting;
    lighting.lights[0] = {1, 20, 60, 30, 0, 0, 0.1f, 1};
    CWnd host;
    host.Create(nullptr, "3D View", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                RECT{0, 0, kViewSceneWidth + 20, kViewSceneHeight + 40}, nullptr, 0);
    auto wnd = std::make_unique<CViewWnd>();
    wnd->SetSettings(&site.Frame(), &view, &material, &lighting, path, 0);
    BareGlScene bare;
    if (!wnd->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, kViewSceneWidth, kViewSceneHeight}, &host, 101) ||
        !bare.Open()) {
        wnd.reset();
        site.TearDown();
        state.SkipWithError("no GL context: run under scripts/gl_test_display.sh");
        return;
    }
    tMeasuredSide ours, theirs;
    std::vector<double> oursDraw, bareDraw, bareList;
    for (auto _ : state) {
        AlternateRounds(
            kViewSceneRounds,
            [&] {
                ours.Run([&] { wnd->RebuildScene(); });
                oursDraw.push_back(Seconds([&] { wnd->Redraw(); }));
            },
            [&] {
                theirs.Run([&] {
                    bare.Read(path, minLevel, levelExtent);
                    bare.Draw();
                });
                bareDraw.push_back(Seconds([&] { bare.Draw(); }));
                bareList.push_back(Seconds([&] {
                    bare.Read(path, minLevel, levelExtent);
                    bare.Compile();
                    bare.Draw(true);
                }));
            });
    }
    const double triangles = wnd->TriangleCount();
    wnd.reset();
    host.DestroyWindow();
    site.TearDown();
    ReportSides(state, "ours", Median(ours.seconds), "bare", Median(theirs.seconds));
    state.counters["ours_draw_s"] = Median(oursDraw);
    state.counters["bare_draw_s"] = Median(bareDraw);
    state.counters["bare_list_s"] = Median(bareList);
    state.counters["bare_list_over_bare"] = Median(bareList) / Median(theirs.seconds);
    state.counters["triangles"] = triangles;
    state.counters["ns_per_triangle"] = Median(ours.seconds) / triangles * 1e9;
}
BENCHMARK(BM_ViewSceneBesideBareVertexArrays)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
