// One input read as the current road's design file by the road library's
// readers: the design sections looked up, the rows of the alignments found
// (a section with rows is a section stored), and the module values that come
// from the design file (the chainage range, the crossfall on straights)
// read; the layer names read, written and read back equal; every reading
// ends.
#include <cmath>
#include <cstdlib>

#include "core/ini_list.h"
#include "database/fuzz_site_project.h"
#include "database/points/database_utilities.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_data_tests.h"
#include "shell/road_name_edit_layers.h"

namespace {

void OpenProject() {
    static const bool opened = [] {
        tvfuzz::OpenSiteProject();
        return true;
    }();
    (void)opened;
}

void ReadDesignSections() {
    const bool stored = roadAlignmentStored();
    const bool vertical = roadVerticalStored();
    roadTemplateChosen();
    for (const int step : {0, 3, 5})
        roadDesignSections(step);
    // Without lines there is no design file, and no step lacks its sections.
    const bool empty = dbfGetDesFile()->Count() == 0;
    if (roadDesignSections(0) != (empty || stored) || roadDesignSections(3) != (empty || vertical))
        std::abort();
    if (roadHasVerticalRows(0) && !vertical)
        std::abort();
    roadHasAlignmentRows();
    roadHasVerticalRows(1);
}

void ReadModuleValues() {
    InitSectionEditGlobals();
    InitIndexGlobals();
    InitEdgeGlobals();
    // Both open at the range's start, whatever number it reads as.
    const double opening = roadModules().sectionEdit.openChainage;
    const double start = roadModules().index.range.start;
    if (opening != start && !(std::isnan(opening) && std::isnan(start)))
        std::abort();
}

// What the road name dialog shows is what it saves: the names it reads come
// back the same from the section it writes into the open design file, each
// within its 25 characters. Last, as it rewrites the section.
void ReadLayerNamesBack() {
    INI_LIST& design = *dbfGetDesFile();
    RoadLayerNames read = roadDefaultLayerNames();
    roadReadLayerNames(design, read);
    roadWriteLayerNames(design, read);
    RoadLayerNames again = roadDefaultLayerNames();
    roadReadLayerNames(design, again);
    if (again != read)
        std::abort();
    for (const std::string& name : read) {
        std::size_t characters = 0;
        for (const char c : name)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (characters > kRoadLayerNameLength || name.find(',') != std::string::npos)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    tvfuzz::WriteInput("Site.1.des", data, size);
    dbfResetDesFile();
    ReadDesignSections();
    ReadModuleValues();
    ReadLayerNamesBack();
    dbfResetDesFile();
    return 0;
}
