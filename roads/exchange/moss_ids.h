#pragma once
// The point IDs whose strings the MOSS export writes, as the project keeps
// them in [MossExport] IDs: whole numbers, each followed by a comma.

#include <string>
#include <string_view>
#include <vector>

// The room the project's line gives the list: a longer line would make the
// project file unreadable.
inline constexpr std::size_t kMossIdsRoom = 5000;

// The IDs of the text, whole, up to the first empty field.
std::vector<std::string> roadMossIdFields(std::string_view text);
// The project's list, read whole.
std::vector<std::string> roadMossIds();
// The list as the project keeps it.
std::string roadMossIdsText(const std::vector<std::string>& ids);
