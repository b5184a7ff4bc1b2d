/*
 * Walks the settings' range over one layer's records, or over two for a transfer, and prints one
 * line per chainage. SetField and Transfer change and store the record before it is printed, and
 * do so after successful reads. The index holds the two record buffers, one for the listed layer
 * and one for the transfer's source, and both are reused from chainage to chainage.
 */
#include <cstring>

#include "core/string_functions.h"
#include "database/road/road_layer_names.h"
#include "database/road/road_templates.h"
#include "index/index_listings.h"
#include "index/index_range_walk.h"
#include "index/index_record_fields.h"
#include "index/index_report.h"

namespace {

constexpr std::size_t kShownTemplateName = 8;

// The template's name as the listing shows it: cut to 8 characters and a
// "~" when longer, trimmed.
std::string ListedTemplateName(int number) {
    char name[32];
    dbfGetTemplName(number, name);
    if (std::strlen(name) > kShownTemplateName) {
        // The mark takes the ninth place and the text ends after it: a name ABCDEFGHIJ is listed
        // as ABCDEFGH~, which just fills the nine-character column in ListLayer.
        name[kShownTemplateName] = '~';
        name[kShownTemplateName + 1] = '\0';
    }
    coreTrimStr(name);
    return name;
}

std::string LayerName(short layer) {
    char name[32];
    // The returned string holds its own copy of the text, so it outlives the local buffer.
    return dbfRoadLayerName(name, layer, 0);
}

void ListHeading(IndexReport& report, const ChainageIndexSettings& settings, SurfaceWalk walk) {
    report.Add("  Surface Records");
    report.Add("  ===============");
    report.Blank();
    if (walk == SurfaceWalk::Transfer)
        report.Printf("  Transfer details from %s to %s", LayerName(settings.workLayer).c_str(),
                      LayerName(settings.destinationLayer).c_str());
    else
        report.Printf("  Listing :- %s", LayerName(settings.workLayer).c_str());
    report.Blank();
    report.Add("    Chainage Ind Tmp      Bat LCut LFil RCut RFil MLCut MLFil MRCut MRFil Cd");
    report.Blank();
}

void ListLayer(IndexReport& report, double chainage, const LAYBASE& r) {
    const float* slope = r.batterSlopes;
    const float* offset = r.minBatterOffsets;
    report.Printf("  %10.3lf  %2d %-9s %1d%5.1lf%5.1lf%5.1lf%5.1lf %5.2lf %5.2lf %5.2lf %5.2lf %2d", chainage,
                  static_cast<int>(r.areaIndicator), ListedTemplateName(r.templateNumber).c_str(),
                  static_cast<int>(r.batterFlag), double(slope[0]), double(slope[1]), double(slope[2]),
                  double(slope[3]), double(offset[0]), double(offset[1]), double(offset[2]), double(offset[3]),
                  static_cast<int>(r.userCode));
}

// The layer's record at the walk's chainage; an empty one, listed as zeros,
// when it cannot be read, not what the buffer held from the chainage before.
bool GrabLayerOrEmpty(double chainage, short layer, LAYBASE& record) {
    // The result tells the caller whether the record may be stored. Storing the zeros put in after
    // a failed read would write an empty record to the layer.
    if (dbfGrabLayer(chainage, layer, &record) != 0)
        return true;
    record = LAYBASE{};
    return false;
}

}  // namespace

void ListSurfaceRecords(ChainageIndex& index, SurfaceWalk walk) {
    ChainageIndexSettings& settings = chainageIndexSettings();
    IndexReport report("Surface Details (Esc to cancel)");
    ListHeading(report, settings, walk);
    LAYBASE& record = index.layerRecord;
    LAYBASE& source = index.sourceLayerRecord;
    WalkIndexRange(settings.range, settings.escapeFlag, [&](unsigned, double chainage) {
        if (walk == SurfaceWalk::Transfer) {
            // The source is read first and its result kept, since a transfer needs both records.
            const bool sourceRead = GrabLayerOrEmpty(chainage, settings.workLayer, source);
            // An unreadable source would hand on the previous chainage's fields.
            if (GrabLayerOrEmpty(chainage, settings.destinationLayer, record) && sourceRead) {
                TransferLayerFields(source, record, settings.transferFields);
                dbfStoreLayer(chainage, settings.destinationLayer, &record);
            }
        } else if (GrabLayerOrEmpty(chainage, settings.workLayer, record) && walk == SurfaceWalk::SetField) {
            SetLayerField(record, settings.surfaceField, settings.fieldValue);
            dbfStoreLayer(chainage, settings.workLayer, &record);
        }
        ListLayer(report, chainage, record);
    });
}
