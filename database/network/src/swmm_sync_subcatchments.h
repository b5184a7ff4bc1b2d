#pragma once
// The subcatchments of the table's records in the SWMM input, for one run
// over the records: the sections' lines by name, the settings' defaults and
// rain gages and the list's infiltration method are read once, so that each
// record costs the same however many came before.

#include <optional>
#include <string>

#include "swmm_sync_lines.h"
#include "swmm_sync_named_lines.h"
#include "swmm_sync_ordered_names.h"
#include "swmm_sync_record.h"

namespace swmmsync {

class ListSections;

class SubcatchmentSync {
public:
    // sections: the storm list's, kept true while the run adds sections.
    SubcatchmentSync(const StormState& storm, ListSections& sections);
    // The subcatchment of the table's current record.
    void Update();

private:
    void PutLine(const std::string& name, const std::string& newLine, const std::string& outlet);

    StormState m_storm;
    StormRecord m_record;  // its fields looked up once a run
    NamedLines m_subcatchments;
    NamedLines m_subareas;
    NamedLines m_infiltration;
    // The rain gages of the settings by subcatchment (ignoring case, as the
    // settings read), as written during the run.
    OrderedNames<std::string> m_gages;
    std::string m_defaultGage;
    double m_impervious;
    std::string m_subareaValues;       // a subarea line after its name
    std::string m_infiltrationValues;  // "" for a method without a line
};

}  // namespace swmmsync
