#include "core/help_file.h"

#include "core/messages.h"
#include "platform/ui/common_dialogs.h"

bool coreShowHelp(HWND owner, const std::string& file, const std::string& topic) {
    const std::string target = topic.empty() ? file : file + "::/" + topic;
    if (HtmlHelp(owner, target.c_str(), HH_DISPLAY_TOPIC, 0) != nullptr)
        return true;
    ErrorMessage(("Unable to open help file " + file).c_str(), owner);
    return false;
}
