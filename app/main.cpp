// The program Terravane.

#include <string>
#include <vector>

#include "shell/terravane_app.h"

// The program's file version, read back for "Modules.ver".
extern "C" __attribute__((visibility("default"))) const char tv_file_version_Terravane[] = TV_PROGRAM_VERSION;

int main(int argc, char** argv) {
    CTerravaneApp app(std::vector<std::string>(argv + 1, argv + argc));
    return app.Start();
}
