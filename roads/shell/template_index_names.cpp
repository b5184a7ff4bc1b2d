/*
 * Collects template names by walking the lines of the design file's template index; a missing file
 * or section gives an empty list.
 */
#include "shell/template_index_names.h"

#include <cstring>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_templates.h"

std::vector<std::string> roadIndexedTemplateNames() {
    std::vector<std::string> names;
    INI_LIST* design = dbfGetDesFile();
    int first = 0;
    int last = 0;
    if (design == nullptr || !design->GetSectionLimits("TemplateIndex", &first, &last))
        return names;
    for (UI_ELEMENT* e = design->Get(first)->Next(); e != nullptr; e = e->Next()) {
        std::string text = static_cast<INI_LINE*>(e)->Text();
        // The trim works on the characters in place, so the string's size must then be set to the
        // new length.
        coreTrimStr(text.data());
        text.resize(std::strlen(text.c_str()));
        if (text.empty() || text.front() == '[')
            break;
        // A line without a third field still adds an entry, an empty name.
        char name[kTemplateNameLength + 1] = {};
        coreGetField(text.c_str(), "", name, sizeof name, 3, ',');
        names.emplace_back(name);
    }
    return names;
}
