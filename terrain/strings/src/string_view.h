#pragma once
// The string view: the string long-section editor run on a working copy of
// the string's family file (the family file's path with "b" appended). The
// family file changes only when the user saves in the editor: the working
// copy then replaces it whole, and the family is brought up to date.

#include <cstdio>
#include <functional>
#include <string>

// What the editor reports when it closes.
struct StringEditorOutcome {
    bool saveRequested = false;
    std::string toelineParent;  // the parent of the family's toeline, empty when none
};
// Runs the editor on the open working file for the string.
using StringEditorRun = std::function<StringEditorOutcome(FILE* working, const char* name)>;

// The working copy's path of the family file.
std::string stringsWorkingCopyPath(const char* familyPath);
// The string a picked name leads to: the part before its first '-' (a
// continuation block's name leads to its string).
std::string stringsViewedName(const char* picked);
// The family file copied to its working copy and the copy opened; null,
// with no copy left behind, when either fails.
FILE* stringsOpenWorkingCopy(const char* familyPath);
// The working copy put in place of the family file, whole or not at all;
// then the master's chainage string follows the string's heights and, with a
// toeline parent, the toeline is banked again. False, with the family file as
// it was and the reason shown, when the copy could not be put in place.
bool stringsSaveWorkingCopy(const char* familyPath, const char* name, const std::string& toelineParent);

// STRINGSLONGSECTION's worker: the string picked (or the selected one) shown
// in the editor the runner makes; the working copy is deleted afterwards.
// 1 when the editor ran.
int stringsViewString(const StringEditorRun& run);
