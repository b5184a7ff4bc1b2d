/*
 * Turns service names into bit masks and gives the clash grid its marker point, zoom window and
 * long section settings, the latter built from the mask of the second service set through
 * SetServices.
 */
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/pipe_database_list.h"
#include "pipes/check_grid.h"

namespace {

constexpr std::size_t kServiceText = 40;

}  // namespace

long checkServiceMask(const char* service) {
    struct Named {
        const char* text;
        long mask;
    };
    static constexpr Named kNetworks[] = {
        {"Sewer", 1}, {"Storm", 2}, {"Water", 4}, {"Pipe", 8}, {"Erf Connections", 16777216},
    };
    for (const Named& network : kNetworks)
        if (std::strcmp(service, network.text) == 0)
            return network.mask;
    const std::vector<PipeDatabaseEntry> databases = dbfPipeDatabaseList();
    // Databases take the bits from 16 up in list order: entry 0 gives 16, entry 2 gives 64. Entry
    // 19 gives 8388608, the last bit below that of "Erf Connections", so a list longer than 20
    // would collide with it.
    for (std::size_t i = 0; i < databases.size(); ++i)
        if (databases[i].name == service)
            return 16L << i;
    return 0;
}

CClashFormatGrid::CClashFormatGrid() : CCheckGrid("Show Clash") {}

void CClashFormatGrid::SetServices(const char* first, const char* second) {
    m_first.assign(first, strnlen(first, kServiceText));
    m_second.assign(second, strnlen(second, kServiceText));
}

CheckMarker CClashFormatGrid::MarkerPoint(int row) const {
    return {GetNumberRC(row, 5), GetNumberRC(row, 4)};
}

CCheckGrid::ZoomWindow CClashFormatGrid::ZoomAround(int row) const {
    const CheckMarker at = MarkerPoint(row);
    // A 50 by 50 window centred on the marker: (100, 200) gives the corners (125, 175) and (75,
    // 225).
    return {{at.horizontal + 25, at.vertical - 25}, {at.horizontal - 25, at.vertical + 25}};
}

// The long section shows the pipes of the second service that cross it.
void CClashFormatGrid::WriteLongSectionSettings() {
    // With "Water" as second service this stores "4,0".
    const std::string crossing = std::to_string(checkServiceMask(m_second.c_str())) + ",0";
    coreSetJobDefault("LongSection", "CrossingPipes", crossing.c_str());
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,0");
}
