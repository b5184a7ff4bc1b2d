#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/file_functions.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wnd.h"
#include "platform/win/paths.h"

namespace {

bool Inside(const std::string& folder, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path f = fs::weakly_canonical(folder, error);
    const fs::path r = fs::weakly_canonical(root, error);
    auto [rootEnd, folderAt] = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
    // A trailing separator leaves an empty last element on the root.
    return rootEnd == r.end() || (std::next(rootEnd) == r.end() && rootEnd->empty());
}

}  // namespace

int coreGetFolder(std::string& result, const char* title, HWND owner, const char* rootFolder,
                  const char* initialFolder) {
    const std::string root = rootFolder && *rootFolder ? winLocalPath(rootFolder) : std::string();
    std::string folder = initialFolder && *initialFolder ? winLocalPath(initialFolder) : root;
    CWnd* parent = owner ? CWnd::FromHandle(owner) : nullptr;
    // Nothing above the root can be chosen: a folder outside it is asked again.
    while (BrowseForFolder(parent, title, folder)) {
        if (root.empty() || Inside(folder, root)) {
            result = folder;
            return 1;
        }
        folder = root;
    }
    result.clear();
    return 0;
}
