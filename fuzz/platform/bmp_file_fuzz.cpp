// A bitmap file read into a device-dependent bitmap, as the toolbar reader
// loads a button's picture from the program folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CBitmap bitmap;
    const tBmpReadResult result = ReadBmp(data, size, bitmap);
    if ((result == tBmpReadResult::ok) != bitmap.IsCreated())
        std::abort();  // a picture reported read must exist, and only then
    return 0;
}
