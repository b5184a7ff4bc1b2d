/*
 * Makes the one application object at first use and reports the library's version.
 */
#include "output/output_app.h"

#include "platform/win/system_info.h"

COutputApp& outputApp() {
    static COutputApp app;
    return app;
}

std::string outputGetAppVersion() {
    return winLibraryFileVersion("Output");
}
