#pragma once
// CViewWnd: the OpenGL window of the 3D view dialog. It compiles the view
// file's triangles into display lists, draws them with a perspective camera,
// eight lights, a material, an optional texture and the contour and fly
// path overlays, turns and pans with the mouse, plays the fly-through, paints
// the dialog's height colour bar, and takes the view out as images, prints,
// a top-down bitmap in the drawing and AVI video. It never edits project
// data. Its GL set-up (pixel formats, errors, the renderer report) is in
// view_wnd_gl.cpp; its image and video output in view_wnd_output.cpp and
// view_wnd_avi.cpp.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "platform/gl/wgl.h"
#include "platform/imaging/kit_bitmap.h"
#include "platform/ui/wnd.h"
#include "view3d_settings.h"
#include "view_colour_ramp.h"

// The open AVI file and its streams (view_wnd_avi.cpp); freed by StopAviCapture.
struct AviCapture;

// The eight strings of the Output page's Info box.
struct RendererInfo {
    std::string acceleration;
    std::string vendor;
    std::string renderer;
    std::string glVersion;
    std::string glExtensions;
    std::string gluVersion;
    std::string gluExtensions;
    std::string maxTextureSize;
};

// The colour of a hue: red, green and blue in 0..1; black for a sector out of range.
void HsvToRgb(double h, double s, double v, double& r, double& g, double& b);

// The best generic (software) pixel format for a window or a bitmap; 0 when the system finds none.
int ChooseSoftwarePixelFormat(HGLDC dc, bool toBitmap, int colourBits, int depthBits, int stencilBits);
// The software chooser's score; 0 for an unusable format.
int ScorePixelFormat(const PIXELFORMATDESCRIPTOR& format, bool toBitmap);

class CViewWnd : public CWnd {
public:
    // Fixed display list identifiers.
    static constexpr unsigned kSurface1List = 257;
    static constexpr unsigned kSurface2List = 258;
    static constexpr unsigned kContourList = 259;
    static constexpr unsigned kFlyPathList = 260;
    static constexpr unsigned kTextureList = 3;
    static constexpr int kGlyphLists = 256;

    CViewWnd();
    ~CViewWnd() override;

    // Links made before the window is created; always 1.
    int SetSettings(CWnd* mainFrame, ViewParams* view, MaterialParams* material, LightingParams* lighting,
                    const char* viewFile, int dualSurface);
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int ApplySettings();
    void UpdateAngles();
    void UpdateEye();
    void UpdateAxes();
    void UpdateMaterial();
    void UpdateLights();
    void UpdateCurrentLight();
    void UpdateLight(int light);
    int UpdateColours();
    int RebuildScene();
    int Redraw();
    int SetTexture(const char* file, int stretch);
    // A texture side limit below the GL's own maximum (0: the GL's alone).
    void LimitTextureSize(int maxSize) { m_textureSizeLimit = maxSize; }
    bool StartFly(double frameDelay);
    void StopFly();
    bool IsFlying() const { return m_flyRunning; }
    void DrawColourBar(CDC* dc, int width, int height);

    // Image and video output.
    void SaveImage();
    void PrintView();
    // The view printed on a printer context chosen elsewhere (PrintView's
    // dialog): one page at a quarter of the printer's resolution, stretched
    // four times; the context is deleted after.
    void PrintOnto(CDC& printer);
    void OutputToDrawing();
    int RenderOffscreen(CDC* target, int width, int height, bool print, double aspectRatio);
    int DibToBitmap(const BITMAPINFOHEADER& info, const void* pixels);
    int SaveBitmapFile(CWnd* owner);
    int AddBitmapToDrawing(const char* file, int width, int height);
    int StartAviCapture();
    int CaptureAviFrame();
    void StopAviCapture();
    bool AviCaptureOpen() const { return m_aviOpen; }
    // The viewport as a 40-byte header and its pixels (bottom row first,
    // blue, green, red, rows padded to 4); false when memory is short.
    bool CaptureDib(std::vector<std::uint8_t>& destination, bool background);
    void ShowImagingError(int resultCode, const char* message);

    // GL set-up and the renderer report.
    int SetupPixelFormat(HGLDC dc);
    bool CreateGLPalette(HGLDC dc);
    int CheckGLError(const char* stage);
    void GetRendererInfo(RendererInfo& info);
    void DescribeRenderer(RendererInfo& info);

    // View space.
    double MapH(double y) const;
    double MapV(double x) const;
    double MapZ(double z) const;
    // The colour ramp of the last scene build.
    double MinimumHeight() const { return m_ramp.minimum; }
    double MaximumHeight() const { return m_ramp.maximum; }
    bool GLReady() const { return m_glReady; }
    int TriangleCount() const { return m_triangleCount; }

    // Window messages.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void SetProjection(int x, int y, int width, int height);
    void BuildScene();
    void ReadSceneMapping();
    void BuildSurfaces();
    void StartSurfaceList(int surface);
    void EndSurfaceList();
    void FlushTriangles();
    void BuildContours();
    void BuildFlyPath();
    int DrawScene();
    void SetCamera();
    void SetLightsAndMaterial();
    void DrawSurfaces();
    void DrawLabel();
    void DrawAxes();
    void DrawContourPoints(int count, const PNT_2D_record* points, double height, double sign);
    void DrawContourSmooth(int count, const PNT_2D_record* points, double height, double sign);
    void EmitTriangle(const double vertices[3][3], const float normals[3][3], const float colours[3][3]);
    int LoadTexture(const char* file, int stretch);
    bool BitmapToRgb(BITMAPHANDLE& image, std::vector<std::uint8_t>& rgb);
    bool PlayFly(double frameDelay);
    bool WaitFrame(double frameDelay);
    void LookAt(const double eye[3], const double target[3]);
    void DeleteLists();
    void MakeGlyphLists();
    // The glyph lists of the window's font (kept by MakeGlyphLists' base).
    void DeleteGlyphLists();

    // Links.
    CWnd* m_mainFrame = nullptr;
    ViewParams* m_view = nullptr;
    MaterialParams* m_material = nullptr;
    LightingParams* m_lighting = nullptr;
    std::string m_viewFile;
    int m_dualSurface = 0;

    // Scene mapping from [3DView] Parameters.
    double m_minY = 0, m_extentY = 1;
    double m_minX = 0, m_extentX = 1;
    double m_minZ = 0, m_extentZ = 1;
    double m_centreZ = 0;
    double m_planScale = 1;  // the reciprocal of the larger plan extent
    ViewColourRamp m_ramp;

    // Camera.
    double m_eye[3] = {0, 0, -2};
    double m_rotation = 0;
    double m_tilt = -60;

    // Lights and material.
    struct Light {
        bool enabled = false;
        float position[4] = {};
        float ambient[4] = {};
        float diffuse[4] = {};
        float specular[4] = {};
    };
    Light m_lights[kViewLights];
    float m_specular[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    int m_shininess = 0;
    int m_colourByHeight = 1;
    float m_surfaceColour[2][4] = {{0, 1, 1, 1}, {0, 1, 1, 1}};

    // Texture.
    bool m_textureApplied = false;
    int m_textureStretch = 1;
    std::string m_textureFile;
    int m_textureSizeLimit = 0;

    // Scene: the triangles waiting to go into the list being compiled, a
    // vertex as position, normal, colour and texture coordinates.
    static constexpr int kPendingFloats = 11;
    static constexpr std::size_t kPendingTriangles = 16384;
    std::vector<float> m_pendingVertices;
    int m_lastSurface = 1;
    int m_triangleCount = 0;
    int m_contourLines = 0;
    unsigned m_glyphBase = 0;
    bool m_contoursPresent = false;
    bool m_flyPathPresent = false;
    int m_axesMode = 1;

    // Navigation.
    bool m_mouseDrag = true;
    bool m_leftDrag = false, m_rightDrag = false;
    CPoint m_leftLast{}, m_rightLast{};
    int m_width = 0, m_height = 0;

    // GL.
    HGLDC m_dc = nullptr;
    HGLRC m_context = nullptr;
    bool m_palette = false;
    std::vector<COLORREF> m_paletteColours;
    bool m_glReady = false;
    int m_requestedColour = 0, m_requestedDepth = 0, m_requestedStencil = 0;
    int m_colourBits = 0, m_depthBits = 0, m_stencilBits = 0;
    int m_pixelFormat = 0;
    bool m_softwareOnly = false;

    // Frame control.
    bool m_cameraPreset = false;
    bool m_noSwap = false;
    bool m_busy = false;
    bool m_topDown = false;

    // Fly-through.
    bool m_flyRunning = false;
    std::string m_label;

    // The held kit image and the AVI capture.
    BITMAPHANDLE m_heldImage;
    bool m_holdsImage = false;
    std::vector<std::uint8_t> m_lastDib;
    AviCapture* m_avi = nullptr;
    int m_aviFrames = 0;
    bool m_aviOpen = false;
};
