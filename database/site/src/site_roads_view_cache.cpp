// The road views kept from one repaint to the next.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "site_roads_view.h"

namespace {

// A file last written well before its view was read cannot have changed
// unseen while its size and time stay; one written within the clock's tick
// of the read is compared byte by byte.
constexpr auto kSettled = std::chrono::seconds(2);

struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};

    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& stamp) {
    std::error_code error;
    stamp.size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    stamp.written = std::filesystem::last_write_time(path, error);
    return !error;
}

struct KeptView {
    std::shared_ptr<tRoadView> view;
    FileStamp stamp;
    bool settled = false;  // read long after the file was last written
    bool asked = false;
};

bool Free(const KeptView& kept) {
    return kept.view && kept.view.use_count() == 1;
}

std::map<std::string, KeptView>& KeptViews() {
    static std::map<std::string, KeptView> views;
    return views;
}

std::string SectionFilePath(int road) {
    char path[1024] = {};
    if (road == dbfCurrentRoadNumber())
        dbfWorkFileName(path, kWorkRoadSections);
    if (path[0] == '\0' || coreFileExist(path) == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "%d", road);
        dbfFileName(path, name, 256, 0);
    }
    return path;
}

}  // namespace

std::shared_ptr<tRoadView> dbfRoadView(int road) {
    const std::string path = SectionFilePath(road);
    if (coreFileExist(path.c_str()) == 0)
        return nullptr;
    KeptView& kept = KeptViews()[path];
    kept.asked = true;
    FileStamp stamp;
    const bool stamped = StampOf(path, stamp);
    // A view in use (a repaint run by an export's Escape poll) is not shared.
    if (stamped && kept.settled && stamp == kept.stamp && Free(kept))
        return kept.view;
    FILE* file = coreFileOpen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    const std::int64_t length = coreFileLength(file);
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    // Left unset: the read fills it.
    std::unique_ptr<char[]> bytes(new char[size + 1]);
    const bool read = std::fread(bytes.get(), 1, size, file) == size;
    std::fclose(file);
    if (!read)
        return nullptr;
    const bool settled = stamped && std::filesystem::file_time_type::clock::now() - stamp.written > kSettled;
    if (Free(kept) && kept.view->Holds(bytes.get(), size)) {
        kept.stamp = stamp;
        kept.settled = settled;
        return kept.view;
    }
    auto view = std::make_shared<tRoadView>();
    if (!view->Load(std::move(bytes), size))
        return nullptr;
    if (!kept.view || Free(kept)) {
        kept.view = view;
        kept.stamp = stamp;
        kept.settled = settled;
    }
    return view;
}

void dbfForgetUnusedRoadViews() {
    auto& views = KeptViews();
    for (auto it = views.begin(); it != views.end();) {
        if (!it->second.asked || !it->second.view) {
            it = views.erase(it);
        } else {
            it->second.asked = false;
            ++it;
        }
    }
}
