// The program Terravane.

#include <string>
#include <vector>

#include "shell/terravane_app.h"

int main(int argc, char** argv) {
    CTerravaneApp app(std::vector<std::string>(argv + 1, argv + argc));
    return app.Start();
}
