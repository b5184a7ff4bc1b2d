/*
 * Publishes a chosen file's open stream in the shared walk state, where the listing code finds it.
 * Commit and the destructor withdraw that pointer before the AtomicFile is released, so it never
 * outlives its file.
 */
#include "horizontal/listing_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "horizontal/walk_state.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"

ListingFile::ListingFile() = default;

// Uncommitted, the chosen file is left as it was.
ListingFile::~ListingFile() {
    horWalk().listFile = nullptr;
}

bool ListingFile::Choose(const char* extension) {
    char path[MAX_PATH] = {};
    if (!dbfSelectSaveFile(path, "Select ASCII file to store to..", "List", extension, 0))
        return false;
    m_path = path;
    // The file the dialog found, whatever the case the name was typed in.
    m_file = std::make_unique<AtomicFile>(winLocalPath(path));
    horWalk().listFile = m_file->Open();
    if (horWalk().listFile)
        return true;
    // Told before the reset, as closing the file could overwrite the errno that Tell reads.
    Tell("Unable to create the listing file ");
    m_file.reset();
    return false;
}

void ListingFile::Tell(const char* what) const {
    ErrorMessage((what + m_path + ":\n" + std::strerror(errno)).c_str());
}

bool ListingFile::Commit() {
    horWalk().listFile = nullptr;
    // With no file held, as after a cancelled choice or an earlier Commit, this counts as success.
    const bool written = !m_file || m_file->Commit();
    if (!written)
        Tell("Unable to write the listing file ");
    m_file.reset();
    return written;
}
