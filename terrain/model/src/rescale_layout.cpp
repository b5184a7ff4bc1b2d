#include "rescale_layout.h"

#include <climits>
#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/point_database.h"

namespace {

// What a database file leaves beside itself while open, and still after a
// close that could not write it whole.
std::string journalOf(const std::string& path) {
    return path + ".jnl";
}

void removeDatabase(const std::string& path) {
    std::remove(path.c_str());
    std::remove(journalOf(path).c_str());
}

}  // namespace

RescaleLayout::~RescaleLayout() {
    if (m_begun)
        Abandon();
}

bool RescaleLayout::Begin(double centreY, double centreX, double diameter) {
    char work[PATH_MAX] = "";
    dbfWorkFileName(work, kWorkPointDatabase);
    if (work[0] == '\0')
        return false;
    m_work = work;
    m_new = m_work + ".new";
    m_hadChanges = dbfEdit() != 0;
    dbfCloseDbase();
    m_begun = true;
    if (dbfMakeDbase(m_new.c_str(), centreY, centreX, diameter) != 1 || dbfOpenDbase(m_new.c_str(), 0) != 1) {
        Abandon();
        return false;
    }
    return true;
}

bool RescaleLayout::Commit() {
    dbfCloseDbase();
    m_begun = false;
    std::FILE* journal = std::fopen(journalOf(m_new).c_str(), "rb");
    if (journal != nullptr)
        std::fclose(journal);
    if (journal != nullptr || std::rename(m_new.c_str(), m_work.c_str()) != 0) {
        Abandon();
        return false;
    }
    if (dbfOpenDbase(m_work.c_str(), 0) != 1)
        return false;
    // Opening reads the file as saved; the new layout is not, until the model is.
    dbfChanged();
    return true;
}

void RescaleLayout::Abandon() {
    dbfCloseDbase();
    removeDatabase(m_new);
    m_begun = false;
    if (dbfOpenDbase(m_work.c_str(), 0) == 1 && m_hadChanges)
        dbfChanged();
}
