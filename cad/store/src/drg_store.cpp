/*
 * Answers small questions about a drawing's storage: when it was last stored, under which path,
 * and whether it still has a starter name. The settings and times are single static objects that
 * callers change through the returned reference.
 */
#include "cad/store/drg_store.h"

#include <strings.h>

#include <filesystem>

#include "cad/store/drawing_document.h"

namespace fs = std::filesystem;

namespace {

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

tAutoSaveSettings& cadAutoSaveSettings() {
    static tAutoSaveSettings settings;
    return settings;
}

std::tm (*cadStoreClock)() = LocalNow;

tStoreTimes& cadStoreTimes() {
    static tStoreTimes times{LocalNow(), LocalNow()};
    return times;
}

void cadResetStoreTimes() {
    cadStoreTimes().lastStore = cadStoreClock();
    cadStoreTimes().lastBackup = cadStoreTimes().lastStore;
}

// Compares hours and minutes only, so a negative gap is taken as one passing of midnight: 23:50 to
// 00:10 gives 10 - 1430 = -1420, plus 1440 = 20.
int cadClockMinutesBetween(const std::tm& from, const std::tm& to) {
    int minutes = (to.tm_hour * 60 + to.tm_min) - (from.tm_hour * 60 + from.tm_min);
    return minutes < 0 ? minutes + 24 * 60 : minutes;
}

const std::string& cadDrawingPath(tDrawingDocument& engine) {
    return engine.GetDrawingPath();
}

void cadSetDrawingPath(tDrawingDocument& engine, const std::string& path) {
    engine.SetDrawingPath(path);
    engine.SetDrawingName(fs::path(path).filename().string());
}

bool cadIsNewDrawing(tDrawingDocument& engine) {
    std::string stem = fs::path(cadDrawingPath(engine)).stem().string();
    return stem.empty() || strcasecmp(stem.c_str(), "Untitled") == 0 ||
           strcasecmp(stem.c_str(), "Startup") == 0;
}
