// The drawing preview of the open dialogs.
#include "cad/macro/file_preview.h"

#include <strings.h>

#include "cad/store/drg_preview.h"
#include "platform/ui/common_dialogs.h"

tFilePreviewHook cadDrgPreviewHook() {
    return [](const std::string& path, CFilePreview& picture) {
        tRgbImage image;
        if (cadLoadDrgPreview(path, image) == 0)
            return false;
        picture.width = image.width;
        picture.height = image.height;
        picture.rgb = std::move(image.rgb);
        return true;
    };
}

bool cadOffersPreview(const char* defaultExtension, bool open) {
    if (!open || defaultExtension == nullptr)
        return false;
    for (const char* kind : {"DRG", "DWG", "DXF"})
        if (strcasecmp(defaultExtension, kind) == 0)
            return true;
    return false;
}
