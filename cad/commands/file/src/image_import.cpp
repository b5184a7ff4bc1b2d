/*
 * Brings image files into the drawing as bitmap elements, either one file chosen by prompt or a
 * whole folder of georeferenced images. Both ways fill the engine's shared bitmap prototype with
 * path, pixel size, rotation and origin, then attach the image, and last add a copy of the
 * prototype as an object of its own. The order matters, since attaching reads the path and origin
 * already stored. The prototype owns the image until the copy is added; after that its reference
 * is cleared without freeing.
 */
#include "cad/file/image_import.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/bitmap_dlg.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/file/image_georeference.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_input.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_records.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "core/file_functions.h"
#include "platform/ui/wnd.h"

namespace {

using L = BitmapLayout;
constexpr double kTolerance = 1e-12;
// Pixel counts are read back from the bitmap record as unsigned 16-bit values, so 65535 is the
// largest width or height that fits.
constexpr int kMostPixels = 65535;

// Descriptions and patterns alternate, split by commas, with semicolons between the patterns of
// one entry. A comma inside a description would shift every pair after it.
constexpr const char* kFilter =
    "Common File Formats,*.jpg;*.tif;*.bmp;*.bbf,ER Mapper ECW (*.ecw),*.ecw,Graphics Interchange Format "
    "(*.gif),*.gif,JPEG (*.jpg;*.jff;*.jtf),*.jpg;*.jff;*.jtf,LEAD (*.cmp),*.cmp,PCX (*.pcx),*.pcx,Portable "
    "Network Graphics (*.png),*.png,LizardTech MrSID (*.sid),*.sid,JPEG2000 (*.jp2),*.jp2,Targa "
    "(*.tga),*.tga,"
    "Tagged Image Format (*.tif),*.tif,Windows & OS/2 (*.bmp),*.bmp,All Files,*.*";

// Null when there is no renderer or its viewport has no owner, so message boxes and attaching may
// run without a parent window.
HWND Owner(tCadEngine& engine) {
    tRenderer* r = cadRendererOf(engine);
    return r != nullptr && r->ViewPort().Owner != nullptr ? r->ViewPort().Owner->HostWindow().GetSafeHwnd()
                                                          : nullptr;
}

// Only the last dot counts: "plan.v2.tif" gives "plan.v2", and a name without a dot is kept whole.
std::string BaseName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.resize(dot);
    return name;
}

// Zeroing the whole field first leaves no tail of a longer earlier path, and copying at most
// kPathSize - 1 characters keeps the last byte zero. A longer path is cut off without notice.
void SetPath(std::uint8_t* record, const std::string& path) {
    char* field = reinterpret_cast<char*>(record + L::kPath);
    std::memset(field, 0, L::kPathSize);
    std::strncpy(field, path.c_str(), L::kPathSize - 1);
}

// The georeference into the prototype, in drawing units; shown with "Thin Pixels".
void PlaceFromGeoreference(tCadEngine& engine, std::uint8_t* prototype, const tImageGeoreference& geo) {
    cadPut(prototype, L::kPixelSizeX, engine.WorldToDrawingLength(geo.pixelWidth));
    cadPut(prototype, L::kPixelSizeY, engine.WorldToDrawingLength(geo.pixelHeight));
    cadPut(prototype, L::kRotation, geo.rotation);
    double x = geo.originX, y = geo.originY;
    // Converts x and y in place, so the origin must be stored after this call.
    engine.WorldToDrawing(x, y);
    cadSetImageOrigin(prototype, x, y);
    tBitmapFlags(prototype).SetBit3(1);
    tBitmapFlags(prototype).SetMode(2);
}

// Attaches the prototype's image; on failure its message, and the failed image freed.
bool AttachPrototype(tCadEngine& engine, std::uint8_t* prototype) {
    int step = 3;
    const double origin[2] = {cadGet<double>(prototype, L::kX), cadGet<double>(prototype, L::kY)};
    // The origin is taken from the record, so callers place the prototype first. The code and the
    // step that comes back both go into the failure text.
    const int code = cadAttachImage(prototype, Owner(engine), cadRendererOf(engine), origin, step);
    if (code == 0)
        return true;
    cadWarningBox(
        Owner(engine), "%s",
        cadAttachFailureText(reinterpret_cast<const char*>(prototype + L::kPath), code, step).c_str());
    cadFreeRecordImage(prototype);
    return false;
}

// The prototype's copy in an object of its own named after the image; the
// copy owns the image object from here on.
void AddImageObject(tCadEngine& engine, std::uint8_t* prototype, const std::string& path) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The object must exist before the group flag is set and the element is added, because the
    // flag goes to whichever object is current.
    vd.addpat(BaseName(path).c_str());
    tPatternHeader(vd.CurrentObject()).Flags().SetGroup(true);
    cadAddAndDrawElement(engine, kRecNewBitmap);
    // Clears without freeing: the added copy uses the same image, and a later cadFreeRecordImage
    // on the prototype would otherwise destroy it under the drawing.
    cadClearRecordImage(prototype);
    vd.addpat("_");
    engine.SetDataDirty(true);
}

// Kept between calls so the next file prompt starts where the last one ended. A cancelled prompt
// leaves it unchanged.
std::string g_lastFolder;

}  // namespace

// Returns 0 once the bitmap is added and -1 on cancel or failure. Pixel size and placement come
// from one of three sources: a georeference, macro prompts, or the dialog. Without a georeference
// the corner point is asked for as well.
std::int32_t cadInsertBitmap(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string path, folder = g_lastFolder;
    int filterIndex = 1;
    if (prompts.AskFileName("Select bitmap file to load", path, "jpg;*.tif;*.bmp;*.bbf", folder, kFilter,
                            filterIndex, true) != 0 ||
        path.empty())
        return -1;
    g_lastFolder = folder;
    std::uint8_t* prototype = engine.GetPrototype(kRecNewBitmap);
    // The prototype outlives each call, so an image it still holds is released before the path is
    // replaced.
    cadFreeRecordImage(prototype);
    SetPath(prototype, path);
    tImageGeoreference geo;
    const bool found = cadReadImageGeoreference(path, geo, true) == 1;
    if (found)
        PlaceFromGeoreference(engine, prototype, geo);
    const bool macro = cadMacroState().InputPending();
    if (!found && macro) {
        // The values in geo serve as the defaults offered to the macro; the answers are world
        // lengths and are converted before being stored.
        double width = geo.pixelWidth, height = geo.pixelHeight;
        prompts.AskDouble("Bitmap pixel width", width);
        prompts.AskDouble("Bitmap pixel height", height);
        cadPut(prototype, L::kPixelSizeX, engine.WorldToDrawingLength(width));
        cadPut(prototype, L::kPixelSizeY, engine.WorldToDrawingLength(height));
        std::int32_t visible = tBitmapFlags(prototype).GetBit3(), mode = tBitmapFlags(prototype).GetMode();
        prompts.AskInt("Visible ?", visible);
        tBitmapFlags(prototype).SetBit3(visible != 0 ? 1 : 0);
        prompts.AskInt("Pixel stretchmode mode ?", mode);
        // Out-of-range answers are pulled to the nearest mode: -1 becomes 0 and 7 becomes 2.
        tBitmapFlags(prototype).SetMode(std::clamp(mode, 0, 2));
    } else if (!found) {
        // Sizes left in the prototype by an earlier insertion are offered again; if either is
        // zero, both are reset to one world unit per pixel.
        if (cadGet<double>(prototype, L::kPixelSizeX) == 0 ||
            cadGet<double>(prototype, L::kPixelSizeY) == 0) {
            cadPut(prototype, L::kPixelSizeX, engine.WorldToDrawingLength(1.0));
            cadPut(prototype, L::kPixelSizeY, engine.WorldToDrawingLength(1.0));
        }
        cadPut(prototype, L::kRotation, geo.rotation);
        tBitmapFlags(prototype).SetBit3(1);
        // The dialog is handed the prototype itself, which is why its fields are given usable
        // defaults beforehand.
        CBitmapDlg dialog(prototype, engine);
        const INT_PTR answer = dialog.DoModal();
        if (tCadView* view = cadViewOf(engine))
            view->HostWindow().SetFocus();
        if (answer == IDCANCEL)
            return -1;
    }
    // A georeferenced image already has its origin. Here the picked point is stored as it comes,
    // without the world-to-drawing conversion used for a georeference.
    if (!found) {
        tCadView* view = cadViewOf(engine);
        double x = 0, y = 0;
        if (view == nullptr ||
            view->Input().GetPoint("Enter coordinates for upper-left corner of bitmap:", x, y) != 0)
            return -1;
        cadSetImageOrigin(prototype, x, y);
    }
    double angle = cadGet<double>(prototype, L::kRotation);
    // A running compiled macro or waiting typed-ahead input may override the angle, even a
    // georeferenced one. With text active but neither of those, it is forced to 0; otherwise the
    // stored rotation stands.
    if (cadMacroState().CompiledRunning || cadMacroState().TypedAheadLeft())
        prompts.AskDouble("Bitmap angle", angle);
    else if (cadMacroState().TextActive)
        angle = 0;
    // Whole turns are added or removed until the angle lies between 0 and 360, give or take the
    // tolerance: -90 becomes 270 and 725 becomes 5. Exactly 360 stays 360.
    while (angle < -kTolerance)
        angle += 360;
    while (angle > 360 + 360 * kTolerance + kTolerance)
        angle -= 360;
    cadPut(prototype, L::kRotation, angle);
    if (!AttachPrototype(engine, prototype))
        return -1;
    // The size can be checked only now, as it comes from the attached image. With no image object
    // both counts are 0 and pass the limit.
    const CadImage* image = cadImageOf(prototype);
    const int width = image != nullptr ? image->Width() : 0, height = image != nullptr ? image->Height() : 0;
    if (width > kMostPixels || height > kMostPixels) {
        if (width > kMostPixels && height > kMostPixels)
            cadErrorBox(
                "Image load aborted: width of %d and height of %d pixels exceeds maximum of %d pixels.",
                width, height, kMostPixels);
        else if (width > kMostPixels)
            cadErrorBox("Image load aborted: width of %d pixels exceeds maximum of %d pixels.", width,
                        kMostPixels);
        else
            cadErrorBox("Image load aborted: height of %d pixels exceeds maximum of %d pixels.", height,
                        kMostPixels);
        // The prototype still owns the image here, so it has to be freed before leaving.
        cadFreeRecordImage(prototype);
        return -1;
    }
    AddImageObject(engine, prototype, path);
    return 0;
}

// Imports each image in the folder that has a readable georeference. One that cannot be attached
// shows its warning and the loop goes on; the result is -1 only if no folder was chosen.
std::int32_t cadImportBitmapFolder(tCadEngine& engine) {
    const std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const bool cartesian = cadGet<std::int16_t>(defaults, 22) == 1;
    const bool southern = cadGet<std::int16_t>(defaults, 50) == 1;
    std::string folder;
    if (coreGetFolder(folder, "Select folder containing bitmaps to import", Owner(engine), nullptr,
                      nullptr) != 1 ||
        folder.empty())
        return -1;
    // A file of the first list leads to an image of the second with the same stem. "ecw" is in
    // both, so such a file can be its own match.
    static const char* const kCandidates[] = {"log", "tfw", "sdw", "j2w", "jxw", "jfw", "hgr", "geo", "ecw"};
    static const char* const kImages[] = {"jpg", "tif", "bmp", "ecw", "sid"};
    // Compares without regard to case and skips the leading dot; the size test rejects a missing
    // extension and a bare dot.
    const auto extensionIn = [](const std::filesystem::path& p, const auto& list) {
        const std::string e = p.extension().string();
        for (const char* x : list)
            if (e.size() > 1 && strcasecmp(e.c_str() + 1, x) == 0)
                return true;
        return false;
    };
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing. The names are gathered first because each candidate searches the full list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        entries.push_back(entry.path());
    int count = 0;
    std::set<std::string> imported;  // an image with several georeference files is imported once
    std::uint8_t* prototype = engine.GetPrototype(kRecNewBitmap);
    for (const std::filesystem::path& candidate : entries) {
        if (!extensionIn(candidate, kCandidates))
            continue;
        const auto image = std::find_if(entries.begin(), entries.end(), [&](const std::filesystem::path& p) {
            return strcasecmp(p.stem().c_str(), candidate.stem().c_str()) == 0 && extensionIn(p, kImages);
        });
        // The image is marked before its georeference is read, so one that fails to read is not
        // tried again through another companion file. For a.tfw and a.jfw beside a.tif, the second
        // is skipped.
        if (image == entries.end() || !imported.insert(image->string()).second)
            continue;
        tImageGeoreference geo;
        if (cadReadImageGeoreference(image->string(), geo, false) != 1)
            continue;
        // Counts images with a georeference, including those whose attaching then fails.
        ++count;
        if (southern) {
            geo.originX = -geo.originX;
            geo.originY = -geo.originY;
        }
        // Turns the image by half a circle while keeping the angle below 360: 90 becomes 270, and
        // 270 becomes 90. The tolerance sends values a hair under 180 down to about 0 rather than
        // up to about 360.
        if (cartesian)
            geo.rotation += geo.rotation < 180 - (180 * kTolerance + kTolerance) ? 180 : -180;
        cadFreeRecordImage(prototype);
        SetPath(prototype, image->string());
        PlaceFromGeoreference(engine, prototype, geo);
        if (AttachPrototype(engine, prototype))
            AddImageObject(engine, prototype, image->string());
    }
    if (count > 0)
        cadInfoBox("%d image files processed", count);
    else
        cadErrorBox("No valid files found in the selected folder");
    return 0;
}

namespace {
const tVerbRegistration kImageImportVerbs{{"LOADBITMAP", cadInsertBitmap},
                                          {"BITMAPBATCH", cadImportBitmapFolder}};
}  // namespace
