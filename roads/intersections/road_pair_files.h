#pragma once
// The files of the roads a string intersection joins: the strings file its
// work goes to (the current road's work copy while there is one, as that is
// what the open road changes) and the design file.

#include <memory>
#include <string>

#include "platform/win/windefs.h"

// The project's current road ([Global] RoadId, 1 when unset).
int intersectionCurrentRoad();
std::string intersectionStringsFile(int road);
std::string intersectionDesignFile(int road);

class OpenStringsFile;
// The strings file opened for the work, or null after "The Intersecting
// Road you selected does not exist" (over owner) when there is none to open.
std::unique_ptr<OpenStringsFile> intersectionOpenStrings(const std::string& path, HWND owner = nullptr);
