// Regis feature files: every run of features of one name becomes a theme
// named after the file and the feature. A theme's run is one transaction:
// a run cut short by a damaged line or a refused row leaves nothing, and
// the themes finished before stay.

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "cad/base/cad_library.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/exchange/regis_import.h"
#include "map/exchange/regis_object.h"
#include "map/exchange/regis_reader.h"
#include "platform/ui/wait_cursor.h"
#include "regis_theme.h"

namespace {

// Room for count points in the library's vertex buffer, which grows by its
// steps and keeps its new size in the project file.
bool FitPoints(std::size_t count) {
    return count <= static_cast<std::size_t>(MapVertexBuffer::kMostSlots) &&
           mapVertexBuffer().Fit(static_cast<int>(count) - 1);
}

class RegisImport {
public:
    RegisImport(CVLDatabase& database, const std::string& path, std::istream& file)
        : m_database(database),
          m_path(path),
          m_base(std::filesystem::path(path).stem().string()),
          m_file(file),
          m_reader(
              file, path,
              [&database](double x, double y, double& longitude, double& latitude) {
                  database.MapToLonLat(x, y, longitude, latitude);
              },
              FitPoints) {}

    bool ReadHeader() { return m_reader.ReadHeader(); }

    void ReadFeatures() {
        std::error_code error;
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(m_path, error));
        m_progress.Show(("Converting Regis file " + m_path).c_str());
        for (;;) {
            const RegisReader::Step step = m_reader.Next();
            const std::int64_t at = m_file.tellg();
            m_progress.Step(at < 0 ? size : at, size);
            if (step == RegisReader::Step::End)
                break;
            if (step == RegisReader::Step::Notice) {
                InfoMessage(m_reader.Message().c_str(), mapMessageOwner());
            } else if (step == RegisReader::Step::Refused) {
                mapError(m_reader.Message().c_str());
            } else if (step == RegisReader::Step::Stop) {
                mapError(m_reader.Message().c_str());
                // The run of the theme the damaged line belongs to is cut short.
                if (m_theme && m_reader.OpenFeatureName() == m_themeFeature)
                    m_theme.reset();
                break;
            } else if (!Write(m_reader.Feature())) {
                m_theme.reset();
                break;
            }
        }
        if (m_theme)
            m_theme->Finish(m_reader.PointRead());
        m_theme.reset();
    }

private:
    // The feature into the theme of its run, a new theme when its name
    // starts a run; false when reading must stop.
    bool Write(const RegisFeature& feature) {
        const bool starts = !m_theme || feature.name != m_themeFeature;
        if (starts) {
            if (m_theme)
                m_theme->Finish(m_reader.PointRead());
            m_progress.Show(("Converting Regis file " + m_path + " Theme " + feature.name).c_str());
            m_theme = std::make_unique<RegisTheme>(m_database);
            const std::string baseName = m_base + feature.name;
            if (CreateRegisTheme(baseName, regisIsClosed(feature.points), feature.hasText, *m_theme) == 0) {
                mapError(
                    ("Error creating new theme " + baseName + " on line " + std::to_string(m_reader.Line()))
                        .c_str());
                return false;
            }
            m_themeFeature = feature.name;
            m_number = 0;
        }
        if (!WriteRegisObject(*m_theme, ++m_number, feature))
            return false;
        // The first feature's text made the theme a point theme; it is not
        // the next feature's.
        if (starts)
            m_reader.ClearText();
        return true;
    }

    CVLDatabase& m_database;
    std::string m_path, m_base;
    std::istream& m_file;
    RegisReader m_reader;
    tProgressIndicator m_progress;
    std::unique_ptr<RegisTheme> m_theme;
    std::string m_themeFeature;
    int m_number = 0;
};

}  // namespace

void mapImportRegis(std::string importFile) {
    if (mapIsOpen() == 0)
        return;
    std::ifstream file(importFile);
    if (!file) {
        mapError(("Unable to open " + importFile).c_str());
        return;
    }
    const CWaitCursor wait;
    try {
        RegisImport import(*mapGetDatabase(), importFile, file);
        if (!import.ReadHeader()) {
            mapError((importFile + " is NOT a Regis feature file").c_str());
            return;
        }
        import.ReadFeatures();
    } catch (const std::bad_alloc&) {
        mapError("Unable to allocate memory for coordinates");
    }
}
