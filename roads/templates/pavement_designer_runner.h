#pragma once
// The pavement designer as the template editor runs it: opened on the
// pavement file and design stored for a side of the template, and on OK the
// library, the design and its layers the editor turns into layer rows.

#include <array>
#include <string>

#include "templates/pavement_file.h"

class CWnd;

struct PavementChoice {
    std::string fileName;  // the library used; empty when none was set
    int design = 0;        // the list position selected
    int layers = 0;        // the selected design's layers, top down
    std::array<double, kPaveLayers> thickness{};
    std::array<std::string, kPaveLayers> descriptor;
};

// The designer shown modally over parent; 1 on OK with the choice filled,
// else 0 with the choice as it was.
int roadRunPavementDesigner(CWnd* parent, const std::string& fileName, int design, PavementChoice& choice);
