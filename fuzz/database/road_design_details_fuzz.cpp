// One input read as a road's design file for its horizontal alignment
// details: the alignment read from [HorizontalElements] and
// [HorizontalAlignment] must end, every element's labels from templates of
// every field stay within 254 characters, and the details draw on the site
// and write to a site DXF export whose writer flushes whole.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "../cad/cad_fuzz_window.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_road_details.h"
#include "fuzz_site_project.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"
#include "site_road_details_geometry.h"
#include "site_road_details_read.h"

namespace {

// Every field, with and without decimals, and a long run of them.
const char* const kTemplates[] = {
    "{PI}\\N{RADIUS} {TR_IN.1} {TR_OUT.0} {CURVE_LEN.9} {BACK_DIR} {FRONT_DIR} {TAN_IN} {TAN_OUT} {I}",
    ("{PI_Y.2},{PI_X.2} {CC_Y} {CC_X} {ECC_Y} {ECC_X} {BCC_Y} {BCC_X} {STRAIGHT_IN} {STRAIGHT_OUT} "
     "{CURVE_DIR}"),
    "{RADIUS.300}{PI_X.254}{PI.2}{UNKNOWN_TOKEN_LONGER_THAN_EIGHTEEN}}{",
};

// A project Site.tvp in the private folder, so that road 1's design file is
// its Site.1.des.
void OpenProject() {
    static const bool opened = [] {
        tvfuzz::OpenSiteProject();
        coreSetJobDefault("Vazuv", "PIDetails", "{PI}\\N{I}\\N{RADIUS.1},10,2,5,1,1,1,4");
        coreSetJobDefault("Vazuv", "CurveDetails", "{CURVE_DIR} {RADIUS.0}\\N{CURVE_LEN},6,3,7,1,1");
        coreFlushJobDefault();
        return true;
    }();
    (void)opened;
}

void ReadAndLabel(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        std::abort();
    UI_LIST elements;
    SiteReadRoadAlignment(file, elements);
    std::fclose(file);
    for (UI_ELEMENT* at = elements.First(); at != nullptr; at = at->Next()) {
        auto& element = *static_cast<RoadHorEle*>(at);
        if (std::strlen(element.name) >= sizeof element.name)
            std::abort();
        SiteRoadElementBend(element);
        for (const char* labelTemplate : kTemplates) {
            char label[256];
            std::memset(label, 'x', sizeof label);
            dbfExpandRoadLabel(label, labelTemplate, element);
            if (std::memchr(label, '\0', 255) == nullptr)
                std::abort();  // more than 254 characters
        }
    }
}

void DrawAndExport() {
    dbfPlotRoadDetails(1, "Road1Curves", nullptr);
    FILE* dxf = std::fopen(tvfuzz::PathOf("site.dxf").c_str(), "wb");
    if (dxf == nullptr)
        std::abort();
    {
        tSiteDxfWriter out(dxf, 1);
        dbfPlotRoadDetails(1, "ROADS", &out);
        if (!out.Flush())
            std::abort();
    }
    std::fclose(dxf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    tvfuzz::FreshCadWindow();
    ReadAndLabel(tvfuzz::WriteInput("Site.1.des", data, size));
    DrawAndExport();
    return 0;
}
