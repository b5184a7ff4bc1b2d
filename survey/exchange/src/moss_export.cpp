#include "survey/exchange/moss_export.h"

#include <memory>
#include <vector>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/genio_file.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/moss_chain.h"

namespace {

// The chains of the points the filter passes, in the database's order, each
// of two points or more as a string named by its points; until Escape or a
// failed write.
void WriteFilteredChains(GenioFile& genio) {
    const NAMEFILT& filter = surveyWork().filter;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfPassesFilter(&rec, &filter) != 0) {
            const std::vector<unsigned> chain = surveyTraceMossChain(ref);
            if (chain.size() > 1) {
                bool written = genio.Label(rec.name);
                for (std::size_t i = 0; written && i < chain.size(); ++i) {
                    SURVCOORD point{};
                    dbfGrabCoord(point, chain[i]);
                    written = genio.Point(point.y, point.x, point.z);
                }
                if (!written || !genio.Terminator())
                    return;
            }
        }
        if (surveyMossEscaped())
            return;
    }
}

}  // namespace

std::unique_ptr<GenioFile> surveyOpenMossExport() {
    if (!surveyBeginImport())
        return nullptr;
    char path[MAX_PATH] = "";
    if (dbfSelectSaveFile(path, "Select MOSS file to write to...", "MOSS", "dtl", 0) == 0)
        return nullptr;
    auto genio = std::make_unique<GenioFile>(path, importCommandSettings().mossColumns);
    if (!genio->Open())
        return nullptr;
    return genio;
}

void surveyExportMoss() {
    const std::unique_ptr<GenioFile> opened = surveyOpenMossExport();
    if (opened == nullptr)
        return;
    GenioFile& genio = *opened;
    dbfDispStatus("Translating DTM to Moss (Esc to cancel)", 4);
    const CPacedMessagePolls paced;
    if (genio.Header()) {
        dbfDispStatus("Initializing site (Esc to cancel)", 1);
        surveyClearMossMarks();
        dbfDispStatus(nullptr, 2);
        // One filter after another writes into the one file; the lines
        // written before are marked, so no string comes twice.
        while (!surveyMossEscaped() && dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) != 0)
            WriteFilteredChains(genio);
    }
    genio.Close();
    dbfDispStatus(nullptr, 5);
}
