// The rendered view as an image file: the held kit image made from the
// off-screen bitmap, the save dialog of the six file types, the file written
// whole or not at all, and in top-down mode the file placed in the drawing
// under the site.

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wait_cursor.h"
#include "platform/win/paths.h"
#include "terrain_state.h"
#include "view_wnd.h"

namespace {

constexpr const char* kImageFilter =
    "Windows BMP files (*.bmp)|*.bmp|JPEG files (*.jpg)|*.jpg|TIFF files (*.tif)|*.tif|"
    "Compressed TIFF files (*.tif)|*.tif|TARGA files (*.tga)|*.tga|PCX files (*.pcx)|*.pcx||";

struct ImageType {
    const char* extension;
    int format;
    int quality;
};
// In the filter's order.
constexpr ImageType kImageTypes[] = {
    {".bmp", FILE_BMP, 0},     {".jpg", FILE_JPEG, 2}, {".tif", FILE_TIF_PLAIN, 0},
    {".tif", FILE_TIF_LZW, 0}, {".tga", FILE_TGA, 0},  {".pcx", FILE_PCX, 0},
};
constexpr int kImageTypeCount = static_cast<int>(std::size(kImageTypes));

// The kit's code for a name that cannot be used.
constexpr int kInvalidFileName = -8;

// The image written to a temporary file beside path, which replaces path
// only when whole; path is the file the dialog found, whatever the case the
// name was typed in.
int SaveImageFile(const char* path, const BITMAPHANDLE& image, const ImageType& type) {
    AtomicFile file(winLocalPath(path));
    std::FILE* stream = file.Open();
    if (stream == nullptr)
        return ERROR_FILE_OPEN;
    const int status = L_SaveBitmap(stream, &image, type.format, 24, type.quality);
    if (status >= SUCCESS && !file.Commit())
        return ERROR_FILE_WRITE;
    return status;
}

}  // namespace

int CViewWnd::DibToBitmap(const BITMAPINFOHEADER& info, const void* pixels) {
    if (m_holdsImage) {
        L_FreeBitmap(&m_heldImage);
        m_holdsImage = false;
    }
    int status = L_CreateBitmap(&m_heldImage, info.biWidth, std::abs(info.biHeight), info.biBitCount);
    if (status < SUCCESS) {
        ShowImagingError(status, "Error initialising bitmap");
        return 0;
    }
    status = L_ConvertFromDIB(&m_heldImage, &info, pixels);
    if (status < SUCCESS) {
        L_FreeBitmap(&m_heldImage);
        ShowImagingError(status, "Error converting DIB to bitmap");
        return 0;
    }
    m_holdsImage = true;
    SaveBitmapFile(m_mainFrame);
    return 1;
}

int CViewWnd::SaveBitmapFile(CWnd* owner) {
    if (!m_holdsImage)
        return 0;
    CFileDialog dialog(FALSE, nullptr, "",
                       OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kImageFilter, owner);
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.nMaxFile = MAX_PATH;
    int saved = 0;
    if (dialog.DoModal() == IDOK) {
        CWaitCursor wait;
        const int index = static_cast<int>(dialog.m_ofn.nFilterIndex);
        const ImageType& type = kImageTypes[index >= 1 && index <= kImageTypeCount ? index - 1 : 0];
        const std::string chosen = dialog.GetPathName();
        char path[MAX_PATH] = {};
        int status = kInvalidFileName;
        // The name and the extension of its type must fit the buffer.
        if (chosen.size() + std::strlen(type.extension) < sizeof path) {
            std::memcpy(path, chosen.c_str(), chosen.size());
            coreChangeFileExt(path, type.extension);
            status = SaveImageFile(path, m_heldImage, type);
        }
        if (status < SUCCESS) {
            ShowImagingError(status, "Error saving bitmap");
        } else {
            saved = 1;
            // A file that was not saved is not placed in the drawing.
            if (m_topDown)
                AddBitmapToDrawing(path, m_heldImage.Width, m_heldImage.Height);
        }
    }
    L_FreeBitmap(&m_heldImage);
    m_holdsImage = false;
    return saved;
}

int CViewWnd::AddBitmapToDrawing(const char* file, int width, int height) {
    CCadWindow* cad = terrainState().cad;
    const auto layer = static_cast<short>(cad != nullptr ? cad->gsGetCurrentLayer() : -1);
    // The site's plan square: the image's pixels cover its extents.
    if (cad == nullptr || cad->gsSetPrimHeader(kRecNewBitmap, 0, 0, layer, 0, 0, 0.0f, 0, 0) != 0 ||
        cad->gsSetBitmap(-m_minY, -(m_minX + m_extentX), static_cast<unsigned short>(width),
                         static_cast<unsigned short>(height), m_extentY, m_extentX, file) != 0) {
        ErrorMessage("Cannot add bitmap to drawing.");
        return 0;
    }
    cad->gsAddPrim();
    cad->gsReLoadBitmaps();
    cad->gsMoveBitmapsToBack();
    cad->gsRedraw();
    return 1;
}
