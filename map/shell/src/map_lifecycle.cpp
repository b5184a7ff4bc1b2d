/*
 * Carries the file commands over to the one project database: creating, opening and reopening go
 * through mapInit, while both save commands only end the CAD function in progress.
 */
#include "map/shell/map_lifecycle.h"

#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/utf8_text.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"

namespace {

void EndCadFunction() {
    if (CCadWindow* cad = mapState().cad)
        cad->gsEndFunc();
}

}  // namespace

int mapNewFile(const char* name, int) {
    mapStartCommand();
    // The new project is made through the one database object: an open
    // project would be left counted open over no connection.
    mapInit(0, nullptr);
    // Fetched only after the close above; a project still open at this point stops the creation.
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr || mapIsOpen() != 0 || database->CreateDatabase(name != nullptr ? name : "") == 0)
        return 0;
    // Making a project does not leave it open, so a caller has to open it as a step of its own.
    database->Close();
    return 1;
}

int mapOpenFile(const char* name) {
    mapStartCommand();
    mapInit(1, name);
    return mapIsOpen();
}

void mapRecentFile(const char*) {
    mapInit(0, nullptr);
    mapInit(1, nullptr);
}

void mapSaveFile() {
    EndCadFunction();
}

int mapSaveAsFile(char* name) {
    EndCadFunction();
    if (mapIsOpen() != 0 && name != nullptr)
        *name = '\0';
    return 0;
}

// The name is emptied before anything can fail, so a return of 0 never leaves old text in a buffer
// that has room.
int mapGetProjectName(char* name, std::size_t size, int& isNew) {
    if (name != nullptr && size > 0)
        *name = '\0';
    isNew = 0;
    if (mapGetDatabase() == nullptr)
        return 0;
    std::string chosen;
    if (CVLDatabase::SelectSource("Select ODBC project file", chosen, isNew) != 1)
        return 0;
    if (name != nullptr && size > 0) {
        // One byte is held back for the terminator: a size of 10 takes at most 9 bytes of text.
        const std::string kept = coreUtf8Within(chosen, size - 1);
        std::memcpy(name, kept.c_str(), kept.size() + 1);
    }
    return 1;
}

const char* mapGetDatabaseName() {
    CVLDatabase* database = mapGetDatabase();
    return database != nullptr ? database->GetDBQ() : "<none>";
}
