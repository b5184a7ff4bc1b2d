#pragma once
// CView3D: the modal "3D View" dialog: the four settings pages on its left,
// the OpenGL view in its centre and the height colour bar with its eleven
// labels on its right. The 3D view command runs it on the view file it wrote.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"
#include "view3d_settings.h"

class CViewWnd;

class CView3D : public CDialog {
public:
    CView3D(CWnd* parent, const char* viewFile, int dualSurface);
    ~CView3D() override;

    // The view window; null when its creation failed.
    CViewWnd* View() const { return m_view; }
    ViewParams& View3DParams() { return m_viewParams; }
    MaterialParams& Material() { return m_material; }
    LightingParams& Lighting() { return m_lighting; }

private:
    std::string m_viewFile;
    int m_dualSurface = 0;
    CViewWnd* m_view = nullptr;
    ViewParams m_viewParams{};
    MaterialParams m_material{};
    LightingParams m_lighting{};
};
