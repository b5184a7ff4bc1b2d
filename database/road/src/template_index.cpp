#include "template_index.h"

#include <cstring>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/road/road_templates.h"

namespace {

constexpr const char* kIndexSection = "TemplateIndex";
constexpr const char* kPathsSection = "TemplatePaths";

std::string TrimmedText(const INI_LINE& line) {
    std::string text = line.Text();
    coreTrimStr(text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The name cut to its length between two characters, as the edge sheets'
// template cells cut it, so that a cell's name finds its template.
std::string NameOf(const std::string& text) {
    std::string name(text.size() + 1, '\0');
    const int size = static_cast<int>(name.size());
    coreGetField(text.c_str(), "", name.data(), size, 3, ',');
    if (name[0] == '\0')
        coreGetField(text.c_str(), "", name.data(), size, 1, ',');
    return coreUtf8Within(name.c_str(), kTemplateNameLength);
}

}  // namespace

std::vector<TemplateIndexEntry> TemplateIndexEntries(INI_LIST& designFile) {
    std::vector<TemplateIndexEntry> entries;
    int first = 0;
    int last = 0;
    if (!designFile.GetSectionLimits(kIndexSection, &first, &last))
        return entries;
    // The next section's header holds "[" too.
    for (UI_ELEMENT* e = designFile.Get(first)->Next(); e != nullptr; e = e->Next()) {
        auto* line = static_cast<INI_LINE*>(e);
        const std::string text = TrimmedText(*line);
        if (text.empty() || text.find('[') != std::string::npos)
            break;
        char path[kTemplatePathLength + 1] = {};
        dbfExtractTemplatePath(&designFile, line, path);
        entries.push_back({NameOf(text), path});
    }
    return entries;
}

void dbfExtractTemplatePath(INI_LIST* designFile, INI_LINE* line, char* buffer) {
    if (designFile == nullptr || line == nullptr)
        return;
    const std::string text = TrimmedText(*line);
    int first = 0;
    int last = 0;
    if (designFile->GetSectionLimits(kPathsSection, &first, &last)) {
        char key[256];
        coreGetField(text.c_str(), "", key, sizeof key, 2, ',');
        coreTrimStr(key);
        designFile->GetString(kPathsSection, key, "", buffer, kTemplatePathLength + 1);
    } else {
        coreGetField(text.c_str(), "", buffer, kTemplatePathLength + 1, 2, ',');
    }
    coreTrimStr(buffer);
}
