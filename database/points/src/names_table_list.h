#pragma once
// The names of the project's point-names table from its start, trimmed, at
// most limit of them and no more than its records; none without a table.

#include <string>
#include <vector>

std::vector<std::string> NamesTableList(unsigned limit);
