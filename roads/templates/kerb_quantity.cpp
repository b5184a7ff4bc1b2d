/*
 * Splits a kerb library's quantity line into its fields, and walks the road's libraries for a kerb
 * of a given name.
 */
#include "templates/kerb_quantity.h"

#include "core/string_functions.h"
#include "database/road/kerb_group.h"

CKerbQuantity::CKerbQuantity(int kerbIndex, const std::string& line)
    : m_kerbIndex(kerbIndex),
      m_factor(coreGetFieldDouble(line.c_str(), 0, 4, ',')),
      m_type(coreGetFieldInt(line.c_str(), 0, 1, ',')) {
    // A description is no longer than its line.
    std::string description(line.size() + 1, '\0');
    // Fields count from 1: "1,F,Face,0.5" gives type 1, description "Face" and factor 0.5, with
    // field 2 skipped.
    coreGetField(line.c_str(), "", description.data(), static_cast<int>(description.size()), 3, ',');
    m_description = description.c_str();
}

int roadFindKerbByName(UI_LIST* groups, const std::string& name) {
    if (groups == nullptr)
        return 0;
    for (UI_ELEMENT* e = groups->First(); e != nullptr; e = e->Next()) {
        auto* group = static_cast<CKerbGroup*>(e);
        const int base = group->GetGroupBase();
        for (int read = 0; read < kKerbsPerGroup; ++read) {
            // A blank name ends the library before it is compared, so an empty search name gives
            // 0.
            const std::string kerb = group->GetKerbName(base + read);
            if (kerb.empty())
                break;
            if (kerb == name)
                return base + read;
        }
    }
    return 0;
}
