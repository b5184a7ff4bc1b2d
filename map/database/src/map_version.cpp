#include "map/database/map_app.h"

#include "platform/win/system_info.h"

std::string mapGetAppVersion() {
    return winLibraryFileVersion("MAP");
}
