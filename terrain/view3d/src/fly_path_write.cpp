// The fly path file written from the route's control points: each frame
// the eye, the point looked at and the distance shown, until the route ends,
// a write fails or Escape is pressed.

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "fly_file.h"
#include "fly_path.h"
#include "fly_path_frames.h"
#include "platform/win/paths.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kInterpolating = "Interpolating flight path";
// Longer routes are written only when the user agrees.
constexpr std::int64_t kFramesAsked = 100000;

class FileSink : public FlyPathSink {
public:
    FileSink(std::FILE* out, int controlPoints)
        : m_out(out), m_controlPoints(controlPoints), m_southern(dbfGetHemisphere() == 0) {}

    bool Segment(int index) override {
        dbfDispGraph(index, m_controlPoints, kInterpolating);
        m_escaped = dbfCheckEscape(terrainFamilies().surface.escape, 1) != 0;
        return !m_escaped;
    }
    double EyeLevel(double x, double y, double fallback) override {
        const double ground = terrain3DPathGroundLevel(x, y);
        return ground != 0 ? ground + terrainFamilies().view3D.eyeHeight : fallback;
    }
    bool Frame(const FlyElement& from, const double eye[3], double distance) override {
        FlyFrame frame;
        for (int i = 0; i < 3; ++i)
            frame.eye[i] = eye[i];
        terrain3DPathTarget(from, eye[0], eye[1], frame.target);
        frame.distance = distance;
        if (m_southern)
            for (double* plan : {&frame.eye[0], &frame.eye[1], &frame.target[0], &frame.target[1]})
                *plan = -*plan;
        m_failed = !terrainWriteFlyFrame(m_out, frame);
        return !m_failed;
    }

    bool Escaped() const { return m_escaped; }
    bool Failed() const { return m_failed; }

private:
    std::FILE* m_out;
    int m_controlPoints;
    bool m_southern;
    bool m_escaped = false;
    bool m_failed = false;
};

bool FramesAgreed(std::int64_t frames, const FlyPathQuestion& agree) {
    if (frames <= kFramesAsked)
        return true;
    char question[160];
    std::snprintf(question, sizeof question, "The fly path will have up to %" PRId64 " frames. Continue?",
                  frames);
    return !agree || agree(question);
}

// A route given up or not written leaves no file of an earlier route to play.
void RemoveFile(const std::string& localPath) {
    std::error_code ignored;
    std::filesystem::remove(localPath, ignored);
}

}  // namespace

void terrain3DPathWrite(const FlyPathQuestion& agree) {
    const std::unique_ptr<UI_LIST> points = std::move(terrainFlyPathList());
    if (!points)
        return;
    const View3DSettings& s = terrainFamilies().view3D;
    char path[MAX_PATH] = {};
    dbfFileName(path, "fly", 2, 0);
    const std::string local = winLocalPath(path);
    if (!FramesAgreed(terrain3DPathFrameBound(*points, s), agree)) {
        RemoveFile(local);
        return;
    }
    // Written beside the old file and put in its place once complete; an
    // old file that may not be written is left as it is.
    AtomicFile file(local);
    std::FILE* out = file.Open();
    if (out == nullptr) {
        ErrorMessage((std::string("Error opening :- ") + path).c_str(), terrainMainWindow());
        return;
    }
    int& escape = terrainFamilies().surface.escape;
    dbfDispStatus(kInterpolating, 4);
    dbfDispGraph(0, points->Count(), kInterpolating);
    escape = 0;
    FileSink sink(out, points->Count());
    if (s.pathFromRoad != 0)
        terrain3DPathRoadFrames(*points, s.speed, sink);
    else
        terrain3DPathClickedFrames(*points, s.speed, s.acceleration, sink);
    const bool written = !sink.Failed() && file.Commit();
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    if (!written) {
        ErrorMessage("Error writing to file", terrainMainWindow());
        RemoveFile(local);
    } else if (sink.Escaped()) {
        InfoMessage("Fly path has been truncated due to Esc being pressed", terrainMainWindow());
    }
    escape = 0;
}
