#include "platform/gdi/bitmap_resources.h"

#include <map>
#include <string>

#include "gdi_private.h"

namespace {

struct tPicture {
    QImage image;
    bool monochrome = false;
};

// Resource names are found whatever their letter case.
std::string KeyOf(LPCSTR name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::map<std::string, tPicture>& Pictures() {
    static std::map<std::string, tPicture> pictures;
    return pictures;
}

}  // namespace

BOOL AfxRegisterBitmap(LPCSTR name, const CBitmap& picture) {
    if (name == nullptr || *name == '\0' || !picture.IsCreated())
        return FALSE;
    Pictures()[KeyOf(name)] = tPicture{picture.Data().image.copy(), picture.Data().monochrome};
    return TRUE;
}

BOOL AfxUnregisterBitmap(LPCSTR name) {
    return name != nullptr && Pictures().erase(KeyOf(name)) > 0 ? TRUE : FALSE;
}

BOOL AfxLoadBitmap(CBitmap& bitmap, LPCSTR name) {
    if (bitmap.IsCreated() || name == nullptr)
        return FALSE;
    const auto found = Pictures().find(KeyOf(name));
    if (found == Pictures().end())
        return FALSE;
    const QImage& image = found->second.image;
    if (!bitmap.CreateBitmap(image.width(), image.height(), 1, found->second.monochrome ? 1 : 32, nullptr))
        return FALSE;
    bitmap.Data().image = image.copy();
    return TRUE;
}
