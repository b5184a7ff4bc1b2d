#pragma once
// The road's template names and files as the design file keeps them:
// [TemplateIndex] "n,Pathn,name" lines in order and [TemplatePaths]
// "Pathn=file", with the names the superelevation template rows use.

#include <string>
#include <vector>

class INI_LIST;

// One template of the list: its name and its file's full path.
struct TemplatePathRow {
    std::string name;
    std::string path;
};

// A template read at the start: the name it had and the one it has now,
// changed set once the user renamed it.
struct CNameLookupEle {
    std::string oldName;
    std::string newName;
    bool changed = false;
};

inline constexpr int kTemplatePathRows = 200;
inline constexpr int kTemplateNameChars = 20;

// The templates of [TemplateIndex] in order, up to the first line that is
// empty or holds "[" and at most kTemplatePathRows: the third field as the
// name (the first when the third is empty), cut to 20 characters, and the
// path its key gives in [TemplatePaths].
std::vector<TemplatePathRow> roadReadTemplatePaths(INI_LIST& design);

// The name a row without one gets: one more than the largest number among
// names, taken from the first down to the first empty one (a name that is
// no whole number counts as 0).
std::string roadTemplateDefaultName(const std::vector<std::string>& names);

// The rows (from 1) whose name or path holds "[", "]" or "=": the design
// file could not read them back.
std::vector<int> roadTemplatePathRowsRefused(const std::vector<TemplatePathRow>& rows);
// The error the paths dialog shows for such a row.
std::string roadTemplatePathRowError(int row);

// The rename of a name from previous to accepted: every template now
// called previous is called accepted, so renames in a row reach the name
// the template had at the start.
void roadRenameTemplate(std::vector<CNameLookupEle>& lookups, const std::string& previous,
                        const std::string& accepted);

// A superelevation template row with the renamed templates' new names in
// its name fields (the main template and the further ones after it) and its
// chainage as "%.3f"; the row as it was when it names no renamed template.
std::string roadRenamedTemplateRow(const std::string& row, const std::vector<CNameLookupEle>& lookups);

// [TemplateIndex] and [TemplatePaths] made anew from the rows at the end
// of the file (names cut to 20 characters, commas left out), the renames
// applied to [SuperElevation_Template], and the file saved once. When the
// save fails the list is put back as it was, so nothing of the rows stays
// pending, and false is returned; the file on disk is then untouched.
bool roadWriteTemplatePaths(INI_LIST& design, const std::vector<TemplatePathRow>& rows,
                            const std::vector<CNameLookupEle>& lookups);
