// A frame of the 3D view: camera, axes, lights, surfaces, overlays and the
// fly-through's distance label.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

#include "core/defaults.h"
#include "view_wnd.h"

// Draws one frame into the current GL context and swaps the buffers unless m_noSwap is set, as it
// is for off-screen rendering. The modelview matrix comes either from LookAt, which the
// fly-through calls before a frame, or from SetCamera's eye and angles; m_cameraPreset tells
// which, and DrawScene clears it after each frame. Surfaces, contours and the fly path are
// replayed from display lists that must have been compiled beforehand. SetProjection leaves
// modelview as the matrix mode, and DrawLabel calls it to restore the perspective it replaces.
void CViewWnd::SetProjection(int x, int y, int width, int height) {
    // A window of no height has no aspect: the projection waits for a real size.
    if (height <= 0)
        return;
    const double fov = coreGetDefaultDouble("3DView", "FOV", 30);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fov, static_cast<double>(width) / height, 0.01, 11);
    glMatrixMode(GL_MODELVIEW);
    glViewport(x, y, width, height);
}

// Loads a view matrix with z up and marks it preset, so the next DrawScene keeps it instead of
// building one from m_eye and the angles. The caller's matrix mode is put back.
void CViewWnd::LookAt(const double eye[3], const double target[3]) {
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    if (mode != GL_MODELVIEW)
        glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye[0], eye[1], eye[2], target[0], target[1], target[2], 0, 0, 1);
    if (mode != GL_MODELVIEW)
        glMatrixMode(static_cast<GLenum>(mode));
    m_cameraPreset = true;
}

void CViewWnd::SetCamera() {
    if (m_cameraPreset)
        return;
    // GL applies the last call first: the model turns about z, then tilts about x, then moves by
    // m_eye.
    glLoadIdentity();
    glTranslated(m_eye[0], m_eye[1], m_eye[2]);
    glRotated(m_tilt, 1, 0, 0);
    glRotated(m_rotation, 0, 0, 1);
}

int CViewWnd::DrawScene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    SetCamera();
    glColor3f(0, 0, 1);
    DrawAxes();
    glEnable(GL_LIGHTING);
    if (m_textureApplied)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // A pending GL error skips everything but the axes, yet the frame still ends normally: the
    // preset is cleared and the buffers swap.
    if (CheckGLError("DrawScene") == 0) {
        // GL transforms a light's position by the modelview matrix at the moment it is set, so the
        // camera has to be in place by now.
        SetLightsAndMaterial();
        SetCamera();
        if (m_textureApplied) {
            glEnable(GL_TEXTURE_2D);
            glCallList(kTextureList);
        }
        DrawSurfaces();
        if (m_textureApplied)
            glDisable(GL_TEXTURE_2D);
        if (m_contoursPresent)
            glCallList(kContourList);
        if (m_flyPathPresent)
            glCallList(kFlyPathList);
        // The label replaces both matrices and restores just the projection, so it has to come
        // last.
        if (m_flyRunning && m_view != nullptr && m_view->showChainage != 0)
            DrawLabel();
    }
    m_cameraPreset = false;
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glFlush();
    glFinish();
    return m_noSwap ? 0 : SwapBuffers(m_dc);
}

void CViewWnd::SetLightsAndMaterial() {
    for (int i = 0; i < kViewLights; ++i) {
        const GLenum light = GL_LIGHT0 + i;
        if (m_lights[i].enabled) {
            glLightfv(light, GL_POSITION, m_lights[i].position);
            glLightfv(light, GL_AMBIENT, m_lights[i].ambient);
            glLightfv(light, GL_DIFFUSE, m_lights[i].diffuse);
            glLightfv(light, GL_SPECULAR, m_lights[i].specular);
            glEnable(light);
        } else {
            glDisable(light);
        }
    }
    // The tracked properties are chosen before tracking is enabled, because enabling copies the
    // current colour into them at once.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m_specular);
    glMateriali(GL_FRONT, GL_SHININESS, m_shininess);
    glShadeModel(GL_SMOOTH);
}

void CViewWnd::DrawSurfaces() {
    if (m_lastSurface < 2) {
        glCallList(kSurface1List);
        return;
    }
    // Surface 2's footprint marks the stencil; surface 1 shows only outside it.
    glDisable(GL_DEPTH_TEST);
    // The marking pass changes neither colour nor depth: the mask blocks colour, and with the
    // depth test off GL writes no depth.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glCallList(kSurface2List);
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glCallList(kSurface1List);
    glDisable(GL_STENCIL_TEST);
    glCallList(kSurface2List);
}

void CViewWnd::DrawLabel() {
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, 1, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Each byte of the text is added to the list base, so 'C' (67) runs list m_glyphBase + 67. The
    // push and pop keep the changed base from leaking out.
    glPushAttrib(GL_LIST_BIT);
    glListBase(m_glyphBase);
    glColor3f(1, 1, 1);
    glRasterPos2d(0.05, 0.05);
    glCallLists(static_cast<GLsizei>(m_label.size()), GL_UNSIGNED_BYTE, m_label.c_str());
    glPopAttrib();
    glEnable(GL_DEPTH_TEST);
    SetProjection(0, 0, m_width, m_height);
}

void CViewWnd::DrawAxes() {
    if (m_axesMode == 1) {
        glBegin(GL_LINES);
        for (int axis = 0; axis < 3; ++axis) {
            double from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
            from[axis] = -1;
            to[axis] = 1;
            glVertex3dv(from);
            glVertex3dv(to);
        }
        glEnd();
        static constexpr struct {
            double at[3];
            const char* text;
        } kLabels[] = {{{1, 0, 0}, "+1.0 X"},  {{-1, 0, 0}, "-1.0 X"}, {{0, 1, 0}, "+1.0 Y"},
                       {{0, -1, 0}, "-1.0 Y"}, {{0, 0, 1}, "+1.0 Z"},  {{0, 0, -1}, "-1.0 Z"}};
        glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT);
        glListBase(m_glyphBase);
        glColor3f(1, 1, 1);
        for (const auto& label : kLabels) {
            glRasterPos3dv(label.at);
            glCallLists(static_cast<GLsizei>(std::strlen(label.text)), GL_UNSIGNED_BYTE, label.text);
        }
        glPopAttrib();
    } else if (m_axesMode == 2) {
        // Face by face, x = 1, x = -1, y = 1, y = -1, z = 1, z = -1: each edge twice.
        glBegin(GL_LINES);
        for (int axis = 0; axis < 3; ++axis) {
            for (const double side : {1.0, -1.0}) {
                // u and v are the two axes that span the face. For axis 1 they are 2 and 0, so
                // with side 1 corner 0 lands at (-1, 1, -1).
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int k = 0; k < 4; ++k) {
                    // k = 3 pairs corner 3 with corner 0 and closes the face.
                    for (const int end : {k, (k + 1) % 4}) {
                        double p[3];
                        p[axis] = side;
                        p[u] = corners[end][0];
                        p[v] = corners[end][1];
                        glVertex3dv(p);
                    }
                }
            }
        }
        glEnd();
    }
}
