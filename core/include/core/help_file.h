#pragma once
// Opening a page of a compiled help file, the one way every library does it:
// when the file cannot be opened the user is told which file it was, so it
// can be put where it is looked for.

#include <string>

#include "platform/win/windefs.h"

// Opens topic (a page inside the help file; empty: the file itself) for the
// owner; false after the error "Unable to open help file <file>" when it
// cannot, with a second line saying what is missing and where help is looked
// for (or that no browser could be started).
bool coreShowHelp(HWND owner, const std::string& file, const std::string& topic);
