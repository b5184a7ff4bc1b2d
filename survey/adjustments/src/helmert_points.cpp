#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/windefs.h"
#include "survey/adjustments/helmert_listing.h"
#include "survey/adjustments/helmert_transform.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

namespace {

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// The transformed points' file: chosen by the user, written whole or not at
// all, and in place once the points are written.
class PointFile {
public:
    // False when the choice is cancelled or the file cannot be made (told).
    bool Choose() {
        char path[MAX_PATH] = {};
        if (dbfSelectSaveFile(path, "Select ASCII file to store to", "Data", "dat", 0) == 0)
            return false;
        m_path = path;
        m_file = std::make_unique<AtomicFile>(m_path);
        if ((m_stream = m_file->Open()) != nullptr)
            return true;
        Tell("Error opening :- ");
        m_file.reset();
        return false;
    }
    FILE* Stream() const { return m_stream; }
    // What was written replaces the chosen file; told when it could not.
    void Commit() {
        m_stream = nullptr;
        if (m_file && !m_file->Commit())
            Tell("Error writing to file ");
        m_file.reset();
    }

private:
    void Tell(const char* what) const {
        ErrorMessage((what + m_path + "\n" + std::strerror(errno)).c_str(), Owner());
    }

    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
};

bool Escaped() {
    int& escape = transformCommandSettings().escapeFlag;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

void StartTransforming() {
    surveyOutputSetup();
    dbfDispStatus("Transforming points (Esc to cancel)", 4);
}

void EndTransforming() {
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}

// The point moved, listed, and its line begun: name, the new coordinates in
// listing order, height and surface word.
void WritePoint(void* transform, const SURVCOORD& rec, FILE* file) {
    SURVCOORD moved{};
    surveyHelmertTransformPoint(transform, rec, moved);
    double first = 0, second = 0;
    surveyTraverseListOrder(moved.y, moved.x, first, second);
    std::fprintf(file, "%s,%.3lf,%.3lf,%.3lf,%d", moved.name, first, second, moved.z,
                 static_cast<int>(static_cast<std::uint16_t>(moved.surface)));
}

void WriteReference(void* transform, unsigned ref, FILE* file) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return;
    WritePoint(transform, rec, file);
    std::fputc('\n', file);
}

}  // namespace

void surveyHelmertTransformSelected(void* transform, const unsigned* commonPoints) {
    TransformCommandSettings& state = transformCommandSettings();
    if (surveyPointSelectDialog(state.selectedPoints.data(), kTransformPoints, state.selectedCount) == 0)
        return;
    PointFile file;
    if (!file.Choose())
        return;
    StartTransforming();
    for (int i = 0; commonPoints != nullptr && i < state.commonCount; ++i)
        WriteReference(transform, commonPoints[i], file.Stream());
    for (int i = 0; i < state.selectedCount; ++i) {
        WriteReference(transform, state.selectedPoints[i], file.Stream());
        if (Escaped())
            break;
    }
    file.Commit();
    EndTransforming();
}

void surveyHelmertTransformFiltered(void* transform) {
    NAMEFILT& filter = surveyWork().filter;
    if (dbfFilterDetails(&filter, 0, surveyState().frame) == 0)
        return;
    PointFile file;
    if (!file.Choose())
        return;
    StartTransforming();
    // Numbered, the points passing the filter name their lines' far ends by
    // their place in the file.
    if (dbfNumerateCoords(nullptr, &filter) != 0) {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if (dbfNumeratedCoordNumber(rec) == 0)
                continue;
            unsigned lines[kOwnLines] = {};
            dbfNumeratedLines(rec, lines);
            WritePoint(transform, rec, file.Stream());
            for (const unsigned line : lines)
                std::fprintf(file.Stream(), ",%u", line);
            std::fputc('\n', file.Stream());
            if (Escaped())
                break;
        }
    }
    EndTransforming();
    file.Commit();
}
