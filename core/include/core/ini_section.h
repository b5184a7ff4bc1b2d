#pragma once
// A settings section's lines as a lookup gives them: key and trimmed value,
// lines without a value left out.

#include <string>
#include <utility>
#include <vector>

using tIniSection = std::vector<std::pair<std::string, std::string>>;
