#include "core/help_file.h"

#include <filesystem>
#include <system_error>

#include "core/messages.h"
#include "platform/ui/common_dialogs.h"

namespace {

// Why the page did not open, naming what is missing and where help is looked
// for, so that the help can be put there.
std::string WhyNotOpened(const std::string& target) {
    const std::filesystem::path page = HtmlHelpPageFile(target.c_str());
    const std::filesystem::path folder =
        std::filesystem::path(target.substr(0, target.find("::"))).replace_extension();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return "The help folder " + folder.string() + " is missing.";
    if (!std::filesystem::is_regular_file(page, error))
        return "The page " + page.string() + " is missing from the help folder " + folder.string() + ".";
    return "No web browser could be started to show " + page.string() + ".";
}

}  // namespace

bool coreShowHelp(HWND owner, const std::string& file, const std::string& topic) {
    const std::string target = topic.empty() ? file : file + "::/" + topic;
    if (HtmlHelp(owner, target.c_str(), HH_DISPLAY_TOPIC, 0) != nullptr)
        return true;
    ErrorMessage(("Unable to open help file " + file + "\n" + WhyNotOpened(target)).c_str(), owner);
    return false;
}
