// The project grid file, read for the terrain library's 3D plot and volumes.

#include <cstdio>
#include <vector>

#include "core/file_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "file_image.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"

namespace {

std::string GridPath() {
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    return path;
}

// Reads size bytes at offset of the grid file; false when it is missing or shorter.
bool ReadGridBytes(long offset, unsigned char* bytes, std::size_t size) {
    // Opened for reading only: a missing file must stay missing.
    FILE* file = std::fopen(GridPath().c_str(), "rb");
    if (file == nullptr)
        return false;
    const bool read = std::fseek(file, offset, SEEK_SET) == 0 && std::fread(bytes, 1, size, file) == size;
    std::fclose(file);
    return read;
}

}  // namespace

int dbfReadGridHeader(GRIDHEADER* header) {
    if (coreFileExist(GridPath().c_str()) == 0) {
        MessageBox(dbfMainFrame() != nullptr ? dbfMainFrame()->GetSafeHwnd() : nullptr,
                   "This function requires that you first perform the DTM Grid Volumes function\n"
                   "so as to create a project .GRD file.",
                   "GRD file not found", MB_OK);
        return 0;
    }
    unsigned char image[kGridHeaderSize];
    if (!ReadGridBytes(0, image, sizeof image))
        return 0;
    dbfDecodeGridHeader(image, *header);
    return 1;
}

int dbfReadGrid(int block, long heights[kGridSide][kGridSide], RRect* rect) {
    if (block < 1)
        return 0;
    std::vector<unsigned char> image(kGridBlockSize);
    const long offset = static_cast<long>(kGridHeaderSize + (block - 1) * kGridBlockSize);
    if (!ReadGridBytes(offset, image.data(), image.size()))
        return 0;
    *rect = dbfGetRRect(image.data(), 0);
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            heights[row][column] = cadGet<std::int32_t>(image.data(), 32 + 4 * (row * kGridSide + column));
    return 1;
}
