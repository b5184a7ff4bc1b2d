#pragma once
// The start after a crash: an error log newer than "Modules.ver" (which every
// start rewrites) means the last run ended in a crash; the user is offered
// the report before the start goes on.

#include <string>

// Asks whether to look at the report when the log is newer than modulesFile;
// on Yes the crash-report program of programFolder is started with the
// program's name, or, without one, the log is opened with the desktop.
// True when the report was offered.
bool OfferCrashReport(const std::string& modulesFile, const std::string& programFolder);
