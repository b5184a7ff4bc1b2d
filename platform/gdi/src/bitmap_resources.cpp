/*
 * Keeps two process-wide tables of named pictures, one for bitmaps and one for icons, and fills
 * bitmaps from them. The public functions only choose a table; Register, Unregister and Load do
 * the work on either. Pixels are copied on the way in and on the way out, so neither side sees the
 * other's later drawing.
 */
#include "platform/gdi/bitmap_resources.h"

#include <map>
#include <string>

#include "gdi_private.h"
#include "platform/gdi/dc.h"

namespace {

struct tPicture {
    QImage image;
    bool monochrome = false;
};

// Resource names are found whatever their letter case.
std::string KeyOf(LPCSTR name) {
    // The name must not be null here; the three callers test for that before they ask for a key.
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

using tTable = std::map<std::string, tPicture>;

tTable& Pictures() {
    static tTable pictures;
    return pictures;
}

tTable& Icons() {
    static tTable icons;
    return icons;
}

BOOL Register(tTable& table, LPCSTR name, const CBitmap& picture) {
    if (name == nullptr || *name == '\0' || !picture.IsCreated())
        return FALSE;
    // A name registered again replaces its earlier picture.
    table[KeyOf(name)] = tPicture{picture.Data().image.copy(), picture.Data().monochrome};
    return TRUE;
}

BOOL Unregister(tTable& table, LPCSTR name) {
    return name != nullptr && table.erase(KeyOf(name)) > 0 ? TRUE : FALSE;
}

BOOL Load(const tTable& table, CBitmap& bitmap, LPCSTR name) {
    // Only an empty bitmap object is filled; one that already holds a picture is refused and left
    // as it was.
    if (bitmap.IsCreated() || name == nullptr)
        return FALSE;
    const auto found = table.find(KeyOf(name));
    if (found == table.end())
        return FALSE;
    const QImage& image = found->second.image;
    // CreateBitmap sets up the object with its size and depth, 1 or 32 bits; the stored pixels
    // then replace its blank image.
    if (!bitmap.CreateBitmap(image.width(), image.height(), 1, found->second.monochrome ? 1 : 32, nullptr))
        return FALSE;
    bitmap.Data().image = image.copy();
    return TRUE;
}

}  // namespace

BOOL AfxRegisterBitmap(LPCSTR name, const CBitmap& picture) {
    return Register(Pictures(), name, picture);
}

BOOL AfxUnregisterBitmap(LPCSTR name) {
    return Unregister(Pictures(), name);
}

BOOL AfxLoadBitmap(CBitmap& bitmap, LPCSTR name) {
    return Load(Pictures(), bitmap, name);
}

BOOL AfxRegisterIcon(LPCSTR name, const CBitmap& picture) {
    return Register(Icons(), name, picture);
}

BOOL AfxUnregisterIcon(LPCSTR name) {
    return Unregister(Icons(), name);
}

BOOL AfxLoadIconPicture(CBitmap& picture, LPCSTR name) {
    return Load(Icons(), picture, name);
}

BOOL tvPaintBitmap(CBitmap& picture, int width, int height, const std::function<void(CDC&)>& paint) {
    if (!picture.CreateBitmap(width, height, 1, 32, nullptr))
        return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&picture);
    paint(dc);
    // Putting the old bitmap back ends the painter and clears the picture's mark of being selected
    // before the context goes.
    dc.SelectObject(old);
    return TRUE;
}

BOOL tvRegisterPaintedBitmap(LPCSTR name, int width, int height, const std::function<void(CDC&)>& paint) {
    CBitmap existing;
    // A name already taken counts as success without painting, so the first picture stays and
    // repeated calls are cheap.
    if (AfxLoadBitmap(existing, name))
        return TRUE;
    CBitmap picture;
    return tvPaintBitmap(picture, width, height, paint) && AfxRegisterBitmap(name, picture);
}
