#include "templates/template_paths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/road/road_templates.h"

namespace {

constexpr const char* kIndexSection = "TemplateIndex";
constexpr const char* kPathsSection = "TemplatePaths";
constexpr const char* kRowsSection = "SuperElevation_Template";

std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = row.find(',', start);
        fields.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// A name as a number, or 0 when it is no whole number.
long NameNumber(const std::string& name) {
    const std::string text = Trimmed(name);
    if (text.empty())
        return 0;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0' ? n : 0;
}

// A name as the index holds it: a comma left in would split the rows that
// name the template into further fields.
std::string IndexName(const std::string& name) {
    std::string text = coreUtf8Within(name, kTemplateNameChars);
    std::erase(text, ',');
    return text;
}

const CNameLookupEle* RenameOf(const std::vector<CNameLookupEle>& lookups, const std::string& name) {
    for (const CNameLookupEle& e : lookups)
        if (e.changed && e.oldName == name)
            return &e;
    return nullptr;
}

// The lines of the first section of that name, header first, taken out of
// the list whole and remembered with the line they followed.
struct TakenSection {
    UI_ELEMENT* after = nullptr;
    std::vector<UI_ELEMENT*> lines;
};

TakenSection TakeSection(INI_LIST& design, const char* section) {
    TakenSection taken;
    int first = 0, last = 0;
    if (!design.GetSectionLimits(section, &first, &last))
        return taken;
    UI_ELEMENT* e = design.Get(first);
    taken.after = e->Previous();
    for (int i = first; i <= last && e != nullptr; ++i) {
        UI_ELEMENT* next = design.Subtract(e);
        taken.lines.push_back(e);
        e = next;
    }
    return taken;
}

void PutBack(INI_LIST& design, const TakenSection& taken) {
    UI_ELEMENT* after = taken.after;
    for (UI_ELEMENT* line : taken.lines) {
        design.Add(after != nullptr ? after->Next() : design.First(), line);
        after = line;
    }
}

}  // namespace

std::vector<TemplatePathRow> roadReadTemplatePaths(INI_LIST& design) {
    std::vector<TemplatePathRow> rows;
    int first = 0, last = 0;
    if (!design.GetSectionLimits(kIndexSection, &first, &last))
        return rows;
    // The next section's header holds "[" too.
    for (UI_ELEMENT* e = design.Get(first)->Next(); e != nullptr && rows.size() < kTemplatePathRows;
         e = e->Next()) {
        auto* line = static_cast<INI_LINE*>(e);
        const std::string text = Trimmed(line->Text());
        if (text.empty() || text.find('[') != std::string::npos)
            break;
        // Cut between two characters, as the road's template list cuts it.
        std::string name(text.size() + 1, '\0');
        coreGetField(text.c_str(), "", name.data(), static_cast<int>(name.size()), 3, ',');
        if (name[0] == '\0')
            coreGetField(text.c_str(), "", name.data(), static_cast<int>(name.size()), 1, ',');
        char path[kTemplatePathLength + 1] = "";
        dbfExtractTemplatePath(&design, line, path);
        rows.push_back({coreUtf8Within(name.c_str(), kTemplateNameChars), path});
    }
    return rows;
}

std::string roadTemplateDefaultName(const std::vector<std::string>& names) {
    long largest = 0;
    for (const std::string& name : names) {
        if (name.empty())
            break;
        const long n = NameNumber(name);
        if (n > largest)
            largest = n;
    }
    // A row inserted among numbered rows would otherwise repeat a number
    // held below it, and two templates of one name load as one.
    long next = largest + 1;
    while (std::find(names.begin(), names.end(), std::to_string(next)) != names.end())
        ++next;
    return std::to_string(next);
}

std::vector<int> roadTemplatePathRowsRefused(const std::vector<TemplatePathRow>& rows) {
    std::vector<int> refused;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name.find_first_of("[]=") != std::string::npos ||
            rows[i].path.find_first_of("[]=") != std::string::npos)
            refused.push_back(static_cast<int>(i) + 1);
    return refused;
}

std::string roadTemplatePathRowError(int row) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Error in row %d \nThe characters ] [ and = may not be used in template names or file paths", row);
    return text;
}

void roadRenameTemplate(std::vector<CNameLookupEle>& lookups, const std::string& previous,
                        const std::string& accepted) {
    if (accepted == previous)
        return;
    for (CNameLookupEle& e : lookups)
        if (e.newName == previous) {
            e.newName = accepted;
            e.changed = true;
        }
}

std::string roadRenamedTemplateRow(const std::string& row, const std::vector<CNameLookupEle>& lookups) {
    std::vector<std::string> fields = Fields(row);
    if (fields.size() < 2)
        return row;
    bool renamed = false;
    // The main template is the second field; the further ones follow it.
    for (std::size_t f = 1; f < fields.size(); ++f)
        // Read as the road reads a row's names: at most the index's length.
        if (const CNameLookupEle* e = RenameOf(lookups, coreUtf8Within(Trimmed(fields[f]), kTemplateNameChars))) {
            fields[f] = IndexName(e->newName);
            renamed = true;
        }
    if (!renamed)
        return row;
    char chainage[64];
    std::snprintf(chainage, sizeof chainage, "%.3f", std::atof(fields[0].c_str()));
    std::string text = chainage;
    for (std::size_t f = 1; f < fields.size(); ++f)
        text += "," + fields[f];
    return text;
}

bool roadWriteTemplatePaths(INI_LIST& design, const std::vector<TemplatePathRow>& rows,
                            const std::vector<CNameLookupEle>& lookups) {
    // Built by hand, not through the counted edits: a count reaching its
    // save would write the file half made.
    // Every section of either name goes: a second one left in the file
    // would be read instead of the new one after it.
    std::vector<TakenSection> taken;
    for (const char* section : {kIndexSection, kPathsSection})
        for (TakenSection t = TakeSection(design, section); !t.lines.empty(); t = TakeSection(design, section))
            taken.push_back(std::move(t));
    std::vector<std::string> indexLines, pathLines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string name = IndexName(rows[i].name);
        const std::string key = "Path" + std::to_string(n);
        indexLines.push_back(std::to_string(n) + "," + key + "," + name);
        pathLines.push_back(key + "=" + rows[i].path);
    }
    std::vector<UI_ELEMENT*> added;
    auto append = [&](const std::string& text) {
        added.push_back(design.InsertAfter(static_cast<TextLine*>(design.Last()), text.c_str()));
    };
    append("[" + std::string(kIndexSection) + "]");
    for (const std::string& line : indexLines)
        append(line);
    append("[" + std::string(kPathsSection) + "]");
    for (const std::string& line : pathLines)
        append(line);

    std::vector<std::pair<INI_LINE*, std::string>> before;
    int first = 0, last = 0;
    if (design.GetSectionLimits(kRowsSection, &first, &last)) {
        for (int i = first + 1; i <= last; ++i) {
            INI_LINE* line = design.Get(i);
            const std::string text = line->Text();
            const std::string renamed = roadRenamedTemplateRow(text, lookups);
            if (renamed != text) {
                before.emplace_back(line, text);
                line->DataSet(renamed.c_str());
            }
        }
    }

    design.SetModified(TRUE);
    if (design.Save()) {
        for (const TakenSection& t : taken)
            for (UI_ELEMENT* line : t.lines)
                delete line;
        return true;
    }

    for (UI_ELEMENT* line : added) {
        design.Subtract(line);
        delete line;
    }
    for (auto t = taken.rbegin(); t != taken.rend(); ++t)
        PutBack(design, *t);
    for (auto& [line, text] : before)
        line->DataSet(text.c_str());
    return false;
}
