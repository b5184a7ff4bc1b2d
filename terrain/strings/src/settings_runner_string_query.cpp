/*
 * Lets the user pick strings one by one and applies the edits made to each. The loop handles
 * picking, file access and storing, while the callback only shows the string and returns the
 * answers, so the loop can run without the dialog. The file is opened afresh for each pick and
 * closed on every way out. A failed pick, open or header read ends the loop, but a cancelled
 * dialog only moves on to the next pick.
 */
#include "settings_runner_string_query.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "core/string_functions.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/windefs.h"
#include "string_query_dlg.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Select a string to query (Right click to stop)";

// The head's vertices and each section's, "-1", "-2" ... while they exist.
int CountVertices(const char* base, const STR_HEADER& head, FILE* file) {
    int vertices = head.count;
    // Counting stops at the first number missing. A head of 30000 with a "-1" of 5000 and no "-2"
    // gives 35000; a "-3" beyond that gap would not be counted.
    for (int number = 1;; ++number) {
        char section[32];
        dbfGetSectionName(section, base, number, false);
        STR_HEADER header{};
        if (dbfGetStringHeader(section, &header, file) == 0)
            return vertices;
        vertices += header.count;
    }
}

}  // namespace

int terrainStringQueryLoop(std::uint8_t* changed, const StringQueryShow& show) {
    for (bool first = true;; first = false) {
        char name[32] = "", path[MAX_PATH] = "", base[32] = "";
        int index = 0;
        double distance = 0;
        const int picked = first ? dbfGetWorkString(kPrompt, name, path, index, 1)
                                 : dbfGetClosestString(kPrompt, true, true, name, path, index, distance);
        if (picked == 0 || name[0] == '\0')
            return 0;
        // Any section leads back to its head: picking "KERB-2" queries "KERB".
        coreGetField(name, "", base, sizeof base, 1, '-');
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path, fileHeader);
        if (file == nullptr)
            return 0;
        STR_HEADER header{};
        if (dbfGetStringHeader(base, &header, file) == 0) {
            viewRoadClose(file);
            return 0;
        }
        const int vertices = CountVertices(base, header, file);
        const int closed = dbfIsStringClosed(file);
        char edited[32];
        std::snprintf(edited, sizeof edited, "%s", header.name);
        int closedAnswer = closed;
        if (!show(header, vertices, edited, closedAnswer)) {
            viewRoadClose(file);
            continue;
        }
        // The flag is only ever raised here, so the caller must clear it first. A rename does not
        // raise it.
        if (closedAnswer != closed) {
            dbfSetStringClosed(file, closedAnswer != 0);
            *changed = 1;
        }
        viewRoadClose(file);
        // The rename works on the path, after the file is closed. Case is ignored, so changing
        // "kerb" to "KERB" renames nothing.
        if (strcasecmp(edited, header.name) != 0)
            dbfRenameString(header.name, edited, path);
    }
}

int terrainStringQueryDialog(std::uint8_t* changed) {
    return terrainStringQueryLoop(changed, [](const STR_HEADER& header, int vertices, char* name, int& closed) {
        CStringQueryDlg dialog(header, vertices, &closed, terrainState().frame);
        if (dialog.DoModal() != IDOK)
            return false;
        // The 32 matches the loop's buffer; a longer name is cut to 31 characters.
        std::snprintf(name, 32, "%s", dialog.NewName().c_str());
        return true;
    });
}
