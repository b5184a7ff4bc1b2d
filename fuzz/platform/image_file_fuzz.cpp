// An image file as the imaging kit opens it (what its pixels hold, the file
// information, then the pixels when the image is of a size to hold), and the
// same bytes as a tile decoded from memory.

#include "fuzz_support.h"
#include "platform/imaging/kit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BITMAPHANDLE bitmap;
    L_LoadBitmapMemory(data, size, &bitmap);
    L_FreeBitmap(&bitmap);
    const std::string path = tvfuzz::WriteInput("image.img", data, size);
    kitColorSpace(path.c_str());
    FILEINFO info;
    if (L_FileInfo(path.c_str(), &info) == SUCCESS && info.SizeMem <= 16u << 20) {
        L_LoadBitmap(path.c_str(), &bitmap, nullptr);
        L_FreeBitmap(&bitmap);
    }
    return 0;
}
