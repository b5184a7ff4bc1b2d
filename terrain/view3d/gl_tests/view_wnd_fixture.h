#pragma once
// The 3D view window on a started Database library: its dialog stood in for
// by a top-level host window that counts the view's messages, the settings
// records at the dialog's defaults, and the view, contour and fly path files
// written byte by byte as their formats lay them out.

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "view_wnd.h"

// The dialog the view sits in, as far as the view talks to it.
class ViewWndHost : public CWnd {
public:
    int navigations = 0;  // WM_APP: the view was turned or panned
    int builds = 0;       // WM_APP + 1: the surface lists were built
    std::function<void()> onTimer;
    void OnTimer(UINT_PTR) override {
        if (onTimer)
            onTimer();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP)
            ++navigations;
        else if (message == WM_APP + 1)
            ++builds;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct ViewWndTriangle {
    int surface;
    double vertex[3][3];  // survey x, survey y, level
};

struct ViewWndFrame {
    double eye[3], target[3], distance;
};

class ViewWndTest : public DatabaseTest {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        DatabaseTest::SetUp();
        // The dialog's defaults, looking straight down.
        m_viewParams.zScale = 1;
        m_viewParams.eyeZ = -2;
        m_viewParams.inclination = 90;
        m_viewParams.axesMode = 0;
        m_viewParams.frameDelay = 0.01;
        m_material.shininess = 80;
        m_material.colourByHeight = 1;
        m_material.startHue = 80;
        m_material.endHue = 20;
        m_material.stretchTexture = 1;
        m_lighting.lights[0] = {1, 20, 60, 30, 0, 0, 0.1f, 1};
        m_viewPath = ProjectFile("3dv");
        // The command always leaves a view file, if an empty one.
        WriteViewFile({});
    }

    void TearDown() override {
        m_view.reset();
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.DestroyWindow();
        DatabaseTest::TearDown();
    }

    static std::string ProjectFile(const char* extension) {
        char path[MAX_PATH] = "";
        dbfFileName(path, extension, 2, 0);
        return path;
    }

    static void SetParameters(double minY, double minX, double minLevel, double extentY, double extentX,
                              double extentLevel) {
        char text[256];
        std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", minY, minX, minLevel, extentY,
                      extentX, extentLevel);
        coreSetJobDefault("3DView", "Parameters", text);
    }

    // 73-byte records: the surface byte, then nine little-endian doubles.
    void WriteViewFile(const std::vector<ViewWndTriangle>& triangles, std::size_t cutTo = 0) const {
        std::vector<unsigned char> bytes;
        for (const ViewWndTriangle& t : triangles) {
            bytes.push_back(static_cast<unsigned char>(t.surface));
            for (const auto& vertex : t.vertex)
                AppendDoubles(bytes, vertex, 3);
        }
        if (cutTo != 0)
            bytes.resize(cutTo);
        WriteBytes(m_viewPath, bytes);
    }

    // 56-byte frames of seven little-endian doubles.
    static void WriteFlyFile(const std::vector<ViewWndFrame>& frames) {
        std::vector<unsigned char> bytes;
        for (const ViewWndFrame& f : frames) {
            AppendDoubles(bytes, f.eye, 3);
            AppendDoubles(bytes, f.target, 3);
            AppendDoubles(bytes, &f.distance, 1);
        }
        WriteBytes(ProjectFile("fly"), bytes);
    }

    // A contour file of surface number: the lines of kind 2 are contours.
    static void WriteContourFile(int number,
                                 const std::vector<std::pair<int, std::vector<PNT_2D_record>>>& lines,
                                 double height) {
        char name[32];
        std::snprintf(name, sizeof name, "%d.cnt", number);
        FILE* file = std::fopen(ProjectFile(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        CONTHEADER header{};
        header.method = 2;
        dbfStoreContourHeader(&header, file);
        for (const auto& [kind, points] : lines) {
            CONTLINE line{};
            line.kind = static_cast<std::uint8_t>(kind);
            line.count = static_cast<std::uint16_t>(points.size());
            line.height = height;
            CArray<PNT_2D_record> stored;
            for (const PNT_2D_record& p : points)
                stored.Add(p);
            dbfStoreContour(&line, stored, file);
        }
        std::fclose(file);
    }

    // The host and the view in it, made as the dialog makes them.
    bool CreateView(int dualSurface = 0, int width = kWidth, int height = kHeight) {
        if (m_host.GetSafeHwnd() == nullptr &&
            !m_host.Create(nullptr, "3D View", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           RECT{0, 0, width + 40, height + 40}, nullptr, 0))
            return false;
        m_view = std::make_unique<CViewWnd>();
        m_view->SetSettings(&Frame(), &m_viewParams, &m_material, &m_lighting, m_viewPath.c_str(),
                            dualSurface);
        if (!m_view->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, width, height}, &m_host, 101))
            return false;
        // The dialog's last step of its set-up; the axes show from the next frame.
        m_view->UpdateAxes();
        m_view->Redraw();
        return true;
    }

    std::string HostCaption() const {
        std::string caption;
        m_host.GetWindowText(caption);
        return caption;
    }

    // The last frame as GL holds it: rows from the bottom, red, green, blue.
    std::vector<unsigned char> FramePixels() const {
        RECT client{};
        m_view->GetClientRect(&client);
        m_frameWidth = client.right;
        m_frameHeight = client.bottom;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(m_frameWidth) * m_frameHeight * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_frameWidth, m_frameHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // The colour at (x, y) from the top left of the last FramePixels.
    COLORREF PixelAt(const std::vector<unsigned char>& pixels, int x, int y) const {
        const unsigned char* p =
            &pixels[(static_cast<std::size_t>(m_frameHeight - 1 - y) * m_frameWidth + x) * 3];
        return RGB(p[0], p[1], p[2]);
    }

    ViewParams m_viewParams{};
    MaterialParams m_material{};
    LightingParams m_lighting{};
    std::string m_viewPath;
    ViewWndHost m_host;
    std::unique_ptr<CViewWnd> m_view;
    mutable int m_frameWidth = 0, m_frameHeight = 0;

private:
    static void AppendDoubles(std::vector<unsigned char>& bytes, const double* values, int count) {
        for (int i = 0; i < count; ++i) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &values[i], sizeof bits);
            for (int b = 0; b < 8; ++b)
                bytes.push_back(static_cast<unsigned char>(bits >> (8 * b)));
        }
    }
    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        // An empty file has no buffer to hand fwrite.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};
