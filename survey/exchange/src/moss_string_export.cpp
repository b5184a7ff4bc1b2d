/*
 * Writes a terrain string and the strings below it to a MOSS file. The user picks the output file
 * first, then the string; the strings file of its family is opened for reading and the tree is
 * walked from the selected string, parent before children. Escape ends the walk, and the output
 * file is closed on each path once it has been opened.
 */
#include "survey/exchange/moss_export.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/export_str_to_moss_dlg.h"
#include "survey/exchange/genio_file.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/moss_chain.h"

namespace {

// The string at position: its first vertex, then the visible ones, when it
// has two or more.
void WriteString(FILE* strings, std::uint32_t position, const char* name, GenioFile& genio) {
    UI_LIST vertices(dbfStringCompareFunc);
    dbfGetStringData(position, &vertices, 0, 0, strings);
    if (vertices.Count() < 2 || !genio.Label(name))
        return;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false)) {
        if (!genio.Point(v->m_y, v->m_x, v->m_z))
            return;
        // Escape leaves the loop rather than the function, so the string cut short still gets its
        // terminator; a failed write returns without one.
        if (surveyMossEscaped())
            break;
    }
    genio.Terminator();
}

void WriteTree(FILE* strings, const std::string& name, GenioFile& genio, std::set<std::string>& met) {
    // A name is entered before its children are visited, which ends the recursion when strings
    // refer to each other: if A has child B and B has child A, A and B are written once each.
    if (!met.insert(name).second || surveyMossEscaped())
        return;
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, strings);
    if (position == 0)
        return;
    WriteString(strings, position, name.c_str(), genio);
    // The length is bounded by the field, so a name that fills it without a closing null is not
    // read past its end.
    const std::string first(header.child1, strnlen(header.child1, sizeof header.child1));
    const std::string second(header.child2, strnlen(header.child2, sizeof header.child2));
    if (!first.empty())
        WriteTree(strings, first, genio, met);
    if (!second.empty())
        WriteTree(strings, second, genio, met);
}

// The strings file of the family named; empty when it does not exist.
std::string StringsFilePath(const std::string& family) {
    // A family of 4 letters gives 6 bytes with the string's own null: room for 5 letters and an
    // ending null.
    std::string name = family + '\0';  // room for the "_" the name may gain
    char path[4096] = "";
    dbfTerrainStringsFileName(name.data(), path);
    return coreFileExist(path) ? path : "";
}

}  // namespace

void surveyWriteMossStringTree(FILE* strings, const char* name, GenioFile& genio) {
    std::set<std::string> met;
    WriteTree(strings, name, genio, met);
}

void surveyExportMossStr() {
    const std::unique_ptr<GenioFile> opened = surveyOpenMossExport();
    if (opened == nullptr)
        return;
    GenioFile& genio = *opened;
    std::string family, selected;
    // Cancelled, the file is left empty.
    if (surveyExportStrToMossDialog(family, selected) == 0) {
        genio.Close();
        return;
    }
    // Without a family, the selected string's own name serves to find the strings file.
    if (family.empty())
        family = selected;
    dbfDispStatus("Translating String to Moss (Esc to cancel)", 4);
    const std::string stringsPath = StringsFilePath(family);
    FILE* strings = stringsPath.empty() ? nullptr : std::fopen(stringsPath.c_str(), "rb");
    if (strings == nullptr) {
        ErrorMessage("Specified Strings file does not exist",
                     surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
    } else {
        const CPacedMessagePolls paced;
        // Only read: the blocks read once serve every lookup of the tree.
        const CStringsFilePass pass(strings);
        if (genio.Header())
            surveyWriteMossStringTree(strings, selected.c_str(), genio);
        std::fclose(strings);
    }
    genio.Close();
    dbfDispStatus(nullptr, 5);
}
