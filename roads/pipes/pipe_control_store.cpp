// The pipeline in the road design file's "PipeLong": loaded into the sheet
// and saved from it.

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "pipes/pipe_control.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "shell/design_section.h"
#include "spread/spread_frame.h"

namespace {

constexpr const char* kPipeLong = "PipeLong";

std::string NodeKey(int n) {
    char key[24];
    std::snprintf(key, sizeof key, "MH%d", n);
    return key;
}

std::string UpperKey(std::string key) {
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// The section's values by key (upper case, trimmed), the first of a key
// kept: one walk, so that a long pipeline is not searched for every key.
std::unordered_map<std::string, std::string> PipeLongValues(INI_LIST& design) {
    std::unordered_map<std::string, std::string> values;
    int first = 0, last = 0;
    if (!design.GetSectionLimits(kPipeLong, &first, &last))
        return values;
    // Line to line, as the list finds a line by its number only by walking.
    const UI_ELEMENT* element = first < last ? design.Get(first + 1) : nullptr;
    for (int i = first + 1; i <= last && element != nullptr; ++i, element = element->Next()) {
        const auto* line = static_cast<const INI_LINE*>(element);
        if (line->GetData() == nullptr)
            continue;
        // Trimmed as the settings list trims a key it looks up.
        std::string key = line->GetKey();
        key.resize(std::strlen(coreTrimStr(key.data())));
        values.emplace(UpperKey(key), line->GetData());
    }
    return values;
}

bool DesignFileExists() {
    char path[300] = "";
    dbfFileName(path, "des", 32, 0);
    std::error_code error;
    return std::filesystem::is_regular_file(winLocalPath(path), error);
}

}  // namespace

void CPipeControl::LoadNodes() {
    if (m_sheet == nullptr || !DesignFileExists())
        return;
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr)
        return;
    const auto values = PipeLongValues(*design);
    m_sheet->StartLongOp();
    int row = 0;
    // Every stored node comes back, the sheet growing for those past its
    // rows: a pipeline grown by the generators is saved whole, and one cut
    // to the sheet's setting here would lose its last nodes at the next save.
    const int stored = static_cast<int>(values.size());
    for (int n = 1; n <= stored; ++n) {
        const auto value = values.find(NodeKey(n));
        if (value == values.end())
            break;
        const std::optional<PIPE_NODE> node = PipeNodeFromPipeLong(value->second);
        if (!node)
            break;
        if (node->type >= 2)
            continue;
        WriteNode(++row, *node);
    }
    m_sheet->EndLongOp();
    m_sheet->Modified(0);
}

void CPipeControl::SaveNodes() {
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr || m_sheet == nullptr)
        return;
    std::vector<std::string> lines;
    int n = 0;
    for (const PipeSheetNode& at : Nodes())
        lines.push_back(NodeKey(++n) + "=" + PipeLongValue(at.node));
    roadWriteDesignSection(*design, kPipeLong, lines);
    m_sheet->Modified(0);
    design->Save();
}

void CPipeControl::AskSaveNodes() {
    if (m_sheet == nullptr)
        return;
    if (m_sheet->Modified() != 0 &&
        MessageBox(nullptr, "Save pipe alignment", "Data changed", MB_YESNO | MB_ICONQUESTION) == IDYES)
        SaveNodes();
    m_sheet->Modified(0);
}
