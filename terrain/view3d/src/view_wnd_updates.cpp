// The view window takes over its dialog's settings records.
#include <algorithm>

#include "view_wnd.h"

// Until GL is ready and a view record is set, the window keeps the angles it has.
void CViewWnd::UpdateAngles() {
    if (!m_glReady || m_view == nullptr)
        return;
    m_rotation = m_view->rotation;
    // An inclination of 90 gives no tilt, and one of 0 gives -90.
    m_tilt = m_view->inclination - 90;
}

void CViewWnd::UpdateEye() {
    if (!m_glReady || m_view == nullptr)
        return;
    m_eye[0] = m_view->eyeX;
    m_eye[1] = m_view->eyeY;
    m_eye[2] = m_view->eyeZ;
}

void CViewWnd::UpdateAxes() {
    if (m_view == nullptr)
        return;
    // Any mode but 1 or 2 counts as 0, so a stray value in the record never reaches m_axesMode.
    m_axesMode = m_view->axesMode == 1 || m_view->axesMode == 2 ? m_view->axesMode : 0;
}

void CViewWnd::UpdateMaterial() {
    if (m_material == nullptr)
        return;
    m_shininess = m_material->shininess;
    for (int i = 0; i < 3; ++i)
        m_specular[i] = 0.7f;
    m_specular[3] = 1;
}

void CViewWnd::UpdateLights() {
    for (int i = 0; i < kViewLights; ++i)
        UpdateLight(i);
}

// The record's light number needs no check here, because UpdateLight ignores one outside 0 to
// kViewLights - 1.
void CViewWnd::UpdateCurrentLight() {
    if (m_lighting != nullptr)
        UpdateLight(m_lighting->currentLight);
}

void CViewWnd::UpdateLight(int light) {
    if (m_context == nullptr || m_lighting == nullptr || light < 0 || light >= kViewLights)
        return;
    const LightParams& from = m_lighting->lights[light];
    Light& to = m_lights[light];
    to.enabled = from.enabled != 0;
    const float position[4] = {from.x, from.y, from.z, from.w};
    const auto grey = [](float* colour, int percent) {
        // The cast comes before the division: 50 percent gives 0.5, where whole numbers would give
        // 0.
        colour[0] = colour[1] = colour[2] = static_cast<float>(percent) / 100;
        colour[3] = 1;
    };
    std::copy(position, position + 4, to.position);
    grey(to.ambient, from.ambientPercent);
    grey(to.diffuse, from.diffusePercent);
    grey(to.specular, from.specularPercent);
}

// Colours are compiled into the surface lists vertex by vertex, so new ones show only after the
// whole scene is built again. Returns 0 when there is no context or material, otherwise what
// Redraw returns.
int CViewWnd::UpdateColours() {
    if (m_context == nullptr || m_material == nullptr)
        return 0;
    const auto set = [](float* colour, COLORREF rgb) {
        colour[0] = GetRValue(rgb) / 255.0f;
        colour[1] = GetGValue(rgb) / 255.0f;
        colour[2] = GetBValue(rgb) / 255.0f;
        colour[3] = 1;
    };
    if (m_material->colourByHeight != 0) {
        m_colourByHeight = 1;
    } else {
        // The plain surface colours are taken over only in this branch. While colouring by height,
        // the earlier ones stay in place unused, and the second is refreshed only for a dual
        // surface.
        m_colourByHeight = 0;
        set(m_surfaceColour[0], m_material->baseColour);
        if (m_dualSurface != 0)
            set(m_surfaceColour[1], m_material->terraceColour);
    }
    BuildScene();
    return Redraw();
}
