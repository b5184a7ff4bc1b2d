/*
 * Opens a database file into the shared state: it closes the earlier one, recognises the file by
 * its first four bytes, checks its pages, settles version and projection with the project, and
 * builds the bucket index. The order matters, because the version upgrade may write to the file
 * and the index follows links without testing them, so both must come after the check. A refusal
 * shows its message and closes the file, while a file error part way through is tidied up in
 * dbfOpenDbase.
 */
#include <strings.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "header_projection.h"
#include "platform/proj/projection.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_changes.h"
#include "point_coords.h"
#include "point_database_check.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_view.h"

namespace {

constexpr const char* kUpgraded = "The terrain database has been upgraded and should be saved";

bool refuse(const char* text) {
    ErrorMessage(text);
    // Closes the page file alone, as dbfCloseDbase would also write back the header and changed
    // buckets. The result is false so that callers can return it directly.
    dbfDbaseState().file.Close();
    return false;
}

bool sameProjection(const DbfHeader& h) {
    // The doubles are compared exactly, so a scale factor or false easting that differs in its
    // last digit counts as a mismatch.
    return h.datum == projGetDatumNumber() && h.projection == projGetProjectionNumber() &&
           h.scaleFactor == projGetScaleFactor() && h.latitudeOrigin == projGetLatitudeOrigin() &&
           h.falseEasting == projGetFalseEasting() && h.falseNorthing == projGetFalseNorthing() &&
           h.hemisphereFlag == (projGetHemisphere() == 0 ? 1u : 0u) && h.primeMeridian == projGetLO();
}

void projectTakesFileProjection(const DbfHeader& h) {
    // The file's flag is the inverse of the project's number: flag 1 gives hemisphere 0, and flag
    // 0 gives 1.
    coreSetJobDefaultInt("Global", "Hemisphere", 1 - static_cast<int>(h.hemisphereFlag));
    coreSetJobDefaultInt("Global", "Projection", h.projection);
    coreSetJobDefaultInt("Global", "Datum", h.datum);
    coreSetJobDefaultInt("Global", "PrimeMeridian", h.primeMeridian);
    coreSetJobDefaultDouble("Global", "LatitudeOrigin", h.latitudeOrigin, 0);
    coreSetJobDefaultDouble("Global", "MeridianScale", h.scaleFactor, 5);
    coreSetJobDefaultDouble("Global", "FalseEasting", h.falseEasting, 3);
    coreSetJobDefaultDouble("Global", "FalseNorthing", h.falseNorthing, 3);
    coreFlushJobDefault();
    // Comes after all eight settings are stored, so that the projection is not set up from a
    // mixture of old and new values.
    projInitGlobalConstants();
}

std::string datumName(int datum) {
    char name[256] = "";
    projGetDatumName(datum, name, sizeof name);
    return name;
}

// Versions 600 and 601 become 602; the projection must then match the project's.
bool agreeOnProjection(DbfHeader& h) {
    DbaseState& s = dbfDbaseState();
    // A 600 file takes over the project's projection, so the datum alone is compared and a
    // different one refuses the file. The new header is written at once, and the comparison
    // further down is skipped.
    if (h.version == 600) {
        if (h.datum != projGetDatumNumber()) {
            char text[1024];
            std::snprintf(
                text, sizeof text,
                "Database datum does not match Project datum.\nOriginal datum = %s, New datum = %s\nYou "
                "should apply a datum change before using this file.",
                datumName(h.datum).c_str(), datumName(projGetDatumNumber()).c_str());
            return refuse(text);
        }
        dbfDispStatus("Upgrading database version", 1);
        h.version = kDbaseVersion;
        dbfHeaderTakeProjectProjection(h);
        dbfWriteHeader();
        dbfDispStatus(nullptr, 2);
        s.changed = true;
        InfoMessage(kUpgraded);
        return true;
    }
    if (h.version == 601) {
        // A projection number outside -1..1 becomes -1, so 7 is read as -1. Unlike a 600 file,
        // this one goes on to the comparison with the project, and its header is not written here,
        // only marked as changed.
        if (h.projection < -1 || h.projection > 1)
            h.projection = -1;
        h.version = kDbaseVersion;
        s.changed = true;
        InfoMessage(kUpgraded);
    }
    if (sameProjection(h))
        return true;
    // Any answer but Yes refuses the file. Yes changes the project's settings and leaves the
    // header as it is.
    if (MessageBox(
            nullptr,
            "Projection parameters in database do not match those in project\n\nWould you like the project "
            "updated ?",
            "Projection Mismatch", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return refuse("Unable to open terrain database");
    projectTakesFileProjection(h);
    return true;
}

void readSurfaceSettings(DbfHeader& h) {
    for (int s = 1; s <= kSurfaceCount; ++s) {
        char key[16];
        char fallback[32];
        char value[256];
        std::snprintf(key, sizeof key, "Surf%d", s);
        std::snprintf(fallback, sizeof fallback, "Surface %d,1,1,1", s);
        coreGetJobDefault("Terrain", key, fallback, value, sizeof value);
        int shown = 0;
        int active = 0;
        int lines = 0;
        const char* comma = std::strchr(value, ',');
        if (comma != nullptr)
            std::sscanf(comma + 1, "%d,%d,%d", &shown, &active, &lines);
        h.surfaces[s - 1] = static_cast<unsigned char>((active != 0 ? 0x01 : 0) | (shown != 0 ? 0x02 : 0));
        dbfSetShowLine(static_cast<unsigned short>(s), lines, 0);
    }
}

void buildBucketList(const std::vector<PageHeader>& pages) {
    constexpr const char* kBuilding = "Building dynamic block list";
    DbaseState& s = dbfDbaseState();
    dbfDispStatus(kBuilding, 1);
    dbfDispGraph(0, 0, kBuilding);  // the bar shows
    s.blocks.fill(0);
    s.buckets.assign(pages.size(), {});
    s.bucketsExist = true;
    dbfClearCacheSlots();
    s.currentSlot = 0;
    s.protectedBucket = 0;
    for (std::uint32_t p = 1; p <= pages.size(); ++p) {
        // Pages and buckets both count from 1 but need not agree: page 3 holding bucket 8 sets
        // buckets[7].page to 3. Free pages are entered too, so every bucket number has its page.
        s.buckets[pages[p - 1].bucket - 1].page = p;
        s.pointCount += pages[p - 1].count;
    }
    // A chain's block is that of its first bucket's first record: every
    // bucket of it is given that block, so that an iteration, which goes on
    // from the block of the bucket that ends a chain, always moves forward.
    const int total = static_cast<int>(s.header.pagesInUse);
    for (std::uint32_t p = 1; p <= s.header.pagesInUse; ++p) {
        dbfDispGraph(static_cast<int>(p), total, kBuilding);
        if (pages[p - 1].previous != 0)
            continue;
        unsigned char image[kSurvCoordSize];
        if (!s.file.Read(dbfPageOffset(p) + kPageHeaderSize, image, sizeof image))
            dbfFileError();
        SURVCOORD first;
        dbfDecodeCoord(image, first);
        const std::uint16_t block = dbfStoredBlock(first);
        s.blocks[block] = pages[p - 1].bucket;
        // This walk ends because dbfCheckDbase has shown the links to be mirrored and each chain
        // to start at a head, which rules out a ring.
        for (std::uint32_t bucket = pages[p - 1].bucket; bucket != 0;) {
            BucketEntry& entry = s.buckets[bucket - 1];
            entry.block = block;
            bucket = pages[entry.page - 1].next;
        }
    }
    dbfDispGraph(0, 0, nullptr);  // and goes
    dbfDispStatus(nullptr, 2);
    // The bar ran messages while the list was half built.
    dbfNotePointsChanged();
}

// The chainage labels of the road displays.
void readRoadLabels(char (&labels)[4][10]) {
    static constexpr const char* kKeys[] = {"BTC", "BC", "EC", "ETC"};
    // The key doubles as the fallback, so a project without a setting for BC shows "BC".
    for (int i = 0; i < 4; ++i)
        coreGetJobDefault("RoadLabel", kKeys[i], kKeys[i], labels[i], sizeof labels[i]);
}

bool openDbase(const char* file, int fullOpen) {
    DbaseState& s = dbfDbaseState();
    projInitGlobalConstants();
    dbfCloseDbase();
    // Cleared here because dbfCloseDbase does not reset the flag itself. An upgrade further down
    // may set it again.
    s.changed = false;
    dbfForgetSurfaceNames();
    s.pointCount = 0;
    s.damagedReferenceShown = false;
    s.hand = 1;
    const std::string path = winLocalPath(file);
    if (!s.file.Open(path))
        return false;
    unsigned char image[kHeaderSize] = {};
    // The result needs no test: the image starts as zeros, so a read that brings nothing fails the
    // signature test just as a foreign file does.
    s.file.Read(0, image, 4);
    if (strncasecmp(reinterpret_cast<const char*>(image), "XXXY", 4) != 0)
        return refuse(std::memcmp(image, "XXXX", 4) == 0
                          ? "You must import this old format file in order to open it"
                          : "Terrain file is not a valid DTM file");
    DbfHeader& h = s.header;
    h = {};
    const bool whole = s.file.Read(0, image, sizeof image);
    dbfDecodeHeader(image, h);
    // A file too short for a whole header is reported as damaged at its own length, and the partly
    // filled header is not checked.
    const DbaseCheck check = whole ? dbfCheckDbase(s.file, h) : DbaseCheck{false, s.file.Size(), {}};
    if (!check.sound) {
        const std::string text = "The terrain database " + path + " is damaged at byte " +
                                 std::to_string(check.offset) + " and cannot be opened";
        return refuse(text.c_str());
    }
    h.limitsValid = 0;
    if (!agreeOnProjection(h))
        return false;
    // Must follow the agreement, which may have changed the project's projection, and precede
    // buildBucketList, which turns stored coordinates into blocks.
    dbfTakeProjection();
    // With fullOpen 0 the surface bytes stay as the file holds them and no drawing is set up;
    // Reopen in point_duplicates.cpp opens its work copy this way.
    if (fullOpen != 0)
        readSurfaceSettings(h);
    buildBucketList(check.pages);
    dbfSetViewDirty();
    if (fullOpen != 0)
        dbfSetupDrawing(0);
    RRect limits;
    dbfBuckLimit(&limits, 0);
    s.currentSlot = 0;
    readRoadLabels(s.roadLabels);
    return true;
}

}  // namespace

int dbfOpenDbase(const char* file, int fullOpen) {
    const int opened = dbfCommand(0, [&] { return openDbase(file, fullOpen) ? 1 : 0; });
    // A refusal has already closed the file, so it is still open here only after a command ended
    // early. The index is dropped and the file closed directly, because dbfCloseDbase would first
    // write back a half-opened database.
    if (opened == 0 && dbfDbaseState().file.IsOpen()) {
        dbfDbaseState().buckets = {};
        dbfDbaseState().bucketsExist = false;
        dbfDbaseState().file.Close();
    }
    return opened;
}
