/*
 * Stores each fence in the job file as a section of numbered nodes, and reads the numbered lists
 * that name fences. A fence's name is first turned into a section name, and writing, deleting and
 * the name check then work on that section. Numbered keys are read from 1 until "NULL" comes back,
 * so a gap ends the run. Writing does not check the name itself; that is left to
 * terrainRefusedFenceName, which has to be asked beforehand.
 */
#include "fence_sections.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "terrain/fences.h"

namespace {

constexpr const char* kEndOfList = "NULL";
constexpr const char* kPolyfencePrefix = "p*";

// Sections that list fence names for the fence commands and their callers.
constexpr const char* kListSections[] = {kFenceNamesSection, kPolygonNamesSection, "Contour Fences",
                                         "DTM Fences"};

std::string NodeKey(unsigned node) {
    return "Node" + std::to_string(node);
}

// "node12" passes because case is ignored, "Node" alone is too short, and "Node1a" fails at its
// letter.
bool IsNodeKey(const std::string& key) {
    if (key.size() <= 4 || strncasecmp(key.c_str(), "Node", 4) != 0)
        return false;
    // isdigit is undefined for negative values, which a signed char gives for characters above
    // 127, hence the cast.
    for (std::size_t i = 4; i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i])))
            return false;
    return true;
}

std::string JobValue(const std::string& section, const std::string& key, const char* fallback) {
    char value[256] = {};
    coreGetJobDefault(section.c_str(), key.c_str(), fallback, value, sizeof value);
    return value;
}

// Nodes up to the first missing one.
unsigned NodeCount(const std::string& section) {
    unsigned count = 0;
    // "NULL" is also the fallback, so a missing key and a stored "NULL" stop the count alike: with
    // Node1, Node2 and Node4 the count is 2.
    while (JobValue(section, NodeKey(count + 1), kEndOfList) != kEndOfList)
        ++count;
    return count;
}

}  // namespace

std::vector<std::string> terrainFenceNames(const char* namesSection, bool ignoreCase) {
    std::vector<std::string> names;
    for (unsigned item = 1;; ++item) {
        const std::string name = JobValue(namesSection, "Item" + std::to_string(item), kEndOfList);
        const bool end = ignoreCase ? strcasecmp(name.c_str(), kEndOfList) == 0 : name == kEndOfList;
        if (end)
            return names;
        names.push_back(name);
    }
}

std::string terrainFenceSection(const std::string& name, bool polyfence) {
    return polyfence ? kPolyfencePrefix + name : name;
}

bool terrainSectionHoldsSettings(const std::string& section) {
    for (const char* list : kListSections)
        if (strcasecmp(section.c_str(), list) == 0)
            return true;
    const std::vector<tIniSection> sections = coreGetJobSections({section});
    for (const auto& [key, value] : sections.front())
        if (!IsNodeKey(key))
            return true;
    return false;
}

std::string terrainRefusedFenceName(const std::string& name, bool polyfence) {
    const std::string quoted = "\"" + name + "\"";
    if (name.find('=') != std::string::npos)
        return quoted + " cannot be a fence name: \"=\" cannot be part of a name in the project file.";
    // Only a plain fence is refused here; a polyfence gets the prefix in front of whatever was
    // typed, so "p*a" becomes the section "p*p*a".
    if (!polyfence && strncasecmp(name.c_str(), kPolyfencePrefix, 2) == 0)
        return quoted + " cannot be a fence name: \"" + kPolyfencePrefix +
               "\" starts the names under which the project file keeps polyfences.";
    if (terrainSectionHoldsSettings(terrainFenceSection(name, polyfence)))
        return quoted + " is already used in the project file for other settings.";
    return {};
}

void terrainWriteFenceNodes(const std::string& section, const CArray<PNT_2D_record>& polygon) {
    const unsigned vertices = static_cast<unsigned>(polygon.GetSize());
    // Runs to the longer of the old and new polygons: with 6 nodes stored and 4 vertices given,
    // nodes 5 and 6 are written with the empty value.
    const unsigned last = std::max(NodeCount(section), vertices);
    for (unsigned node = 1; node <= last; ++node) {
        char value[80] = {};
        if (node <= vertices) {
            const PNT_2D_record& v = polygon[node - 1];
            std::snprintf(value, sizeof value, "%.3lf,%.3lf", v.y, v.x);
        }
        coreSetJobDefault(section.c_str(), NodeKey(node).c_str(), value);
    }
}

void terrainDeleteFenceNodes(const std::string& section) {
    if (!terrainSectionHoldsSettings(section)) {
        coreDeleteJobSection(section.c_str());
        return;
    }
    // Counted once, then removed from the last node down, so the nodes still left always form an
    // unbroken run from Node1. With no nodes the loop is skipped, and the unsigned counter stops
    // at 0 without wrapping.
    for (unsigned node = NodeCount(section); node >= 1; --node)
        coreDeleteJobItem(section.c_str(), NodeKey(node).c_str());
}
