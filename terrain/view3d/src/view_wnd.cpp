/*
 * Runs the life of the view's GL window, from pixel format and context to their release.
 * SetSettings comes before creation, because OnCreate ends by applying the settings. Paint
 * messages and RebuildScene both draw through Redraw, which does nothing unless m_glReady is set;
 * OnCreate sets it once GL set-up has succeeded and OnDestroy clears it.
 */
#include "view_wnd.h"

#include <GL/gl.h>

#include "core/defaults.h"
#include "pump_messages.h"

CViewWnd::CViewWnd() : m_mouseDrag(coreGetDefaultInt("3DView", "MouseDrag", 1) != 0) {}

CViewWnd::~CViewWnd() {
    // The window's own clean-up runs while the object is still a view window.
    if (m_hWnd != nullptr)
        DestroyWindow();
    // OnDestroy does the same clean-up; the flags keep a capture or image from being released
    // twice.
    if (m_aviOpen)
        StopAviCapture();
    if (m_holdsImage) {
        L_FreeBitmap(&m_heldImage);
        m_holdsImage = false;
    }
}

int CViewWnd::SetSettings(CWnd* mainFrame, ViewParams* view, MaterialParams* material,
                          LightingParams* lighting, const char* viewFile, int dualSurface) {
    m_mainFrame = mainFrame;
    // The three settings are held by pointer, so the caller's structures must outlive their use
    // here; the file name is copied, null becoming empty.
    m_view = view;
    m_material = material;
    m_lighting = lighting;
    m_viewFile = viewFile != nullptr ? viewFile : "";
    m_dualSurface = dualSurface;
    return 1;
}

BOOL CViewWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // Its own device context and a full repaint on resizing; GL paints
    // every pixel, so no cursor, brush or icon.
    cs.lpszClass = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW, nullptr, RGB(0, 0, 0));
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

BOOL CViewWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, style, rect, parent, id);
}

int CViewWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_dc = tvglGetDC(this);
    if (m_dc == nullptr || SetupPixelFormat(m_dc) == 0)
        return -1;
    m_context = wglCreateContext(m_dc);
    if (m_context == nullptr)
        return -1;
    m_palette = CreateGLPalette(m_dc);
    wglMakeCurrent(m_dc, m_context);

    glClearColor(0, 0, 0, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glLineWidth(1.2f);
    DeleteLists();
    if (CheckGLError("InitScene") != 0)
        return -1;
    MakeGlyphLists();

    m_glReady = true;
    RECT client{};
    GetClientRect(&client);
    m_width = client.right - client.left;
    m_height = client.bottom - client.top;
    SetProjection(0, 0, m_width, m_height);
    ApplySettings();
    return 0;
}

void CViewWnd::DeleteLists() {
    // One call covers both surfaces, so their identifiers must stay consecutive. GL ignores
    // identifiers that have no list, so this also works before anything is compiled.
    glDeleteLists(kSurface1List, 2);
    glDeleteLists(kContourList, 1);
    glDeleteLists(kFlyPathList, 1);
    glDeleteLists(kTextureList, 1);
}

void CViewWnd::MakeGlyphLists() {
    m_glyphBase = glGenLists(kGlyphLists);
    // Character code c gets list m_glyphBase + c, so 'A' (65) is m_glyphBase + 65. A base of 0
    // means GL had no lists to give.
    if (m_glyphBase != 0)
        wglUseFontBitmaps(m_dc, 0, kGlyphLists, m_glyphBase);
}

void CViewWnd::OnDestroy() {
    if (m_aviOpen)
        StopAviCapture();
    if (m_holdsImage) {
        L_FreeBitmap(&m_heldImage);
        m_holdsImage = false;
    }
    if (m_context != nullptr) {
        // List deletion acts on the current context, so this one is made current first. The null
        // checks let a set-up that stopped half-way be undone too.
        wglMakeCurrent(m_dc, m_context);
        if (m_glyphBase != 0)
            glDeleteLists(m_glyphBase, kGlyphLists);
        DeleteLists();
        m_paletteColours.clear();
        m_palette = false;
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_context);
        m_context = nullptr;
    }
    m_glyphBase = 0;
    m_glReady = false;
    if (m_dc != nullptr) {
        tvglReleaseDC(m_dc);
        m_dc = nullptr;
    }
    CWnd::OnDestroy();
}

void CViewWnd::OnPaint() {
    // Validating first stops the same paint request from coming back while Redraw pumps messages.
    ValidateRect(nullptr);
    Redraw();
}

BOOL CViewWnd::OnEraseBkgnd(CDC*) {
    // The class has no background brush: GL paints every pixel.
    return TRUE;
}

void CViewWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    m_width = cx;
    m_height = cy;
    // A size arriving before GL is ready is only stored; OnCreate sets the projection itself.
    if (m_glReady)
        SetProjection(0, 0, cx, cy);
}

int CViewWnd::Redraw() {
    PumpMessages();
    // The flag is read after the pump, since a message handled there may have destroyed the
    // window.
    return m_glReady ? DrawScene() : 0;
}

int CViewWnd::ApplySettings() {
    UpdateAngles();
    UpdateEye();
    UpdateMaterial();
    UpdateLights();
    return UpdateColours();
}

int CViewWnd::RebuildScene() {
    BuildScene();
    return Redraw();
}

int CViewWnd::SetTexture(const char* file, int stretch) {
    const int result = LoadTexture(file, stretch);
    // The name is kept only if a texture is applied after the load; otherwise it is emptied.
    m_textureFile = m_textureApplied && file != nullptr ? file : "";
    return result;
}
