#pragma once
// A map project's surroundings in a folder of the test's own: the user's
// defaults folder (with the shipped datums file the projection reads) and an
// open project file whose [Global] keys a test gives, read by the projection
// through Core's job settings as the program has them read. Made and undone
// with the object: the project closed, the old defaults folder put back.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/windefs.h"

class MapProjectFiles {
public:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    explicit MapProjectFiles(const Keys& keys = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "map_project_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp",
                                                    std::error_code(errno, std::generic_category()));
        m_folder = pattern;
        m_user = m_folder / "Guest";
        std::filesystem::create_directories(m_user);
        coreGetDefaultPath(m_savedDefaults);
        coreSetDefaultPath((m_user.string() + "/").c_str(), FALSE);
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                                   m_user / "Datums.INI");
        Open(keys);
        uiClearAnswers();
    }
    ~MapProjectFiles() {
        coreEndProject();
        coreSetDefaultPath(m_savedDefaults, FALSE);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        uiClearAnswers();
    }
    MapProjectFiles(const MapProjectFiles&) = delete;
    MapProjectFiles& operator=(const MapProjectFiles&) = delete;

    // A project file of these [Global] keys made the open project, the
    // projection reading them.
    void Open(const Keys& keys) {
        coreEndProject();
        m_project = m_folder / "Site.tvp";
        std::ofstream file(m_project);
        file << "[Global]\n";
        for (const auto& [key, value] : keys)
            file << key << "=" << value << "\n";
        file.close();
        coreSetDefault("Main", "JobPath", m_project.string().c_str());
        coreStartProject();
        projSetSettingsSource({coreGetJobDefaultInt, coreGetJobDefaultDouble, coreGetDatum});
        projInitGlobalConstants();
    }

    // The project file's text as it stands on disk.
    std::string Text() const {
        std::ifstream in(m_project);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder, m_user, m_project;
    char m_savedDefaults[MAX_PATH] = {};
};
