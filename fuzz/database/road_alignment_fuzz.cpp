// One input read as road 1's design file and walked by the crossing-pipe
// finder: as a road alignment ([HorizontalElements], mode 0) and as a road
// pipe design's pipe line ([PipeLong], [ManHoleCoord], [ManHole], mode 4),
// against water pipes across the plane and the file's own pipe design.
// Every walk must end, and every crossing's offsets and levels be finite.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "../cad/cad_fuzz_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/ui_list.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/link_records.h"
#include "database/points/database_app.h"
#include "fuzz_site_project.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

void OpenProject() {
    static const bool opened = (tvfuzz::OpenSiteProject(), true);
    (void)opened;
}

// A fan of long water pipes through the origin and a grid of short ones,
// so that alignments anywhere near the seeds meet some.
bool WaterPipes(void*, LinkRecord& record, bool first, char* text, char*) {
    static int next = 0;
    if (text != nullptr)
        return false;  // no water long section
    if (first)
        next = 0;
    if (next >= 80)
        return false;
    record = LinkRecord{};
    std::strcpy(record.node, "W");
    std::strcpy(record.nextNode, "X");
    if (next < 16) {
        const double a = next * 3.14159265358979 / 16;
        record.startX = -5000 * std::cos(a), record.startY = -5000 * std::sin(a);
        record.endX = -record.startX, record.endY = -record.startY;
    } else {
        const int cell = next - 16;
        record.startX = -400 + 100 * (cell % 8), record.startY = -400 + 100 * (cell / 8);
        record.endX = record.startX + 60, record.endY = record.startY + 45;
    }
    record.inletLevel = 100, record.outletLevel = 99;
    record.size3 = 300;
    ++next;
    return true;
}

bool Finite(double value) {
    return std::isfinite(value);
}

void Walk(INI_LIST& lines, const std::string& path, int mode, int along) {
    UI_LIST list;
    CPipeCrossing finder(&lines, path.c_str(), nullptr, mode);
    finder.CollectAlignment(&list, mode, CPipeCrossing::kWater | CPipeCrossing::kRoadPipes, 1, along);
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next()) {
        const auto* c = static_cast<const CrossEle*>(e);
        if (!Finite(c->offset) || !Finite(c->level) || !Finite(c->secondOffset) || !Finite(c->secondLevel))
            std::abort();
    }
    CPipeCrossing::GroupByNode(&list);
    CPipeCrossing::SortByOffset(&list, 0, 0);
    double last = -HUGE_VAL;
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next()) {
        const double offset = static_cast<const CrossEle*>(e)->offset;
        if (offset < last)
            std::abort();  // not in order
        last = offset;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    dbfFlowmereSetDataHook(&WaterPipes);
    const std::string path = tvfuzz::WriteInput("Site.1.des", data, size);
    INI_LIST lines(path.c_str());
    Walk(lines, path, CPipeCrossing::kRoad, 0);
    Walk(lines, path, CPipeCrossing::kRoadPipeLine, 1);
    dbfFlowmereSetDataHook(nullptr);
    return 0;
}
