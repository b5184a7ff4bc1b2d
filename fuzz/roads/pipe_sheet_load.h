#pragma once
// The design file's pipeline loaded into the Pipe Alignment sheet as the
// pipe control loads it, on the target's own spreadsheet frame: the rows
// are the "PipeLong" entries MH1, MH2 ... up to the first missing or blank
// one (counted here from the settings list's own lookups), those of type 2
// or more left out; every node a name of at most 23 characters without
// blanks at its ends and numbers for its levels, a bend without invert out
// and a manhole's invert out its invert in when it held none; each manhole's
// "ManHoleCoord" and "ManHole" found by the name kept; the nodes saved and
// loaded again the same, "PipeLong" then holding exactly as many entries.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "edge_sheets_load.h"
#include "pipes/pipe_control.h"
#include "platform/ui/modal_answers.h"

namespace tvfuzz {

// "PipeLong" MHn's value as the settings list finds it, null when missing.
inline const char* PipeLongEntry(INI_LIST& design, int n) {
    const std::string key = "MH" + std::to_string(n);
    const INI_LINE* line = design.Get("PipeLong", key.c_str());
    return line ? line->GetData() : nullptr;
}

// The rows the loader should fill: entries up to the first missing or blank
// one, however many the sheet's rows, less those of a type of 2 or more (the
// whole part of field 4, a field that is no finite number type 0).
inline std::size_t PipeRowsExpected(INI_LIST& design) {
    std::size_t rows = 0;
    for (int n = 1;; ++n) {
        const char* value = PipeLongEntry(design, n);
        if (value == nullptr || std::strspn(value, " \t\r\n\v\f") == std::strlen(value))
            break;
        const char* field = value;
        for (int comma = 0; comma < 3 && field != nullptr; ++comma)
            field = std::strchr(field, ',') ? std::strchr(field, ',') + 1 : nullptr;
        const double type = field ? std::strtod(field, nullptr) : 0.0;
        if (!(std::isfinite(type) && std::trunc(type) >= 2))
            ++rows;
    }
    return rows;
}

inline std::vector<std::string> LoadedPipeLongValues(const CPipeControl& control) {
    std::vector<std::string> values;
    for (const PipeSheetNode& at : control.Nodes())
        values.push_back(PipeLongValue(at.node));
    return values;
}

inline void CheckPipeNode(const PIPE_NODE& node) {
    const std::string& name = node.name;
    if (name.size() > kPipeNameLength || (!name.empty() && (std::strchr(" \t", name.front()) ||
                                                            std::strchr(" \t", name.back()))))
        std::abort();
    if (!std::isfinite(node.chainage) || !std::isfinite(node.invertIn) || !std::isfinite(node.invertOut) ||
        node.type > 1)
        std::abort();
    if (!PipeIsManhole(node) && node.invertOut != 0)
        std::abort();
    if (PipeIsManhole(node) && node.invertOut == 0 && node.invertIn != 0)
        std::abort();
    if (PipeIsManhole(node) && !name.empty()) {
        char text[512] = "";
        dbfGetRoadDefault("ManHoleCoord", name.c_str(), "", text, sizeof text);
        dbfGetRoadDefault("ManHole", name.c_str(), "", text, sizeof text);
    }
}

inline CPipeControl* MadePipeControl() {
    uiClearAnswers();
    auto* control = new CPipeControl;
    if (!control->HasSheet())
        std::abort();
    return control;
}

inline void EndPipeControl(CPipeControl* control) {
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    delete control;
    dbfSetCurrentClass(nullptr);
    uiClearAnswers();
}

inline void LoadPipeSheet() {
    OpenSheetFrame();
    dbfResetDesFile();
    CPipeControl* control = MadePipeControl();
    INI_LIST& design = *dbfGetDesFile();
    const std::vector<PipeSheetNode> nodes = control->Nodes();
    if (nodes.size() != PipeRowsExpected(design))
        std::abort();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].row != static_cast<int>(i) + 1)
            std::abort();
        CheckPipeNode(nodes[i].node);
    }
    const std::vector<std::string> loaded = LoadedPipeLongValues(*control);
    control->Sheet()->Modified(1);
    control->SaveNodes();
    EndPipeControl(control);
    dbfResetDesFile();
    control = MadePipeControl();
    if (LoadedPipeLongValues(*control) != loaded || PipeLongEntry(*dbfGetDesFile(), int(loaded.size()) + 1))
        std::abort();
    EndPipeControl(control);
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
}

}  // namespace tvfuzz
