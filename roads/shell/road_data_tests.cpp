#include "shell/road_data_tests.h"

#include <cmath>
#include <memory>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "shell/design_section.h"
#include "shell/road_settings.h"

namespace {

constexpr short kVerticalLayer = 128;

bool IsZero(double chainage) {
    return std::fabs(chainage) <= 1e-12;
}

bool DesignHas(const char* section) {
    int first = 0;
    int last = 0;
    return dbfGetDesFile()->GetSectionLimits(section, &first, &last) != 0;
}

// The road's section file, open while the look lasts. The road is started
// first as a road command starts it: its work file opened alone would be
// made empty, read as a road without sections, and offered for recovery over
// the road's own file when the road is next started.
class SectionLook {
public:
    SectionLook() : m_open((dbfRoadInit(1, 1), dbfRoadOpen() != 0)) {}
    ~SectionLook() {
        if (m_open)
            dbfRoadClose();
    }
    SectionLook(const SectionLook&) = delete;
    SectionLook& operator=(const SectionLook&) = delete;
    bool Open() const { return m_open; }

    // The section found at the middle of the first and last chainage;
    // false when the road has none.
    bool Middle(double& chainage) const {
        double first = kFirstChainage;
        double last = kNoChainage;
        if (dbfFindChainage(first, 1) == 0 || dbfFindChainage(last, 1) == 0)
            return false;
        chainage = (first + last) / 2;
        return dbfFindChainage(chainage, 1) != 0;
    }

    static int Points(double chainage, short layer) {
        auto section = std::make_unique<XSECTION>();
        if (dbfGrabSect(chainage, layer, section.get()) == 0)
            return 0;
        return section->count;
    }

private:
    bool m_open;
};

// The middle section's points on the layer; -1 when there is no middle
// section or it lies at 0.
int MiddlePoints(short layer) {
    const SectionLook look;
    double middle = 0.0;
    if (!look.Open() || !look.Middle(middle) || IsZero(middle))
        return -1;
    return SectionLook::Points(middle, layer);
}

}  // namespace

bool roadAlignmentStored() {
    return DesignHas("HorizontalElements");
}

bool roadVerticalStored() {
    return DesignHas("LeftVertAlignment");
}

bool roadTemplateChosen() {
    return DesignHas("TemplateIndex");
}

bool roadDesignSections(int step) {
    if (dbfGetDesFile()->Count() == 0)
        return true;
    switch (step) {
    case 0:
        return DesignHas("HorizontalElements");
    case 3:
        return DesignHas("LeftVertAlignment");
    case 5:
        return DesignHas("SuperElevation_Grade") && DesignHas("SuperElevation_Width") &&
               DesignHas("SuperElevation_Template");
    default:
        return true;
    }
}

bool roadChainagesExist() {
    const SectionLook look;
    double chainage = kNoChainage;
    if (!look.Open() || dbfFindChainage(chainage, 1) == 0)
        return false;
    // Without a chainage before the last, the road has none to speak of.
    return dbfPrevChainage(chainage, 1) != 0 && !IsZero(chainage);
}

bool roadVerticalLevelsExist() {
    return MiddlePoints(kVerticalLayer) >= 1;
}

bool roadTemplateApplied() {
    return MiddlePoints(LoadApplySurface("ApplyWorkSurf", "WorkSurf", 0)) >= 3;
}

bool roadGroundExtracted() {
    int edgeLevels = 0;
    int groundSections = 0;
    dbfRoadGetSkewFlags(edgeLevels, groundSections);
    if (groundSections != 0)
        return false;
    const SectionLook look;
    double chainage = 0.0;
    if (!look.Open() || !look.Middle(chainage) || IsZero(chainage))
        return false;
    if (dbfPrevChainage(chainage, 1) == 0 || IsZero(chainage))
        return false;
    const short ground = static_cast<short>(coreGetJobDefaultInt("Terrain", "StoreSurf", 1));
    return SectionLook::Points(chainage, ground) > 1;
}

bool roadHasAlignmentRows() {
    return roadDesignSectionHasRow(dbfGetDesFile(), "HorizontalAlignment");
}

bool roadHasVerticalRows(int side) {
    return roadDesignSectionHasRow(dbfGetDesFile(), side == 0 ? "LeftVertAlignment" : "RightVertAlignment");
}
