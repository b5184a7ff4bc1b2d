/*
 * Wraps a temporary database view whose lifetime follows the object: Create makes it under a
 * random name, and Drop or the destructor removes it.
 */
#include "theme_check_view.h"

#include <cstdio>
#include <random>

#include "map/database/vl_database.h"

namespace {

std::string RunToken() {
    std::random_device source;
    // The first draw fills the upper 32 bits and the second the lower, printed as 16 hex digits.
    const unsigned long long token = (static_cast<unsigned long long>(source()) << 32) ^ source();
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", token);
    return text;
}

}  // namespace

tCheckView::tCheckView(CVLDatabase& database, const std::string& stem)
    : m_database(database), m_name(stem + "_" + RunToken()) {}

tCheckView::~tCheckView() {
    Drop();
}

bool tCheckView::Create(const std::string& select) {
    // Remembered so that Drop sends no statement after a refused Create.
    m_made = m_database.ExecSQL(("CREATE VIEW " + m_name + " AS " + select).c_str()) != 0;
    return m_made;
}

void tCheckView::Drop() {
    if (m_made)
        m_database.ExecSQL(("DROP VIEW " + m_name).c_str());
    m_made = false;
}
