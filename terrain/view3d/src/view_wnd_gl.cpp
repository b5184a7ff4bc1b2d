// The view window's GL set-up: its pixel format, the software chooser, the
// palette, GL error reports and the renderer report.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <string>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "gl_error_report.h"
#include "gl_palette.h"
#include "pixel_format_report.h"
#include "view_wnd.h"

namespace {

// Picks and sets the window's pixel format and reports on the result. SetupPixelFormat asks
// Windows for its closest match, or ChooseSoftwarePixelFormat when the SoftwareOnly default is
// set, and records both the requested and the obtained bits. DescribeRenderer later writes those
// numbers to a text file with the list of OpenGL formats and fills the caller's RendererInfo.
// CreateGLPalette needs a format already set on its DC, and the renderer queries need a current GL
// context.
PIXELFORMATDESCRIPTOR RequestedFormat(DWORD flags, int colourBits, int depthBits, int stencilBits) {
    PIXELFORMATDESCRIPTOR wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = flags;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = static_cast<BYTE>(colourBits);
    wanted.cDepthBits = static_cast<BYTE>(depthBits);
    wanted.cStencilBits = static_cast<BYTE>(stencilBits);
    wanted.iLayerType = PFD_MAIN_PLANE;
    return wanted;
}

// A GL string, or "Not Available" when asking raised a GL error.
std::string GLText(const GLubyte* text) {
    // Runs after the caller's query, so an error found here belongs to that query as long as none
    // was pending before it.
    if (glGetError() != GL_NO_ERROR || text == nullptr)
        return "Not Available";
    return reinterpret_cast<const char*>(text);
}

}  // namespace

// Rates a format for software rendering; 0 means unusable. It must carry PFD_GENERIC_FORMAT,
// support OpenGL and RGBA and have more than 8 depth bits. A double-buffered window format scores
// 2 + 112 = 114 with 16 depth bits and 2 + 96 = 98 with 32. Depth can outweigh double buffering: a
// single-buffered format with 16 bits still gets 113.
int ScorePixelFormat(const PIXELFORMATDESCRIPTOR& format, bool toBitmap) {
    const DWORD flags = format.dwFlags;
    if ((flags & PFD_GENERIC_FORMAT) == 0 || (flags & PFD_SUPPORT_OPENGL) == 0 ||
        format.iPixelType != PFD_TYPE_RGBA || format.cDepthBits <= 8)
        return 0;
    if (toBitmap ? (flags & PFD_DRAW_TO_BITMAP) == 0 || format.cColorBits < 24
                 : (flags & PFD_DRAW_TO_WINDOW) == 0)
        return 0;
    int score = 1;
    if (!toBitmap && (flags & PFD_DOUBLEBUFFER) != 0)
        score = 2;
    // The shallower depth buffer is the faster in software.
    if (format.cDepthBits >= 16)
        score += 128 - format.cDepthBits;
    return score;
}

// The requested bits steer just ChoosePixelFormat's pick, which stands when no format scores above
// 0; the scoring pass does not look at them. A return of 0 means that ChoosePixelFormat found no
// match.
int ChooseSoftwarePixelFormat(HGLDC dc, bool toBitmap, int colourBits, int depthBits, int stencilBits) {
    const DWORD flags = toBitmap ? PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL
                                 : PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    const PIXELFORMATDESCRIPTOR wanted = RequestedFormat(flags, colourBits, depthBits, stencilBits);
    int chosen = ChoosePixelFormat(dc, &wanted);
    if (chosen == 0)
        return 0;
    int best = 0;
    PIXELFORMATDESCRIPTOR format;
    // On success the call returns the highest format number, which serves as the count; on failure
    // it is 0 and the loop does not run.
    const int count = DescribePixelFormat(dc, 1, sizeof format, &format);
    for (int number = count; number >= 1; --number) {
        if (DescribePixelFormat(dc, number, sizeof format, &format) == 0)
            continue;
        // Counting down with a strict comparison gives a tie to the higher number.
        if (const int score = ScorePixelFormat(format, toBitmap); score > best) {
            best = score;
            chosen = number;
        }
    }
    return chosen;
}

int CViewWnd::SetupPixelFormat(HGLDC dc) {
    // Stencil bits are asked for just with two surfaces; DrawSurfaces uses the stencil to cut
    // surface 1 away under surface 2. RenderOffscreen asks for the same number.
    m_requestedStencil = m_dualSurface != 0 ? 8 : 0;
    m_requestedColour = coreGetDefaultInt("3DView", "ColourDepth", 24);
    m_requestedDepth = coreGetDefaultInt("3DView", "DepthBuffer", 32);
    m_softwareOnly = coreGetDefaultInt("3DView", "SoftwareOnly", 0) != 0;
    PIXELFORMATDESCRIPTOR wanted =
        RequestedFormat(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_STEREO_DONTCARE,
                        m_requestedColour, m_requestedDepth, m_requestedStencil);
    int format = m_softwareOnly ? ChooseSoftwarePixelFormat(dc, false, m_requestedColour, m_requestedDepth,
                                                            m_requestedStencil)
                                : ChoosePixelFormat(dc, &wanted);
    if (format == 0)
        format = 1;
    PIXELFORMATDESCRIPTOR obtained;
    if (DescribePixelFormat(dc, format, sizeof obtained, &obtained) == 0)
        return 0;
    m_pixelFormat = format;
    m_colourBits = obtained.cColorBits;
    m_depthBits = obtained.cDepthBits;
    m_stencilBits = obtained.cStencilBits;
    return SetPixelFormat(dc, format, &obtained) ? 1 : 0;
}

bool CViewWnd::CreateGLPalette(HGLDC dc) {
    PIXELFORMATDESCRIPTOR format;
    if (DescribePixelFormat(dc, GetPixelFormat(dc), sizeof format, &format) == 0)
        return false;
    // A true-colour display has no palette to select or realise.
    m_paletteColours = GLPaletteColours(format);
    return !m_paletteColours.empty();
}

// Hands glGetError over as the source of error codes. DrawScene takes a result of 0 to mean that
// it may go on.
int CViewWnd::CheckGLError(const char* stage) {
    return ReportGLErrors(m_hWnd, stage, [] { return static_cast<unsigned>(glGetError()); });
}

// Before GL is ready, info stays as the caller passed it.
void CViewWnd::GetRendererInfo(RendererInfo& info) {
    if (m_glReady)
        DescribeRenderer(info);
}

void CViewWnd::DescribeRenderer(RendererInfo& info) {
    PIXELFORMATDESCRIPTOR format;
    std::vector<NumberedPixelFormat> formats;
    const int count = DescribePixelFormat(m_dc, 1, sizeof format, &format);
    for (int number = 1; number <= count; ++number)
        if (DescribePixelFormat(m_dc, number, sizeof format, &format) != 0 &&
            (format.dwFlags & PFD_SUPPORT_OPENGL) != 0)
            formats.push_back({number, format});
    char folder[MAX_PATH] = "";
    coreGetDefaultPath(folder);
    const std::string path = std::string(folder) + "PixelFormats.txt";
    if (FILE* file = coreFileOpen(path.c_str(), "w")) {
        for (const std::string& line :
             PixelFormatReportLines(m_pixelFormat, {m_requestedColour, m_requestedDepth, m_requestedStencil},
                                    {m_colourBits, m_depthBits, m_stencilBits}, formats))
            if (coreFileTxtWrite(line.c_str(), file) == 0)
                break;
        coreFileClose(file);
    }

    // The listing loop left another format's data here, so the one in use is read again for its
    // flags.
    DescribePixelFormat(m_dc, m_pixelFormat, sizeof format, &format);
    // Only what the queries below raise counts against them.
    while (glGetError() != GL_NO_ERROR) {
    }
    info.acceleration = PixelFormatAcceleration(format.dwFlags);
    info.vendor = GLText(glGetString(GL_VENDOR));
    info.renderer = GLText(glGetString(GL_RENDERER));
    info.glVersion = GLText(glGetString(GL_VERSION));
    info.glExtensions = GLText(glGetString(GL_EXTENSIONS));
    info.gluVersion = GLText(gluGetString(GLU_VERSION));
    info.gluExtensions = GLText(gluGetString(GLU_EXTENSIONS));
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    info.maxTextureSize = glGetError() == GL_NO_ERROR ? std::to_string(maxSize) : "Not Available";
}
