/*
 * Lets the user fill grid cells with file paths through a browse button and an open dialog.
 * AddElipseType sets the kind of file and registers the button's cell type; a click then arrives
 * in OnCellTypeNotify, which asks SelectOpenFile for a path and writes it into two neighbouring
 * cells. The dialog's last folder is kept in the program defaults.
 */
#include "core/file_ellipse_grid.h"

#include <strings.h>
#include <cstdio>
#include <cstring>

#include <utility>

#include "core/defaults.h"
#include "core/file_names.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr int kDisplayedPath = 54;

bool SameNoCase(const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

CFileEllipseGrid::CFileEllipseGrid() = default;
CFileEllipseGrid::~CFileEllipseGrid() = default;

// A later call changes the description and extension but keeps the index from the first.
int CFileEllipseGrid::AddElipseType(std::string description, std::string extension) {
    m_description = std::move(description);
    m_extension = std::move(extension);
    // One instance, registered once: a second registration would give it two indices.
    if (m_browseIndex < 0)
        m_browseIndex = AddCellType(&m_browseType);
    return m_browseIndex;
}

void CFileEllipseGrid::SetColumnHint(int col, int type, int width, const char* hint, const char* line1,
                                     const char* line2, const char* line3) {
    SetColumn(col, type, width, line1, line2, line3);
    if (col < 1)
        return;
    // The list only grows, and columns passed over get empty hints: setting column 3 first leaves
    // columns 1 and 2 empty.
    if (m_fileHints.size() < static_cast<std::size_t>(col))
        m_fileHints.resize(static_cast<std::size_t>(col));
    m_fileHints[static_cast<std::size_t>(col - 1)] = hint != nullptr ? hint : "";
}

int CFileEllipseGrid::OnCellTypeNotify(long /*ID*/, int col, long row, long msg, LONG_PTR /*param*/) {
    if (msg != UGCT_ELLIPSISBUTTONCLICK)
        return TRUE;
    const std::string title = "Select " + m_description;
    char path[MAX_PATH] = "";
    if (!SelectOpenFile(path, title.c_str(), m_description.c_str(), m_extension.c_str(), 1))
        return TRUE;
    // The full path goes into the next column before coreAbbreviateFileName shortens the same
    // buffer for display. Code that needs the file must read col + 1, not col.
    QuickSetText(col + 1, row, path);
    coreAbbreviateFileName(path, kDisplayedPath, 1);
    QuickSetText(col, row, path);
    SetActiveCell(row + 1, 1);
    if (SameNoCase(m_extension, "hyd")) {
        RedrawAll();
        Invalidate(TRUE);
        UpdateWindow();
    }
    return TRUE;
}

// Returns 0 and leaves result alone when the dialog is cancelled. The buffer must hold MAX_PATH
// characters.
int CFileEllipseGrid::SelectOpenFile(char* result, const char* title, const char* description,
                                     const char* extension, int forceExtension) {
    char filter[3 * MAX_PATH];
    // Text and pattern alternate between bars, and two bars end the list. "Grid" and "hyd" give
    // "Grid File (*.hyd)|*.hyd|" followed by the entry for all files.
    std::snprintf(filter, sizeof filter, "%s File (*.%s)|*.%s|All Files (*.*)|*.*||", description, extension,
                  extension);
    char folder[MAX_PATH] = "";
    // The extension is the key, so each kind of file remembers its own folder.
    coreGetDefault("File Paths", extension, "", folder, MAX_PATH);
    // OFN_NOCHANGEDIR keeps the working folder, on which relative paths elsewhere depend.
    CFileDialog dialog(TRUE, extension, nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       filter, GetParent());
    dialog.m_ofn.lpstrInitialDir = folder;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return 0;
    std::snprintf(result, MAX_PATH, "%s", dialog.GetPathName().c_str());
    // With "hyd" forced, a choice of notes.txt is returned as notes.hyd.
    if (forceExtension && !SameNoCase(dialog.GetFileExt(), extension))
        coreChangeFileExt(result, extension);
    coreExtractFilePath(result, folder);
    coreSetDefault("File Paths", extension, folder);
    return 1;
}

void CFileEllipseGrid::OnMenuCommand(int /*col*/, long row, int section, int item) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return;
    switch (item) {
        case kMenuDelete:
            DeleteRow(row);
            break;
        case kMenuInsert:
            InsertNewRow(row);
            // A new row lacks the browse button until its first column is given the registered
            // type.
            if (m_browseIndex >= 0)
                QuickSetCellType(1, row, m_browseIndex);
            break;
        default:
            return;
    }
    RedrawAll();
}

int CFileEllipseGrid::OnHint(int col, long /*row*/, int /*section*/, std::string* string) {
    if (col < 0 || static_cast<std::size_t>(col) >= m_fileHints.size())
        return FALSE;
    if (string != nullptr)
        *string = m_fileHints[static_cast<std::size_t>(col)];
    return TRUE;
}
