#pragma once
// A settings section's keys as a lookup gives them: each key once, from its
// first line, with its trimmed value; a key whose first line holds no value
// is left out.

#include <string>
#include <utility>
#include <vector>

using tIniSection = std::vector<std::pair<std::string, std::string>>;
