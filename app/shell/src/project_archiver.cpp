/*
 * Collects a project's files into a zip archive, one component at a time. A component's data file
 * is looked up in the project file, added, and then used to find companions, either by changing
 * its extension or by reading the names stored inside it. Files that several sources may name are
 * first gathered in unique lists and written afterwards. The hydrograph and pump lists are members
 * filled by the sewer and stormwater steps, so the step that writes them has to run after both.
 * Failures are shown and remembered, and the work continues.
 */
#include "project_archiver.h"

#include <strings.h>

#include <cstdio>
#include <filesystem>

#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/ini_file.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/pipe_database_list.h"
#include "platform/odbc/odbc_data_sources.h"
#include "platform/win/paths.h"
#include "shell/project_file.h"
#include "shell/shell_helpers.h"
#include "unique_files.h"
#include "zip_archive.h"

namespace {

constexpr int kPathSize = 261;  // a path of up to 260 characters and its end

bool IsNone(const std::string& value) {
    return ::strcasecmp(value.c_str(), kNoComponent) == 0;
}

// Works on a bounded copy because coreChangeFileExt edits its buffer in place.
std::string WithExtension(const std::string& path, const char* extension) {
    char changed[MAX_PATH];
    CopyLimited(changed, path.c_str(), MAX_PATH - 1);
    coreChangeFileExt(changed, extension);
    return changed;
}

std::string Field(const char* line, int field) {
    char value[kPathSize];
    coreGetField(line, "", value, sizeof value, field, ',');
    return value;
}

std::string Read(TINIFile& file, const char* section, const char* key, const char* defaultValue) {
    return file.ReadString(section, key, defaultValue);  // copied: the result buffer is shared
}

}  // namespace

// Normalising is purely textual, so symbolic links are not resolved and the file need not exist.
// For example "/data/jobs/../site.dtm" becomes "data/site.dtm".
std::string ArchiveEntryName(const std::string& localPath) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(localPath, error);
    if (error)
        full = localPath;
    // No leading separator and no "..": the entry unpacks inside the folder it is unpacked in.
    return full.lexically_normal().relative_path().generic_string();
}

// The archive and project are held by reference and must outlive this object. The prompt must hold
// a callable, since calling an empty std::function throws.
tProjectArchiver::tProjectArchiver(tZipArchive& archive, TINIFile& project,
                                   std::function<void(const char*)> prompt)
    : m_archive(archive), m_project(project), m_prompt(std::move(prompt)) {}

// The outcome flags are independent and are not reset here: after one success and one failure both
// are set. The converted local path serves for reading the file as well as for naming its entry.
void tProjectArchiver::Add(const char* path, const char* failure) {
    const std::string local = winLocalPath(path);
    if (!m_archive.AddFile(local.c_str(), ArchiveEntryName(local))) {
        m_errors = true;
        WarningMessage("%s", failure);
        return;
    }
    m_added = true;
}

// Used for optional companions: a missing file is passed over without a message and does not count
// as an error.
void tProjectArchiver::AddExisting(const char* path, const char* failure) {
    if (coreFileExist(path))
        Add(path, failure);
}

void tProjectArchiver::AddEveryExisting(const UI_LIST& files, const char* failure) {
    for (UI_ELEMENT* file = files.First(); file != nullptr; file = file->Next())
        AddExisting(static_cast<uniquefiles*>(file)->Path().c_str(), failure);
}

// A missing file gives a warning but leaves m_errors alone, and its path is still returned.
// Callers can therefore go on to archive companions that do exist; an empty result means the
// project names no such component.
std::string tProjectArchiver::DataFile(const char* key, const char* missing, const char* failure) {
    const std::string path = Read(m_project, "Global", key, kNoComponent);
    if (IsNone(path))
        return {};
    if (!coreFileExist(path.c_str()))
        WarningMessage("%s", missing);
    else
        Add(path.c_str(), failure);
    return path;
}

void tProjectArchiver::ArchiveProjectFile(const char* path) {
    m_prompt("Archiving project file...Please wait");
    Add(path, "Unable to add project to archive");
}

void tProjectArchiver::ArchiveDrawing() {
    m_prompt("Archiving drawing file...Please wait");
    DataFile("Drawing", "Project drawing does not exist", "Unable to add drawing to archive");
}

// Adds to the caller's lists, so files shared by several roads' designs end up in one place before
// anything is archived.
void tProjectArchiver::ReadDesignFile(const char* path, UI_LIST& templates, UI_LIST& kerbs) {
    INI_LIST design(path, "=");
    int first = 0;
    int last = 0;
    int listed = 0;
    if (design.GetSectionLimits("TemplatePaths", &first, &last)) {
        for (int i = first + 1; i <= last; ++i) {
            const char* value = design.Get(i)->GetData();
            char trimmed[kPathSize];
            // Trimming changes the text in place, so it is done on a copy; a line without a value
            // counts as blank.
            CopyLimited(trimmed, value != nullptr ? value : "", kPathSize - 1);
            coreTrimStr(trimmed);
            if (trimmed[0] != '\0') {
                AddUniqueFile(templates, trimmed);
                // Counts non-blank lines, repeats included. A TemplatePaths section holding
                // nothing but blanks leaves this at zero and so still falls back to the index.
                ++listed;
            }
        }
    }
    // Older designs name their templates only in the index lines' keys.
    if (listed == 0 && design.GetSectionLimits("TemplateIndex", &first, &last)) {
        for (int i = first + 1; i <= last; ++i) {
            const std::string templatePath = Field(design.Get(i)->GetKey(), 2);
            if (!templatePath.empty())
                AddUniqueFile(templates, templatePath.c_str());
        }
    }
    // The numbering ends at the first absent key, while a key with an empty value is merely
    // skipped: with path1, an empty path2 and path3, the first and third are taken.
    for (int n = 1;; ++n) {
        const std::string key = "path" + std::to_string(n);
        char value[kPathSize] = "";
        if (design.Get("KerbFiles", key.c_str()) == nullptr)
            break;
        if (design.GetString("KerbFiles", key.c_str(), value, sizeof value) > 0)
            AddUniqueFile(kerbs, value);
    }
}

void tProjectArchiver::ArchiveTerrain() {
    m_prompt("Archiving dtm and road files...Please wait");
    const std::string database =
        DataFile("Quorvale", "Project DTM does not exist", "Unable to add DTM to archive");
    if (database.empty())
        return;
    const std::string base = WithoutExtension(database);

    // Every road number the program's libraries open: [Vazuv] MaxRoads is a
    // program setting, so a project file's own key left roads out.
    const int maxRoads = dbfMaxRoads();
    // These lists span the whole road loop, so a template or kerb used by several roads is
    // archived once.
    UI_LIST templates;
    UI_LIST kerbs;
    for (int road = 1; road <= maxRoads; ++road) {
        // For "/p/site.dtm", road 3 has the files "/p/site.3.sec", "/p/site.3.des" and
        // "/p/site.3.str". Road numbers may have gaps, so a missing file does not end the loop.
        const std::string roadBase = base + "." + std::to_string(road);
        AddExisting((roadBase + ".sec").c_str(), "Unable to add road to archive");
        const std::string design = roadBase + ".des";
        if (coreFileExist(design.c_str())) {
            Add(design.c_str(), "Unable to add design file to archive");
            ReadDesignFile(design.c_str(), templates, kerbs);
        }
        AddExisting((roadBase + ".str").c_str(), "Unable to add string file to archive");
    }

    UI_LIST pavements;
    for (UI_ELEMENT* item = templates.First(); item != nullptr; item = item->Next()) {
        // This reference points into the list item, so the list has to stay intact until the loop
        // is done.
        const std::string& templatePath = static_cast<uniquefiles*>(item)->Path();
        if (!coreFileExist(templatePath.c_str()))
            continue;
        Add(templatePath.c_str(), "Unable to add template file to archive");
        // A template file is itself read as an INI file, whose two layer works sections may each
        // name a pavement file. Pavements are gathered first because templates can share them.
        TINIFile layerWorks(templatePath.c_str());
        for (const char* side : {"LeftLayerWorks", "RightLayerWorks"}) {
            const std::string pavement = Read(layerWorks, side, "PaveFile", "");
            if (!pavement.empty())
                AddUniqueFile(pavements, pavement.c_str());
        }
    }
    templates.Destroy();
    AddEveryExisting(kerbs, "Unable to add kerb file to archive");
    AddEveryExisting(pavements, "Unable to add pavement file to archive");

    for (int n = 1; n <= 64; ++n) {
        const std::string name =
            Read(m_project, "TerrainStrings", ("StrName" + std::to_string(n)).c_str(), "");
        // With "/p/site.dtm" and a string name "ridge" the file is "/p/site.ridge.str". Empty
        // slots are skipped, so names after a gap are still found.
        if (!name.empty())
            AddExisting((base + "." + name + ".str").c_str(), "Unable to add terrain string file to archive");
    }

    for (const PipeDatabaseEntry& pipes : dbfPipeDatabaseList(m_project))
        if (!pipes.path.empty())
            AddExisting(pipes.path.c_str(), "Unable to add pipe database to archive");
}

// Hydrographs and pumps go to the member lists, since sewer and stormwater defaults may name the
// same file. Reservoirs and the storm file belong to stormwater alone and are added directly.
void tProjectArchiver::ReadNetworkDefaults(const char* path, bool storm) {
    TINIFile defaults(path);
    // Each list of sets ends at the first empty one.
    const auto forEachSet = [&defaults](const char* section, auto use) {
        for (int n = 1;; ++n) {
            const std::string set = Read(defaults, section, ("Set" + std::to_string(n)).c_str(), "");
            if (set.empty())
                break;
            use(set);
        }
    };
    forEachSet("Inflow Hydrograph", [this](const std::string& set) {
        // A set without a file name is skipped, but the sets after it are still read.
        if (const std::string file = Field(set.c_str(), 2); !file.empty())
            AddUniqueFile(m_hydrographs, file.c_str());
    });
    forEachSet("Pump", [this](const std::string& set) {
        if (const std::string file = Field(set.c_str(), 3); !file.empty())
            AddUniqueFile(m_pumps, file.c_str());
    });
    if (!storm)
        return;
    forEachSet("Reservoir", [this](const std::string& set) {
        if (const std::string file = Field(set.c_str(), 2); !file.empty())
            AddExisting(file.c_str(), "Unable to add reservoir file to archive");
    });
    if (const std::string stormFile = Read(defaults, "Illudas", "Storm File", ""); !stormFile.empty())
        AddExisting(stormFile.c_str(), "Unable to add storm file to archive");
}

void tProjectArchiver::ArchiveSewer() {
    m_prompt("Archiving sewer files...Please wait");
    const std::string sewer =
        DataFile("Sewer", "Project sewer file does not exist", "Unable to add Sewer to archive");
    if (sewer.empty())
        return;
    // Companions share the data file's path and differ in extension: "/p/town.sew" leads to
    // "/p/town.ecn" and "/p/town.sed".
    AddExisting(WithExtension(sewer, "ecn").c_str(), "Unable to add erf connections to archive");
    const std::string defaults = WithExtension(sewer, "sed");
    if (coreFileExist(defaults.c_str())) {
        Add(defaults.c_str(), "Unable to add sewer defaults to archive");
        ReadNetworkDefaults(defaults.c_str(), false);
    }
}

void tProjectArchiver::ArchiveStorm() {
    m_prompt("Archiving stormwater files...Please wait");
    const std::string storm = DataFile("Stormwater", "Project stormwater file does not exist",
                                       "Unable to add Stormwater to archive");
    if (storm.empty())
        return;
    // Tried even when the stormwater file itself was reported missing, because its path is still
    // known.
    AddExisting(WithExtension(storm, "inp").c_str(), "Unable to add SWMM file to archive");
    const std::string defaults = WithExtension(storm, "std");
    if (coreFileExist(defaults.c_str())) {
        Add(defaults.c_str(), "Unable to add stormwater defaults to archive");
        ReadNetworkDefaults(defaults.c_str(), true);
    }
}

// Call after ArchiveSewer and ArchiveStorm, which fill these lists; called earlier it would find
// nothing to add.
void tProjectArchiver::ArchiveHydrographsAndPumps() {
    AddEveryExisting(m_hydrographs, "Unable to add inflow hydrograph file to archive");
    AddEveryExisting(m_pumps, "Unable to add pump file to archive");
    m_hydrographs.Destroy();
    m_pumps.Destroy();
}

void tProjectArchiver::ArchiveWater() {
    m_prompt("Archiving water files...Please wait");
    DataFile("Water", "Project water file does not exist", "Unable to add Water to archive");
}

void tProjectArchiver::ArchiveMap() {
    m_prompt("Archiving map file...Please wait");
    // The MAP key holds a data source name and not a path, so DataFile cannot be used here.
    const std::string source = Read(m_project, "Global", "MAP", kNoComponent);
    // The SQLite driver's sources name their file by "Database", others by "DBQ".
    const std::string database =
        OdbcDataSourceValue(source, "Database", OdbcDataSourceValue(source, "DBQ", kNoComponent).c_str());
    if (IsNone(database))
        return;
    if (!coreFileExist(database.c_str()))
        WarningMessage("Project map file does not exist");
    else
        Add(database.c_str(), "Unable to add Map to archive");
}
