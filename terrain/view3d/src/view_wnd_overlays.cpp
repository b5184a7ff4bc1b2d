// The contour and fly path overlays compiled into their display lists.
#include <GL/gl.h>

#include <cstdio>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "damaged_file_message.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/site/site_polyline_smoothing.h"
#include "fly_file.h"
#include "view_wnd.h"

namespace {

// Compiles the contour lines and the fly path into display lists that DrawScene replays. Each
// builder first clears its present flag and raises it only once its file is open, so after an
// early return DrawScene skips any list left from before. Both need m_view to be set and a current
// GL context. Points pass through the same MapH, MapV and MapZ calls as PlayFly's camera, the
// second coordinate through MapH and the first through MapV.
constexpr std::uint8_t kContourLineKind = 2;

}  // namespace

void CViewWnd::BuildContours() {
    m_contoursPresent = false;
    m_contourLines = 0;
    if (m_view->showContours == 0)
        return;
    char name[32], path[MAX_PATH] = "";
    std::snprintf(name, sizeof name, "%d.cnt", m_view->contourNumber);
    dbfFileName(path, name, 2, 0);
    if (coreFileExist(path) == 0)
        return;
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return;
    // Added to each line's height before MapZ: a contour at 12.5 with the default of 1.0 is drawn
    // at 13.5.
    const double separation = coreGetDefaultDouble("3DView", "ContourSeparation", 1.0);
    // Contour files keep true survey positions; the view file's are negated in the south.
    const double sign = dbfGetHemisphere() == 0 ? -1 : 1;
    CONTHEADER header{};
    dbfReadContourHeader(&header, file);
    m_contoursPresent = true;
    glDeleteLists(kContourList, 1);
    glNewList(kContourList, GL_COMPILE);
    glNormal3f(0, 0, 1);
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    while (dbfReadContour(&line, points, file) != 0) {
        if (line.kind != kContourLineKind)
            continue;
        ++m_contourLines;
        glBegin(GL_LINE_STRIP);
        glColor3f(255, 255, 255);
        const int count = static_cast<int>(points.GetSize());
        // Up to three points are joined as they are; four or more go through the smoothing.
        if (count <= 3)
            DrawContourPoints(count, points.GetData(), line.height + separation, sign);
        else
            DrawContourSmooth(count, points.GetData(), line.height + separation, sign);
        glEnd();
    }
    glEndList();
    coreFileClose(file);
}

void CViewWnd::DrawContourPoints(int count, const PNT_2D_record* points, double height, double sign) {
    for (int i = 0; i < count; ++i)
        glVertex3d(MapH(points[i].y * sign), MapV(points[i].x * sign), MapZ(height));
}

// Runs inside the GL_LINE_STRIP that BuildContours has open, so successive spans join into one
// line and the callback may issue nothing but per-vertex GL calls.
void CViewWnd::DrawContourSmooth(int count, const PNT_2D_record* points, double height, double sign) {
    dbfRunSmoothing(count, points, [&](const CArray<PNT_2D_record>& span, int) {
        DrawContourPoints(static_cast<int>(span.GetSize()), span.GetData(), height, sign);
        return 0;
    });
}

void CViewWnd::BuildFlyPath() {
    m_flyPathPresent = false;
    char path[MAX_PATH] = "";
    dbfFileName(path, "fly", 2, 0);
    if (m_view->showFlyPath == 0 || coreFileExist(path) == 0)
        return;
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return;
    m_flyPathPresent = true;
    glDeleteLists(kFlyPathList, 1);
    glNewList(kFlyPathList, GL_COMPILE);
    glNormal3f(0, 0, 1);
    glBegin(GL_LINE_STRIP);
    glColor3f(255, 0, 0);
    std::rewind(file);
    FlyFrame frame;
    long offset = 0;
    FlyFileRead read;
    while ((read = terrainReadFlyFrame(file, frame, offset)) == FlyFileRead::kFrame)
        glVertex3d(MapH(frame.eye[1]), MapV(frame.eye[0]), MapZ(frame.eye[2]));
    glEnd();
    glEndList();
    // Frames read before the damage stay in the finished list and are still shown.
    if (read == FlyFileRead::kDamaged)
        terrainReportDamagedFile("fly path file", path, offset, m_hWnd);
    coreFileClose(file);
}
