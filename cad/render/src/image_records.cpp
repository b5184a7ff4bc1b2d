/*
 * Ties the bitmap records of a drawing to the image objects that serve them, and walks those
 * records to unload, rotate or list them. cadAttachImage is the main path: it creates an object,
 * gives it the file named in the record, loads it to learn the pixel size, and changes to a tiled
 * object when either of the last two steps answers kImageMustTile. The walks go through
 * cadForEachBitmap, which hands over each record in place, so a visitor's writes change the
 * drawing itself.
 */
#include "cad/render/image_records.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <new>

#include "cad/base/cad_log.h"
#include "cad/base/system_settings.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_errors.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "platform/win/paths.h"

std::string cadLastImagePath;

namespace {

using L = BitmapLayout;

bool Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(winLocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folder part of a stored path (with its final separator) and the name after it.
std::string FolderOf(const std::string& path) {
    const auto end = path.find_last_of("/\\");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string NameOf(const std::string& path) {
    const auto end = path.find_last_of("/\\");
    return end == std::string::npos ? path : path.substr(end + 1);
}

// Only the last dot counts: "a.b.tif" becomes "a.b.BBF", and a name without a dot just gains the
// extension. Pass a bare name, since a dot in a folder would be cut at too.
std::string WithExtension(const std::string& name, const char* extension) {
    const auto dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "." + extension;
}

void CopyPath(std::uint8_t* record, const char* path) {
    char* field = reinterpret_cast<char*>(record + L::kPath);
    // Clearing the field and then copying at most one byte less than its size leaves a terminator
    // however long the path is; a longer path is cut.
    std::memset(field, 0, L::kPathSize);
    std::strncpy(field, path, L::kPathSize - 1);
}

}  // namespace

// Null both for a record without an object and for one whose object is not a CadImage, so callers
// test the result.
CadImage* cadImageOf(const std::uint8_t* record) {
    return dynamic_cast<CadImage*>(cadRecordImage(record));
}

int cadCreateImage(std::uint8_t* record, HWND owner, tRenderer* window) {
    if (cadGet<std::int16_t>(record, L::kClipCount) == 0)
        cadPut<std::int32_t>(record, 0, kNewBitmapBaseLength);
    cadPut<std::int16_t>(record, 4, kRecNewBitmap);
    std::unique_ptr<CadImage> image(new (std::nothrow) CadImage(window, owner));
    if (!image) {
        cadFreeRecordImage(record);
        return 1;
    }
    // The record's earlier object is freed, never left behind.
    cadSetRecordImage(record, std::move(image));
    return 0;
}

void cadSetImageOrigin(std::uint8_t* record, double x, double y) {
    cadPut(record, L::kX, x);
    cadPut(record, L::kY, y);
}

// The path is stored whatever SetFile answers, so a record whose file failed still names it. path
// must not point into the record's own path field, which CopyPath clears before copying.
int cadSetImageFile(std::uint8_t* record, const char* path) {
    CadImage* image = cadImageOf(record);
    if (image == nullptr)
        return kImageNullLoad;
    const int code = image->SetFile(path, 0);
    CopyPath(record, path);
    return code;
}

int cadGetImageSize(std::uint8_t* record) {
    CadImage* image = cadImageOf(record);
    if (image == nullptr)
        return kImageNullReload;
    const int code = image->Load();
    if (code == kImageOk) {
        cadPut<std::uint16_t>(record, L::kPixelsX, static_cast<std::uint16_t>(image->Width()));
        cadPut<std::uint16_t>(record, L::kPixelsY, static_cast<std::uint16_t>(image->Height()));
    }
    return code;
}

int cadCreateTiledImage(std::uint8_t* record, const char* path, HWND owner, tRenderer* window) {
    cadFreeRecordImage(record);
    std::unique_ptr<BitMapTile> tiled(new (std::nothrow) BitMapTile(path, window, owner));
    if (!tiled)
        return 1;
    // The size is read before the move below, which leaves tiled null.
    cadPut<std::uint16_t>(record, L::kPixelsX, static_cast<std::uint16_t>(tiled->Width()));
    cadPut<std::uint16_t>(record, L::kPixelsY, static_cast<std::uint16_t>(tiled->Height()));
    cadSetRecordImage(record, std::move(tiled));
    return 0;
}

// step tells cadAttachFailureText how far the work got: 3 while the object is made and given its
// file, 4 once loading has begun.
int cadAttachImage(std::uint8_t* record, HWND owner, tRenderer* window, const double* origin, int& step) {
    step = 3;
    if (cadCreateImage(record, owner, window) != 0)
        return kImageClassNew;
    if (origin != nullptr)
        cadSetImageOrigin(record, origin[0], origin[1]);
    // A local copy is needed because cadSetImageFile clears the record's path field before filling
    // it. The last byte is forced to zero in case the stored path fills the whole field.
    char path[L::kPathSize];
    std::memcpy(path, record + L::kPath, sizeof path);
    path[sizeof path - 1] = '\0';
    int code = cadSetImageFile(record, path);
    if (code == kImageMustTile)
        code = cadCreateTiledImage(record, path, owner, window);
    else if (code == kImageOk) {
        step = 4;
        code = cadGetImageSize(record);
        if (code == kImageMustTile)
            code =
                cadCreateTiledImage(record, reinterpret_cast<const char*>(record + L::kPath), owner, window);
    }
    // The calls can report success and still leave the image in the failed state; that is turned
    // into an error here.
    if (code == kImageOk && cadImageOf(record) != nullptr && cadImageOf(record)->GetState() == kImageFailed) {
        step = 4;
        code = kImageNullLoad;
    }
    return code;
}

std::string cadAttachFailureText(const char* path, int code, int step) {
    return std::string(step == 3 ? "Failed to load bitmap: " : "Failed to reload bitmap: ") + path + "\n" +
           tImageErrorNames::Get(code);
}

// path is both input and output: a buffer of MAX_PATH characters, overwritten on success (0) and
// left alone on failure (-1). For "D:\old\site.tif" in a drawing kept in "C:\jobs\", the tries are
// C:\jobs\site.tif, site.BBF in the tile folder, D:\old\site.BBF, C:\jobs\site.BBF, and last
// site.tif in the folder of cadLastImagePath. The first regular file found wins.
int cadFindImageFile(tDrawingDocument* document, char* path) {
    const std::string given = path;
    const std::string name = NameOf(given);
    const std::string bbf = WithExtension(name, "BBF");
    const std::string drawing = document != nullptr ? FolderOf(document->GetDrawingPath()) : std::string();
    std::vector<std::string> tries;
    if (!drawing.empty())
        tries.push_back(drawing + name);
    tries.push_back(FolderOf(cadSystemSettings().TilePath) + bbf);
    tries.push_back(FolderOf(given) + bbf);
    if (!drawing.empty())
        tries.push_back(drawing + bbf);
    if (!cadLastImagePath.empty())
        tries.push_back(FolderOf(cadLastImagePath) + name);
    for (const std::string& candidate : tries)
        if (Exists(candidate) && candidate.size() < MAX_PATH) {
            std::strcpy(path, candidate.c_str());
            return 0;
        }
    return -1;
}

void cadForEachBitmap(tDrawingDocument& document,
                      const std::function<void(std::uint8_t* object, std::uint8_t* record)>& visit) {
    tPatternWalk walk;
    // The callback below captures nothing, so visit reaches it as a pointer in the walk's data.
    // The const is cast away only to fit that field and is put back before the call.
    walk.data = const_cast<void*>(static_cast<const void*>(&visit));
    document.ForEachPattern(
        [](tPatternWalk* w) {
            const auto& f = *static_cast<const std::function<void(std::uint8_t*, std::uint8_t*)>*>(w->data);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (tRecordHeader(e).GetType() == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength)
                    f(w->object, e);
                return true;
            });
        },
        &walk);
}

void cadUnloadBitmaps(tDrawingDocument& document, const CadRect* rect) {
    int visited = 0, loaded = 0;
    const std::int16_t display = cadGet<std::int16_t>(document.GetDrawingState().GetViewDefaults(), 72);
    cadForEachBitmap(document, [&](std::uint8_t*, std::uint8_t* record) {
        ++visited;
        CadImage* image = cadImageOf(record);
        if (image != nullptr) {
            if (rect != nullptr) {
                CadRect extents = CadRect::Empty();
                cadGetElementExtents(document, extents, record);
                const bool placeholder = !tBitmapFlags(record).GetBit3();
                // With display 1 only bitmaps outside rect are unloaded; with 0 those whose bit 3
                // is clear go as well; with 2 every one goes.
                if (cadRectsDisjoint(extents, *rect) || (placeholder && display == 0) || display == 2)
                    image->Unload(500000);
            } else {
                image->Unload(0);
                cadFreeRecordImage(record);
                // The object has just been freed, so the pointer is cleared to keep the state test
                // below from touching it.
                image = nullptr;
            }
        }
        if (image != nullptr && image->GetState() == kImageLoaded)
            ++loaded;
    });
    cadLogRemark("%d / %d bitmaps unloaded", loaded, visited);
}

int cadRotateAllBitmaps(tDrawingDocument& document, double angle) {
    cadForEachBitmap(document, [&](std::uint8_t*, std::uint8_t* record) {
        cadPut(record, L::kRotation, cadGet<double>(record, L::kRotation) + angle);
    });
    return 0;
}

// Adds to paths without clearing it, so entries already there take part in the comparison and in
// the returned count. Case is ignored and the first spelling stays: "A.TIF" followed by "a.tif"
// gives one entry.
int cadScanImages(tDrawingDocument& document, std::vector<std::string>& paths) {
    cadForEachBitmap(document, [&](std::uint8_t*, std::uint8_t* record) {
        const char* path = reinterpret_cast<const char*>(record + L::kPath);
        const std::string p(path, strnlen(path, L::kPathSize));
        for (const std::string& known : paths)
            if (strcasecmp(known.c_str(), p.c_str()) == 0)
                return;
        paths.push_back(p);
    });
    return static_cast<int>(paths.size());
}
