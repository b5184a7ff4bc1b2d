// The view file's triangles compiled into the surface display lists.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "damaged_file_message.h"
#include "platform/ui/wait_cursor.h"
#include "view_file.h"
#include "view_wnd.h"

namespace {

// A site of no extent in a direction is drawn as one of one unit.
double Extent(double extent) {
    return extent == 0 ? 1 : extent;
}

}  // namespace

// Spreads the site's y range over -0.75 to 0.75 across the view. With m_minY 1000 and m_extentY
// 200, y 1000 gives -0.75, y 1100 gives 0 and y 1200 gives 0.75. The division relies on
// ReadSceneMapping having turned an extent of zero into one.
double CViewWnd::MapH(double y) const {
    return (y - m_minY) / m_extentY * 1.5 - 0.75;
}

double CViewWnd::MapV(double x) const {
    return (x - m_minX) / m_extentX * 1.5 - 0.75;
}

// The level range is divided out, so a site stands 10 * zScale * m_planScale high whatever its
// relief. With zScale 1 and a larger plan extent of 200, m_planScale is 0.005 and the highest
// point comes to 0.5 * 0.05 = 0.025 above the middle.
double CViewWnd::MapZ(double z) const {
    if (m_view == nullptr)
        return 0;
    return (z - m_centreZ) / m_extentZ * (10 * m_view->zScale * m_planScale);
}

// The mapping must be read first, because BuildSurfaces places and colours its triangles through
// the fields ReadSceneMapping sets. Without a view record or a GL context nothing is touched and
// the earlier lists stay.
void CViewWnd::BuildScene() {
    if (m_view == nullptr || m_context == nullptr)
        return;
    CWaitCursor wait;
    ReadSceneMapping();
    BuildSurfaces();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_APP + 1);
    BuildContours();
    BuildFlyPath();
    // The caption comes last because it prints the count that BuildSurfaces has gathered by then.
    if (CWnd* parent = GetParent()) {
        char caption[96];
        std::snprintf(caption, sizeof caption, "3D View - %d Triangles : %d Lines", m_triangleCount,
                      m_contourLines);
        parent->SetWindowText(caption);
    }
}

void CViewWnd::ReadSceneMapping() {
    char line[512] = "";
    coreGetJobDefault("3DView", "Parameters", "", line, sizeof line);
    m_minY = coreGetFieldDouble(line, 0, 1, ',');
    m_minX = coreGetFieldDouble(line, 0, 2, ',');
    m_minZ = coreGetFieldDouble(line, 0, 3, ',');
    m_extentY = Extent(coreGetFieldDouble(line, 0, 4, ','));
    m_extentX = Extent(coreGetFieldDouble(line, 0, 5, ','));
    // Kept apart from m_extentZ, which is never zero. The ramp and the centre need the true range:
    // a flat site at level 100 gets centre 100 and is drawn at height 0, while an extent of one
    // would put the centre at 100.5.
    const double levelExtent = coreGetFieldDouble(line, 0, 6, ',');
    m_extentZ = Extent(levelExtent);
    // The larger of the two plan extents sets the scale. Both have passed through Extent, so a
    // site of no size doesn't divide by zero here.
    m_planScale = 1 / std::max(m_extentY, m_extentX);
    m_ramp = ViewColourRampOf(m_minZ, levelExtent);
    m_centreZ = m_minZ + levelExtent / 2;
}

// Leaves a list open that EndSurfaceList must close before another is started, since GL compiles
// one list at a time. Any surface number but 2 goes into the first list.
void CViewWnd::StartSurfaceList(int surface) {
    const unsigned list = surface == 2 ? kSurface2List : kSurface1List;
    glDeleteLists(list, 1);
    glNewList(list, GL_COMPILE);
    glNormal3f(0, 0, 1);
    glColor3f(0, 1, 0);
}

void CViewWnd::EndSurfaceList() {
    // Triangles still waiting belong to the list that is open. Closing it first would lose them
    // from this surface and carry them into the next list.
    FlushTriangles();
    glEndList();
}

void CViewWnd::FlushTriangles() {
    if (m_pendingVertices.empty())
        return;
    // The list takes the arrays' values as it is compiled.
    constexpr GLsizei kStride = kPendingFloats * sizeof(float);
    const float* data = m_pendingVertices.data();
    // Client array calls take effect at once and are not compiled into the list. The push and pop
    // put the caller's arrays back, so no GL pointer is left aimed at the buffer that is emptied
    // below.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Each vertex is one run of floats: position at 0, normal at 3, colour at 6 and texture
    // coordinates at 9. EmitTriangle fills the same offsets, so the two must change together.
    glVertexPointer(3, GL_FLOAT, kStride, data);
    glNormalPointer(GL_FLOAT, kStride, data + 3);
    glColorPointer(3, GL_FLOAT, kStride, data + 6);
    if (m_textureApplied) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, kStride, data + 9);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_pendingVertices.size() / kPendingFloats));
    glPopClientAttrib();
    m_pendingVertices.clear();
}

void CViewWnd::BuildSurfaces() {
    m_triangleCount = 0;
    m_lastSurface = 1;
    // Opened before the file is tried, so a view file that can't be opened leaves an empty first
    // list and not the triangles of an earlier build.
    StartSurfaceList(1);
    if (FILE* file = coreFileOpen(m_viewFile.c_str(), "rb")) {
        // Placed once, the stream knows its position: each record's offset
        // then costs the reader no system call.
        std::rewind(file);
        ViewFileTriangle triangle;
        long offset = 0;
        ViewFileRead read;
        // Ends on anything but a whole record, though only a damaged one is reported. Triangles
        // read before the damage stay in the lists and in the count.
        while ((read = terrainReadViewTriangle(file, triangle, offset)) == ViewFileRead::kRecord) {
            // Surface 1's records all come first: going back would recompile its list.
            if (triangle.surface < m_lastSurface) {
                read = ViewFileRead::kDamaged;
                break;
            }
            if (triangle.surface != m_lastSurface) {
                // The old list is flushed and closed while m_lastSurface still names its surface.
                // The new number is set before any triangle of the new list is emitted, because
                // EmitTriangle picks its colour by it.
                EndSurfaceList();
                m_lastSurface = triangle.surface;
                StartSurfaceList(m_lastSurface);
            }
            // The stored order is (x, y, level); the view's is (y, x, level).
            double a[3], b[3];
            const auto& v = triangle.vertex;
            for (int axis = 0; axis < 3; ++axis) {
                const int stored = axis == 0 ? 1 : axis == 1 ? 0 : 2;
                a[axis] = v[0][stored] - v[1][stored];
                b[axis] = v[1][stored] - v[2][stored];
            }
            // The cross product of two edges, in survey units and not in the view's scaled ones.
            // Corners (0,0,0), (1,0,0), (0,1,0) in view order give a = (-1,0,0) and b = (1,-1,0),
            // so the normal is (0,0,1). The same corners taken the other way round give (0,0,-1),
            // which the negative length below turns up again.
            float normal[3] = {static_cast<float>(a[1] * b[2] - a[2] * b[1]),
                               static_cast<float>(a[2] * b[0] - a[0] * b[2]),
                               static_cast<float>(a[0] * b[1] - a[1] * b[0])};
            float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            // Three corners in one line have no normal. Dividing by one leaves it at zero instead
            // of making it not a number, and the triangle is still emitted and counted.
            if (length == 0)
                length = 1;
            // Corners come in either order round: the ground's normal faces the sky.
            if (normal[2] < 0)
                length = -length;
            float normals[3][3], colours[3][3];
            double vertices[3][3];
            for (int i = 0; i < 3; ++i) {
                for (int axis = 0; axis < 3; ++axis)
                    normals[i][axis] = normal[axis] / length;
                // The ramp takes the surveyed level, not the mapped one, because it was built from
                // m_minZ and the true level extent.
                ViewRampColour(m_ramp, v[i][2], m_material->startHue, m_material->endHue, colours[i]);
                vertices[i][0] = MapH(v[i][1]);
                vertices[i][1] = MapV(v[i][0]);
                vertices[i][2] = MapZ(v[i][2]);
            }
            EmitTriangle(vertices, normals, colours);
            ++m_triangleCount;
        }
        if (read == ViewFileRead::kDamaged)
            terrainReportDamagedFile("view file", m_viewFile, offset, m_hWnd);
        coreFileClose(file);
    }
    // Outside the file's block, because a list is open here even when the file was not.
    EndSurfaceList();
}

void CViewWnd::EmitTriangle(const double vertices[3][3], const float normals[3][3],
                            const float colours[3][3]) {
    const float* surfaceColour = m_surfaceColour[m_lastSurface == 2 ? 1 : 0];
    for (int i = 0; i < 3; ++i) {
        float vertex[kPendingFloats] = {};
        for (int axis = 0; axis < 3; ++axis) {
            vertex[axis] = static_cast<float>(vertices[i][axis]);
            vertex[3 + axis] = normals[i][axis];
            vertex[6 + axis] = m_colourByHeight != 0 ? colours[i][axis] : surfaceColour[axis];
        }
        // The coordinates are settled while the list is compiled, so a change of texture or of
        // stretching shows on the ground only after the surfaces are built again.
        if (m_textureApplied) {
            double s = vertices[i][0], t = vertices[i][1];
            if (m_textureStretch != 0) {
                const auto stretched = [](double v) {
                    // Brings the mapped range to the image's: -0.75 gives 0, 0 gives 0.5 and 0.75
                    // gives 1. Values further out are held at the image's edge, while a rounding
                    // error of about 1e-12 passes as it is.
                    const double u = v * 2 / 3 + 0.5;
                    return u < -1e-12 ? 0.0 : u > 1 + 2e-12 ? 1.0 : u;
                };
                s = stretched(s);
                t = stretched(t);
            }
            vertex[9] = static_cast<float>(s);
            vertex[10] = static_cast<float>(t);
        }
        m_pendingVertices.insert(m_pendingVertices.end(), vertex, vertex + kPendingFloats);
    }
    // A full batch is drawn into the open list at once, which bounds the buffer. The remainder,
    // less than a batch, waits for EndSurfaceList.
    if (m_pendingVertices.size() >= kPendingTriangles * 3 * kPendingFloats)
        FlushTriangles();
}
