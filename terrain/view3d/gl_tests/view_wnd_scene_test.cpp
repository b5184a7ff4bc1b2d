// The 3D view window builds its display lists from the view file, the
// contour file and the fly path file.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>

#include "view_wnd_fixture.h"

namespace {

// A square site 100 by 100 from (x 2000, y 1000), two triangles rising to the east.
std::vector<ViewWndTriangle> ViewSceneSquare(int surface = 1) {
    return {{surface, {{2000, 1000, 1003.2}, {2000, 1100, 1046.8}, {2100, 1100, 1046.8}}},
            {surface, {{2000, 1000, 1003.2}, {2100, 1100, 1046.8}, {2100, 1000, 1003.2}}}};
}

// What a display list draws as line segments, in the coordinates it gives.
std::vector<std::vector<float>> ViewSceneFeedbackLines(unsigned list) {
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRenderMode(GL_FEEDBACK);
    glCallList(list);
    const GLint count = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    std::vector<std::vector<float>> lines;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Window coordinates back to the identity's -1..1.
    const auto back = [&](GLfloat x, GLfloat y) {
        return std::vector<float>{(x - viewport[0]) / viewport[2] * 2 - 1,
                                  (y - viewport[1]) / viewport[3] * 2 - 1};
    };
    for (GLint i = 0; i < count;) {
        const GLfloat token = buffer[i++];
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            std::vector<float> line = back(buffer[i], buffer[i + 1]);
            const std::vector<float> end = back(buffer[i + 3], buffer[i + 4]);
            line.insert(line.end(), end.begin(), end.end());
            lines.push_back(line);
            i += 6;
        } else {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
    }
    return lines;
}

}  // namespace

TEST_F(ViewWndTest, ViewFileBuildsTheSurfaceListAndTellsTheDialog) {
    SetParameters(1000, 2000, 1003.2, 100, 100, 43.6);
    WriteViewFile(ViewSceneSquare());
    ASSERT_TRUE(CreateView());
    EXPECT_TRUE(m_view->GLReady());
    EXPECT_EQ(m_view->TriangleCount(), 2);
    EXPECT_EQ(HostCaption(), "3D View - 2 Triangles : 0 Lines");
    EXPECT_GE(m_host.builds, 1);
    // 1003.2 to 1046.8 gives a ramp from 1000 to 1050.
    EXPECT_DOUBLE_EQ(m_view->MinimumHeight(), 1000);
    EXPECT_DOUBLE_EQ(m_view->MaximumHeight(), 1050);
    EXPECT_TRUE(glIsList(CViewWnd::kSurface1List));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTest, PlanCoordinatesFillTheSquareAndLevelsScaleAboutTheCentre) {
    SetParameters(1000, 2000, 1000, 200, 100, 40);
    ASSERT_TRUE(CreateView());
    // y across, x up: each direction into -0.75..0.75 on its own.
    EXPECT_DOUBLE_EQ(m_view->MapH(1000), -0.75);
    EXPECT_DOUBLE_EQ(m_view->MapH(1200), 0.75);
    EXPECT_DOUBLE_EQ(m_view->MapV(2050), 0);
    EXPECT_DOUBLE_EQ(m_view->MapV(2100), 0.75);
    // (level - centre) / level extent * 10 * z scale / larger plan extent.
    m_viewParams.zScale = 2;
    EXPECT_DOUBLE_EQ(m_view->MapZ(1020), 0);
    EXPECT_DOUBLE_EQ(m_view->MapZ(1040), 0.5 * 10 * 2 / 200.0);
}

TEST_F(ViewWndTest, SiteOfNoExtentMapsAsOfOneUnit) {
    // One point's worth of site: no plan or level extent.
    SetParameters(1000, 2000, 50, 0, 0, 0);
    WriteViewFile({{1, {{2000, 1000, 50}, {2000, 1000, 50}, {2000, 1000, 50}}}});
    ASSERT_TRUE(CreateView());
    EXPECT_DOUBLE_EQ(m_view->MapH(1000), -0.75);
    EXPECT_DOUBLE_EQ(m_view->MapV(2001), 0.75);
    EXPECT_DOUBLE_EQ(m_view->MapZ(50), 0);
    EXPECT_TRUE(std::isfinite(m_view->MapZ(51)));
    EXPECT_DOUBLE_EQ(m_view->MinimumHeight(), 50);
    EXPECT_DOUBLE_EQ(m_view->MaximumHeight(), 51);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTest, MissingViewFileIsReportedAndLeavesAnEmptyUsableView) {
    SetParameters(1000, 2000, 1000, 100, 100, 10);
    std::filesystem::remove(m_viewPath);
    ASSERT_TRUE(CreateView());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error opening :- " + m_viewPath);
    EXPECT_EQ(HostCaption(), "3D View - 0 Triangles : 0 Lines");
    EXPECT_TRUE(m_view->GLReady());
}

TEST_F(ViewWndTest, DamagedViewFileKeepsWhatWasReadAndNamesWhereItStopped) {
    SetParameters(1000, 2000, 1003.2, 100, 100, 43.6);
    WriteViewFile(ViewSceneSquare(), 73 + 40);  // the second record cut short
    ASSERT_TRUE(CreateView());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(uiModalRecords()[0].text, "The view file " + m_viewPath + " is damaged at byte 73");
    EXPECT_EQ(HostCaption(), "3D View - 1 Triangles : 0 Lines");
    uiClearAnswers();
    EXPECT_NE(m_view->Redraw(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTest, ContourOfThreePointsIsDrawnAsItIsAndOfFourSmoothed) {
    // A southern project: the view's plan positions are the survey's negated,
    // the contour file's are not.
    ASSERT_EQ(dbfGetHemisphere(), 0);
    SetParameters(-1100, -2100, 1000, 100, 100, 10);
    const std::vector<PNT_2D_record> three = {{2010, 1010}, {2050, 1030}, {2090, 1010}};
    const std::vector<PNT_2D_record> four = {{2010, 1050}, {2040, 1090}, {2060, 1090}, {2090, 1050}};
    WriteContourFile(1, {{2, three}, {1, {{2000, 1000}, {2100, 1100}}}, {2, four}}, 1004);
    m_viewParams.showContours = 1;
    m_viewParams.contourNumber = 1;
    ASSERT_TRUE(CreateView());
    // The record of kind 1 is no contour line.
    EXPECT_EQ(HostCaption(), "3D View - 0 Triangles : 2 Lines");
    const auto h = [&](double y) { return m_view->MapH(-y); };
    const auto v = [&](double x) { return m_view->MapV(-x); };
    const std::vector<std::vector<float>> segments = ViewSceneFeedbackLines(CViewWnd::kContourList);
    // Three points: two segments through the points themselves, y across and x up.
    ASSERT_GE(segments.size(), 2u);
    EXPECT_NEAR(segments[0][0], h(1010), 1e-3);
    EXPECT_NEAR(segments[0][1], v(2010), 1e-3);
    EXPECT_NEAR(segments[1][0], h(1030), 1e-3);
    EXPECT_NEAR(segments[1][1], v(2050), 1e-3);
    EXPECT_NEAR(segments[1][2], h(1010), 1e-3);
    EXPECT_NEAR(segments[1][3], v(2090), 1e-3);
    // Four points: three Bezier pieces of 25 points in one strip, ending on the last point.
    const std::size_t smoothed = segments.size() - 2;
    EXPECT_EQ(smoothed, 3u * 25 - 1);
    EXPECT_NEAR(segments[2][0], h(1050), 1e-3);
    EXPECT_NEAR(segments[2][1], v(2010), 1e-3);
    EXPECT_NEAR(segments.back()[2], h(1050), 1e-3);
    EXPECT_NEAR(segments.back()[3], v(2090), 1e-3);
    // The middle piece bows out between the inner points rather than running straight along y 1090.
    EXPECT_GT(std::fabs(segments[2 + 25 + 12][0] - h(1090)), 1e-3);
}

TEST_F(ViewWndTest, ContoursStayOffWhenNotAskedForOrMissing) {
    SetParameters(1000, 2000, 1000, 100, 100, 10);
    WriteViewFile(ViewSceneSquare());
    WriteContourFile(1, {{2, {{2010, 1010}, {2050, 1030}}}}, 1004);
    m_viewParams.showContours = 0;
    m_viewParams.contourNumber = 1;
    ASSERT_TRUE(CreateView());
    EXPECT_EQ(HostCaption(), "3D View - 2 Triangles : 0 Lines");
    m_viewParams.showContours = 1;
    m_viewParams.contourNumber = 7;  // no such file: nothing to report
    m_view->RebuildScene();
    EXPECT_EQ(HostCaption(), "3D View - 2 Triangles : 0 Lines");
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTest, FlyPathOverlayRunsThroughEveryEyePoint) {
    SetParameters(1000, 2000, 1000, 100, 100, 10);
    WriteFlyFile({{{2000, 1000, 1005}, {2010, 1000, 1005}, 0},
                  {{2050, 1020, 1005}, {2060, 1020, 1005}, 20},
                  {{2100, 1100, 1005}, {2100, 1110, 1005}, 40}});
    m_viewParams.showFlyPath = 1;
    ASSERT_TRUE(CreateView());
    const std::vector<std::vector<float>> segments = ViewSceneFeedbackLines(CViewWnd::kFlyPathList);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0][0], -0.75, 1e-3);
    EXPECT_NEAR(segments[0][1], -0.75, 1e-3);
    EXPECT_NEAR(segments[0][2], m_view->MapH(1020), 1e-3);
    EXPECT_NEAR(segments[0][3], m_view->MapV(2050), 1e-3);
    EXPECT_NEAR(segments[1][2], 0.75, 1e-3);
    EXPECT_NEAR(segments[1][3], 0.75, 1e-3);
}

TEST_F(ViewWndTest, SurfaceOneAfterSurfaceTwoIsADamagedFileThatKeepsBothSurfacesRead) {
    SetParameters(1000, 2000, 1003.2, 100, 100, 43.6);
    // Surface 1's records all come first: a surface 1 record after surface 2 cannot be a view's.
    std::vector<ViewWndTriangle> triangles = ViewSceneSquare(1);
    triangles.push_back(ViewSceneSquare(2)[0]);
    triangles.push_back(ViewSceneSquare(1)[1]);
    WriteViewFile(triangles);
    ASSERT_TRUE(CreateView(1));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "The view file " + m_viewPath + " is damaged at byte 219");
    EXPECT_EQ(HostCaption(), "3D View - 3 Triangles : 0 Lines");
    // Surface 1's list still holds its two triangles, surface 2's its one.
    const auto polygonValues = [](unsigned list) {
        GLfloat feedback[64] = {};
        glFeedbackBuffer(64, GL_2D, feedback);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glRenderMode(GL_FEEDBACK);
        glCallList(list);
        const GLint values = glRenderMode(GL_RENDER);  // a token, a count and three 2D vertices each
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        return values;
    };
    EXPECT_EQ(polygonValues(257), 2 * 8);
    EXPECT_EQ(polygonValues(258), 1 * 8);
}
