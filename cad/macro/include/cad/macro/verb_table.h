#pragma once
// The table of every command verb of the CAD library, in registration order.
// The order is part of the compiled macro format: a compiled macro calls a verb
// by its index, so a verb is never moved, removed or inserted before another.
// The table is the same for every engine and never changes once built.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/macro/cad_verb.h"

inline constexpr int kVerbCount = 492;
inline constexpr int kLongestVerbName = 18;

class CAD_EXPORT tVerbTable {
public:
    // The library's table, built on first use.
    static const tVerbTable& Instance();

    // The verb of a name in any case; null when none.
    const CCadVerb* Find(std::string_view name) const;
    // The verb at a registration index; null outside 0 to Count() - 1.
    const CCadVerb* At(int index) const;
    int Count() const { return static_cast<int>(m_verbs.size()); }
    // The name registered at an index; null outside the table.
    static const char* NameOf(int index);

    tVerbTable(const tVerbTable&) = delete;
    tVerbTable& operator=(const tVerbTable&) = delete;

private:
    tVerbTable();
    void RegisterVerb(const char* name, int& index, tVerbHandler handler);

    std::vector<CCadVerb> m_verbs;
    std::unordered_map<std::string_view, int> m_byName;
};
