// The road's sections from one chainage to the next, strip by strip.

#include <cmath>
#include <memory>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "road_tin_emitter.h"
#include "road_tin_strip.h"

namespace {

constexpr const char* kProgress = "Translating Road Cross sections...please wait";

std::unique_ptr<UI_LIST> SectionAt(unsigned record, short layer) {
    CHGBASE chainage{};
    auto list = std::make_unique<UI_LIST>();
    if (dbfGrabChg(record, &chainage) == 0 || dbfGetCoordList(&chainage, list.get(), layer, 0, 0, 0, 0) == 0)
        return nullptr;
    return list;
}

enum class tStripsEnd { kDone, kNoSection, kWriteFailed };

// Every strip whose first section lies before the last chainage; last is
// the last section built, also when a later one could not be.
tStripsEnd Strips(short layer, double from, double to, tTinEmitter& out, std::unique_ptr<UI_LIST>& last) {
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) == 1;
    double chainage = from;
    for (unsigned record = dbfFindChainage(chainage, 0); record != 0 && chainage < to - coreTolerance(to);) {
        dbfDispGraph(static_cast<int>(chainage), static_cast<int>(to), kProgress);
        last = SectionAt(record, layer);
        if (last == nullptr)
            return tStripsEnd::kNoSection;
        std::unique_ptr<UI_LIST> first = std::move(last);
        record = dbfNextChainage(chainage, 0);
        if (record == 0) {
            last = std::move(first);
            return tStripsEnd::kDone;
        }
        last = SectionAt(record, layer);
        if (last == nullptr) {
            last = std::move(first);  // still joined in order, as the last built
            return tStripsEnd::kNoSection;
        }
        tTinSection a(*first), b(*last);
        dbfChooseTinStarts(a, b);
        if (!dbfEmitTinStrip(a, b, dual, out))
            return tStripsEnd::kWriteFailed;
    }
    return tStripsEnd::kDone;
}

}  // namespace

int dbfExportTin(short layer, unsigned surface, FILE* file, double from, double to, char,
                 COutputWnd* output) {
    double last = to;
    dbfFindChainage(last, 0);
    dbfDispGraph(0, 0, kProgress);
    tTinEmitter out(surface, file, output);
    std::unique_ptr<UI_LIST> lastSection;
    const tStripsEnd end = Strips(layer, from, last, out, lastSection);
    dbfDispGraph(0, 0, nullptr);
    if (file == nullptr && lastSection != nullptr) {
        out.Reset(true);
        out.LinkInOrder(*lastSection);
    }
    if (end == tStripsEnd::kNoSection)
        ErrorMessage("Not enough data in Cross Sections to generate a TIN file, Aborting Export");
    return end == tStripsEnd::kDone ? 1 : 0;
}
