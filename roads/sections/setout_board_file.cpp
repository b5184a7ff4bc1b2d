/*
 * Writes the profile boards to a file that takes its final place only on commit. Choose must come
 * first and Commit last, with a Line call per board between them. The stream belongs to the
 * AtomicFile, and once both are gone the later calls do nothing.
 */
#include "sections/setout_board_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "sections/section_wizard.h"
#include "shell/module_values.h"

// A chainage of 120 gives "120" and 120.5 gives "120.500".
std::string BoardChainageLabel(double chainage) {
    const double whole = std::floor(chainage);
    char label[48];
    std::snprintf(label, sizeof label, std::fabs(chainage - whole) <= sectionTol(whole) ? "%.0lf" : "%.3lf",
                  chainage);
    return label;
}

BoardFile::BoardFile() = default;

// Uncommitted, the chosen file is left as it was.
BoardFile::~BoardFile() = default;

bool BoardFile::Choose() {
    char path[MAX_PATH] = {};
    if (!dbfSelectSaveFile(path, "Select ASCII file to write to", "List", "lst", 0))
        return false;
    m_path = path;
    // The file the dialog found, whatever the case the name was typed in.
    m_file = std::make_unique<AtomicFile>(winLocalPath(m_path));
    m_stream = m_file->Open();
    if (m_stream == nullptr) {
        ErrorMessage(("Error opening :- " + m_path).c_str());
        m_file.reset();
        roadModules().construction.spreadsheet = 0;
        // True although no file was made, since false would end the caller's listing.
        return true;
    }
    std::fputs("Chg,YCoord,XCoord,NailEle,PoleOff,Angle,BankLen\n", m_stream);
    return true;
}

void BoardFile::Line(const std::string& label, char side, std::initializer_list<double> values) {
    if (m_stream == nullptr)
        return;
    // Label and side share the first column, as in "120l".
    std::fprintf(m_stream, "%s%c", label.c_str(), side);
    for (const double value : values)
        std::fprintf(m_stream, ",%.3lf", value);
    std::fputc('\n', m_stream);
}

void BoardFile::Commit() {
    if (!m_file)
        return;
    // Forgotten before the commit, so no later Line can write to a stream that is finished.
    m_stream = nullptr;
    if (!m_file->Commit())
        ErrorMessage(
            ("Unable to write the profile board file " + m_path + ":\n" + std::strerror(errno)).c_str());
    m_file.reset();
}
