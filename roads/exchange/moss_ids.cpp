/*
 * Splits the project's ID text into fields and joins a list back into such text.
 */
#include "exchange/moss_ids.h"

#include "exchange/genio_lines.h"
#include "shell/setting_list.h"

namespace {

// The longest line a project file holds, and its end.
constexpr int kProjectLine = 5120;

}  // namespace

std::vector<std::string> roadMossIdFields(std::string_view text) {
    std::vector<std::string> ids;
    for (int field = 1;; ++field) {
        const std::optional<std::string_view> id = roadGenioField(text, field);
        // The empty field after the last comma ends the list: "12,45," gives 12 and 45. One in the
        // middle ends it too, so "12,,45" gives only 12.
        if (!id || id->empty())
            return ids;
        ids.emplace_back(*id);
    }
}

std::vector<std::string> roadMossIds() {
    return roadMossIdFields(SettingList::Job("MossExport", "IDs", "", kProjectLine).Whole());
}

std::string roadMossIdsText(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += id + ",";
    return text;
}
