// A record's subcatchment in the SWMM input: its line follows the record's
// node as outlet; the SWMM editors' values on an existing line are kept.

#include "swmm_sync_subcatchments.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/swmm_list.h"
#include "database/network/swmm_sync.h"
#include "platform/win/profile.h"
#include "swmm_sync_sections.h"

using swmmsync::LineFields;
using swmmsync::Printed;

namespace {

constexpr const char* kGages = "SwmmSubcatchRainGages";
constexpr const char* kDefaults = "SwmmSubcatchmentDefaults";
constexpr const char* kInfiltration = "SwmmInfiltrationDefaults";

// A settings key as the settings match it: blanks round it cut, case ignored.
std::string GageKey(const std::string& name) {
    const std::size_t from = name.find_first_not_of(" \t");
    if (from == std::string::npos)
        return "";
    std::string key = name.substr(from, name.find_last_not_of(" \t") - from + 1);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The section's "key=value" entries, each ended by a terminator, read whole.
std::string SectionEntries(const char* fileName, const char* section) {
    std::vector<char> buffer(65536);
    while (true) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetPrivateProfileSection(section, buffer.data(), size, fileName);
        if (length + 2 < size)
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 4);  // cut: read it again into more room
    }
}

// The gages of the settings by key, the first of a key counting, values as
// the settings read them (one pair of enclosing quotes dropped).
swmmsync::OrderedNames<std::string> ReadGages(const char* fileName) {
    swmmsync::OrderedNames<std::string> gages;
    const std::string entries = SectionEntries(fileName, kGages);
    for (std::size_t at = 0; at < entries.size(); at = entries.find('\0', at) + 1) {
        const std::string entry = entries.substr(at, entries.find('\0', at) - at);
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos)
            continue;
        std::string value = entry.substr(equals + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        gages.Add(GageKey(entry.substr(0, equals)), value);
    }
    return gages;
}

// The old line's values with the new outlet. A line written without a gage
// has no gage column, so its values start a field earlier; the line itself
// tells, as SWMM's own lines hold a gage and eight fields at least, whether
// or not the settings know the subcatchment.
std::string WithOutlet(const SWMM_LINE& line, const std::string& name, const std::string& outlet) {
    const LineFields fields(line);
    const bool hasGage = !fields.Text(8).empty();
    const std::size_t at = hasGage ? 4 : 3;
    const std::string gage = hasGage ? fields.Text(2) : "";
    return Printed("  %-16s  %-16s %-16s %-8.3f %-8.3f %-8.3f %-8.3f %-8.3f %-16s", name.c_str(),
                   gage.c_str(), outlet.c_str(), fields.Number(at), fields.Number(at + 1),
                   fields.Number(at + 2), fields.Number(at + 3), fields.Number(at + 4),
                   fields.Text(at + 5).c_str());
}

// The infiltration values of the list's method after the name; "" for a
// method without a line.
std::string InfiltrationValues(SWMM_LIST& list, TINIFile& settings) {
    char method[26] = {};
    list.GetString("OPTIONS", "INFILTRATION", "HORTON", method, sizeof method);
    const auto value = [&](const char* key) { return settings.ReadDouble(kInfiltration, key, 0.0); };
    const std::string kind = method;
    if (kind == "HORTON")
        return Printed("  %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f", value("MaxInfiltration"),
                       value("MinInfiltration"), value("DecayConstant"), value("HortonDryingTime"),
                       value("MaxinfiltrationVolume"));
    if (kind == "GREEN_AMPT")
        return Printed("  %-10.3f %-10.3f %-10.3f", value("SuctionHead"), value("GreenAmptConductivity"),
                       value("InitialDeficit"));
    if (kind == "CURVE_NUMBER")
        return Printed("  %-10.3f %-10.3f %-10.3f", value("CurveNumber"), value("CurveNumberConductivity"),
                       value("CurveNumberDryingTime"));
    return "";
}

std::string SubareaValues(TINIFile& settings) {
    const std::string routing =
        std::string(settings.ReadString(kDefaults, "SubAreaRouting", "OUTLET")).substr(0, 15);
    const auto value = [&](const char* key, double fallback) {
        return settings.ReadDouble(kDefaults, key, fallback);
    };
    return Printed("  %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f %-10s %-10.3f",
                   value("ImperviousRoughness", 0.0), value("PerviousRoughness", 0.0),
                   value("ImperviousDepressionStorage", 0.0), value("PerviousDepressionStorage", 0.0),
                   value("PercentageZeroImperv", 0.0), routing.c_str(), value("PercentageRouted", 100.0));
}

}  // namespace

namespace swmmsync {

SubcatchmentSync::SubcatchmentSync(const StormState& storm, ListSections& sections)
    : m_storm(storm),
      m_record(storm.table),
      m_subcatchments(sections, "SUBCATCHMENTS", NamedLines::Match::ExactField),
      m_subareas(sections, "SUBAREAS", NamedLines::Match::ListItem),
      m_infiltration(sections, "INFILTRATION", NamedLines::Match::ListItem),
      m_gages(ReadGages(storm.settings->FileName())),
      m_defaultGage(storm.settings->ReadString(kDefaults, "SwmmDefaultRaingage", "")),
      m_impervious(storm.settings->ReadDouble(kDefaults, "ImperviousArea", 0.0)),
      m_subareaValues(SubareaValues(*storm.settings)),
      m_infiltrationValues(InfiltrationValues(*storm.list, *storm.settings)) {
    if (m_defaultGage == "None")
        m_defaultGage.clear();
}

void SubcatchmentSync::PutLine(const std::string& name, const std::string& newLine,
                               const std::string& outlet) {
    SWMM_LINE* line = m_subcatchments.Find(name);
    if (!line) {
        // Also into a section of its header alone, or a new one: the
        // subareas and infiltration lines that follow need the subcatchment.
        m_subcatchments.Append(newLine);
        return;
    }
    if (FieldOf(line->Text(), 3) == outlet)
        return;
    line->Assign(WithOutlet(*line, name, outlet));
    m_storm.list->SetModified(TRUE);
}

void SubcatchmentSync::Update() {
    const std::string name = m_record.Text("SUBCATCH");
    if (name.empty() || name == "None")
        return;
    // The settings' gage, else the default; one lookup finds it and keeps
    // the gage in use.
    const std::string key = GageKey(name);
    std::string* stored = m_gages.Find(key);
    const bool added = !stored;
    if (added)
        stored = &m_gages.Add(key, "");
    std::string gage = stored->substr(0, 25);
    if (gage.empty())
        gage = m_defaultGage;
    m_record.PutText("RAIN_GAGE", gage.c_str());

    const std::string outlet = m_record.Text("NODE");
    const double area = m_record.Number("AREA");
    const double length = m_record.Number("SWMM_LEN");
    const double width = length != 0.0 ? area * 10000.0 / length : 0.0;
    const std::string newLine =
        Printed("  %-16s  %-16s %-16s %-8.3f %-8.3f %-8.3f %-8.3f %-8.3f", name.c_str(), gage.c_str(),
                outlet.c_str(), area, m_impervious, width, m_record.Number("SWMM_SLOPE"), 0.0);
    PutLine(name, newLine, outlet);
    // Setting a gage the settings hold already would rewrite the whole file
    // for nothing.
    if (added || *stored != gage) {
        *stored = gage;
        m_storm.settings->WriteString(kGages, name.c_str(), gage.c_str());
    }

    if (!m_subareas.Find(name))
        m_subareas.Append(Printed("  %-16s%s", name.c_str(), m_subareaValues.c_str()));
    if (!m_infiltrationValues.empty() && !m_infiltration.Find(name))
        m_infiltration.Append(Printed("  %-16s%s", name.c_str(), m_infiltrationValues.c_str()));
}

}  // namespace swmmsync

void UpdateSwmmSubcatchments() {
    const swmmsync::StormState storm = swmmsync::OpenStorm();
    if (!storm.table)
        return;
    swmmsync::ListSections sections(*storm.list);
    swmmsync::SubcatchmentSync(storm, sections).Update();
}
