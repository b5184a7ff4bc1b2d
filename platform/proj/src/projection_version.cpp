#include "platform/proj/projection.h"

#include "platform/win/system_info.h"

// The module list and the file-details dialog name this layer "Projection".
extern "C" __attribute__((visibility("default"))) const char tv_file_version_Projection[] =
    TV_PROJECT_VERSION;

std::string projGetAppVersion() {
    return winLibraryFileVersion("Projection");
}
