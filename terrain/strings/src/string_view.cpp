/*
 * Lets an editor work on a copy of a family file and brings the result back only on request.
 * stringsViewString drives the sequence: pick, copy and open, run the editor, close, save if
 * asked, delete the copy. The later steps find the copy again by its path, which
 * stringsWorkingCopyPath derives the same way each time.
 */
#include "string_view.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPickPrompt = "Select a string to view (Escape to cancel)";

void ShowSaveFailure(const char* familyPath, int error) {
    std::string text = "The string changes could not be saved to ";
    text += familyPath;
    text += ": ";
    // An error of 0 would read as success, so a general input/output error is named instead.
    text += std::strerror(error != 0 ? error : EIO);
    text += "\nThe string file is as it was before.";
    ErrorMessage(text.c_str(), terrainMainWindow());
}

}  // namespace

std::string stringsWorkingCopyPath(const char* familyPath) {
    // Appended after any extension, so "site.str" gives "site.strb" in the same folder.
    return std::string(familyPath) + "b";
}

std::string stringsViewedName(const char* picked) {
    const std::string name(picked);
    // Without a '-' find returns npos and substr keeps the whole name; "KERB-2" gives "KERB".
    return name.substr(0, name.find('-'));
}

FILE* stringsOpenWorkingCopy(const char* familyPath) {
    const std::string working = stringsWorkingCopyPath(familyPath);
    if (!coreFileCopyWhole(familyPath, working.c_str()))
        return nullptr;
    STR_FILEHEADER header{};
    FILE* file = viewStringOpenFile(working.c_str(), header);
    // The caller returns at once on null and never reaches its own deletion, so a copy that would
    // not open is removed here.
    if (file == nullptr && coreFileExist(working.c_str()))
        coreFileDelete(working.c_str());
    return file;
}

bool stringsSaveWorkingCopy(const char* familyPath, const char* name, const std::string& toelineParent) {
    const std::string working = stringsWorkingCopyPath(familyPath);
    // The family file is replaced only by a whole copy, so a failed save
    // leaves it as it was.
    if (!coreFileCopyWhole(working.c_str(), familyPath)) {
        ShowSaveFailure(familyPath, errno);
        return false;
    }
    // Both updates work on the family path, so they must follow the copy to see the saved heights.
    stringsSyncChainageChild(familyPath, name);
    if (!toelineParent.empty())
        stringsRefreshBanksInFile(familyPath, toelineParent.c_str());
    return true;
}

int stringsViewString(const StringEditorRun& run) {
    char picked[kStringNameSize] = {};
    char path[PATH_MAX] = {};
    int index = 0;
    if (dbfGetWorkString(kPickPrompt, picked, path, index, 1) == 0)
        return 0;
    const std::string name = stringsViewedName(picked);
    FILE* file = stringsOpenWorkingCopy(path);
    if (file == nullptr)
        return 0;
    const std::string working = stringsWorkingCopyPath(path);
    dbfResetStringFile(file, working.c_str());
    // An empty runner yields the default outcome: nothing is saved and the copy is dropped.
    const StringEditorOutcome outcome = run ? run(file, name.c_str()) : StringEditorOutcome{};
    // The closes come before the save, which reads the working file again by its path.
    dbfStringsClose();
    viewRoadClose(file);
    if (outcome.saveRequested)
        stringsSaveWorkingCopy(path, name.c_str(), outcome.toelineParent);
    if (coreFileExist(working.c_str()))
        coreFileDelete(working.c_str());
    return 1;
}
