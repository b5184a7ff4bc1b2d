// STOREBITMAP: what the view shows rendered into an image of a chosen size,
// the way the drawing preview is made, and saved through the file dialog.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/draw_modes.h"
#include "cad/render/print_pens.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/drg_preview.h"
#include "cad/window/cad_window.h"
#include "cad/window/save_bmp_dim_dlg.h"
#include "platform/gdi/image_file.h"
#include "platform/ui/common_dialogs.h"

namespace {

// FileType relies on the order of these pairs: the dialog counts filters from 1, so JPEG is 2 and
// TIFF is 3.
constexpr const char* kBitmapFilter = "Windows Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|TIFF (*.tif)|*.tif||";

// The JPEG quality factor the images are saved with, where 2 is the finest
// of a scale from 2 to 255, as the writer's quality from 1 to 100.
constexpr int kQualityFactor = 2;
// Multiplies before dividing, as 99 / 253 alone would be 0 in whole numbers. Factor 128 gives 126
// * 99 / 253 = 49 and so quality 51.
constexpr int JpegQuality(int factor) {
    return 100 - (factor - 2) * 99 / 253;
}
static_assert(JpegQuality(2) == 100 && JpegQuality(255) == 1);

// Puts back the view port, the cursor and the render state on every path.
class tKeptView {
public:
    // Must be made before the first change to the view port, since it saves what it finds at that
    // moment.
    explicit tKeptView(tCadEngine& engine)
        : m_engine(engine),
          m_view(engine.GetViewPort()),
          m_cursorX(engine.GetCursorX()),
          m_cursorY(engine.GetCursorY()),
          m_output(OutputKind),
          m_image(ImageOutput),
          m_mode(gDrawMode) {}
    ~tKeptView() {
        // The view port goes back first, so Owner below is the saved one and decides whether the
        // cursor is set through the window or straight in the engine.
        m_engine.GetViewPort() = m_view;
        if (tViewHost* window = m_engine.GetViewPort().Owner)
            window->SetCursorPosition(m_cursorX, m_cursorY);
        else
            m_engine.SetCursorPosition(m_cursorX, m_cursorY);
        OutputKind = m_output;
        ImageOutput = m_image;
        gDrawMode = m_mode;
    }
    tKeptView(const tKeptView&) = delete;
    tKeptView& operator=(const tKeptView&) = delete;

private:
    tCadEngine& m_engine;
    tViewPort m_view;
    double m_cursorX, m_cursorY;
    std::int32_t m_output;
    std::int16_t m_image;
    std::int32_t m_mode;
};

// Draws the visible world rectangle of the view into the memory context's
// bitmap of width x height pixels.
void RenderView(tCadEngine& engine, CDC& memory, int width, int height) {
    tViewPort& vp = engine.GetViewPort();
    // Taken as a copy before the device rectangle changes, because it is the world area that the
    // image has to show.
    const CadRect visible = vp.ViewWindow();
    tKeptView keep(engine);
    const RECT client{0, 0, width, height};
    vp.SetDeviceRect(client);
    vp.SetClientRect(&client, 0);
    double w = std::fabs(visible.right - visible.left);
    const double h = std::fabs(visible.top - visible.bottom);
    // A view without any size gets a tenth of the extents' width, so that the new window does not
    // start from zero.
    if (w == 0 && h == 0)
        w = 0.1 * std::fabs(vp.GetExtentsRect()->Width());
    const double aspect = vp.GetAspect() > 0 ? vp.GetAspect() : static_cast<double>(height) / width;
    // h / aspect is the width at which the full height fits, and the larger width keeps the whole
    // area in the image. A view 100 wide and 100 high with aspect 0.5 gets max(100, 200) = 200,
    // centred on the old middle.
    vp.SetWindowWidth(std::max(w, h / aspect), (visible.left + visible.right) / 2,
                      (visible.bottom + visible.top) / 2);
    vp.SetPaintRect(client);
    tRenderer renderer(engine);
    tDC dc(&memory, &engine.GetLayerTable(), cadStandardColours.selectionPen);
    memory.FillSolidRect(&client, renderer.Background());
    // While a backup runs nothing is redrawn and the bitmap keeps the plain background.
    if (!cadBackupRunning) {
        OutputKind = 5;
        ImageOutput = 1;
        renderer.SetDC(&dc);
        renderer.RedrawAll();
        // dc is destroyed before renderer, being declared later, so the renderer must let go of it
        // here.
        renderer.SetDC(nullptr);
    }
    dc.RestoreObjects();
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

// A .png ending wins over the chosen filter, as PNG has no filter of its own: "plan.PNG" with
// filter 2 is written as PNG.
tImageFileType FileType(int filterIndex, const std::string& path) {
    if (EndsWithPng(path))
        return tImageFileType::Png;
    switch (filterIndex) {
        case 2:
            return tImageFileType::Jpeg;
        case 3:
            return tImageFileType::Tiff;
        default:
            return tImageFileType::Bmp;
    }
}

}  // namespace

std::int32_t cadStoreBitmapCommand(tCadEngine& engine) {
    tViewPort& vp = engine.GetViewPort();
    CCadWindow* window = cadWindowOf(engine);
    const RECT device = vp.RectToScreen(vp.ViewWindow());
    const auto initialWidth = static_cast<unsigned>(std::abs(device.right - device.left));
    // The aspect is height over width: 801 pixels at 0.75 make 600.75, cut to 600.
    const auto initialHeight = static_cast<unsigned>(std::trunc(initialWidth * vp.GetAspect()));
    CWnd* parent = window != nullptr ? static_cast<CWnd*>(window) : cadLibrary().frame;
    CSaveBmpDimDlg size(initialWidth, initialHeight, parent);
    if (size.DoModal() != IDOK)
        return 0;
    const int width = static_cast<int>(size.GetChosenWidth());
    const int height = static_cast<int>(size.GetChosenHeight());

    cadSetWaitCursor(true);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&memory, width, height)) {
        cadSetWaitCursor(false);
        cadErrorBox("Unable to create bitmap");
        return 0;
    }
    CBitmap* old = memory.SelectObject(&bitmap);
    RenderView(engine, memory, width, height);
    // GDI wants a bitmap out of any device context before its bits are read. It is also destroyed
    // before memory, being declared later, and must not be selected by then.
    memory.SelectObject(old);
    cadSetWaitCursor(false);

    CFileDialog files(FALSE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kBitmapFilter, parent);
    files.m_ofn.nFilterIndex = 1;
    if (files.DoModal() != IDOK)
        return 0;
    const std::string path = files.GetPathName();
    const tImageFileType type = FileType(static_cast<int>(files.m_ofn.nFilterIndex), path);
    if (!WriteImageFile(bitmap, path.c_str(), type, JpegQuality(kQualityFactor)))
        cadErrorBox("Error saving bitmap");
    return 0;
}

namespace {
const tVerbRegistration kStoreBitmapVerb{{"STOREBITMAP", cadStoreBitmapCommand}};
}  // namespace
