// The road views kept from one repaint to the next.

#include "site_roads_view.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>

#include "core/file_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "platform/win/paths.h"
#include "site_road_file_report.h"

namespace {

// A file last changed well before its view was read cannot have changed
// unseen while its identity, size and times stay; one changed within the
// clock's tick of the read is compared byte by byte. The change time counts,
// not the write time alone: a copy or a rename keeping an old write time
// changes it, and no one can set it back.
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t written = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(winLocalPath(path).c_str(), &info) != 0)
        return false;
    stamp = {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    return true;
}

bool Settled(const FileStamp& stamp) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now) - stamp.changed > kSettledNanoseconds;
}

struct KeptView {
    std::shared_ptr<tRoadView> view;
    FileStamp stamp;
    bool settled = false;  // read long after the file was last written
    bool asked = false;
    // A repaint could not open it: listed once while it stays shown and
    // unopenable.
    bool reported = false;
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

FILE* OpenRoadFile(const std::string& path, RoadOpenFailure failure, KeptView& kept) {
    if (failure == RoadOpenFailure::kBox)
        return coreFileOpen(path.c_str(), "rb");
    FILE* file = std::fopen(winLocalPath(path).c_str(), "rb");
    if (file != nullptr) {
        kept.reported = false;
        return file;
    }
    if (!std::exchange(kept.reported, true))
        dbfReportUnopenedRoadFile(path);
    return nullptr;
}

}  // namespace

std::shared_ptr<tRoadView> dbfRoadView(int road, RoadOpenFailure failure) {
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
    FILE* file = OpenRoadFile(path, failure, kept);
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
    const bool settled = stamped && Settled(stamp);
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
        if (!it->second.asked || (!it->second.view && !it->second.reported)) {
            it = views.erase(it);
        } else {
            it->second.asked = false;
            ++it;
        }
    }
}
