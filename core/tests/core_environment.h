#pragma once
// Points the Core library's folders at a temporary folder for one test: the
// XDG data and config folders (public documents, registry) and the temporary
// folder, restored afterwards.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_folders.h"
#include "test_folder.h"

class CoreEnvironment {
public:
    CoreEnvironment() {
        Set("XDG_DATA_HOME", folder.Path("data"));
        Set("XDG_CONFIG_HOME", folder.Path("config"));
        Set("TMPDIR", folder.Path("tmp"));
        for (const char* name : {"data", "config", "tmp"})
            std::filesystem::create_directories(folder.Path(name));
    }
    ~CoreEnvironment() {
        for (auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // The shared base folder the library works out from these settings.
    std::string Base() const { return folder.Path("data") + "/Vellmora Software/"; }
    void Start() const { coreApp().InitInstance(); }

    TestFolder folder;

private:
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
