#pragma once
// What the template editor checks before a save and what it prints: the cut
// and fill conditions of each side covering the heights from 0 up to 999
// without a gap, and the template's listing, line by line.

#include <functional>
#include <string>

#include "database/road/road_templates.h"

// 1 when the cut and fill conditions of both sides cover 0 to 999 (an empty
// list passes); otherwise 0 with the message of the first list that does not.
int roadTemplateRangesComplete(const TEMPLATE& tpl, std::string& message);

// The listing of the template saved as fileName: each line handed to line,
// escaped asked after each row and between the groups (true stops the listing
// after an empty line). false when it was stopped.
bool roadListTemplateLines(const TEMPLATE& tpl, const char* fileName, const std::function<void(const std::string&)>& line,
                           const std::function<bool()>& escaped);
