#pragma once
// Reading, writing, adding, removing and finding single points of the open
// point database by their point reference (bucket x 500 + slot; 0 = none).

#include <functional>
#include <span>

#include "database/points/survey_coord.h"

class tPointImage;
struct NAMEFILT;
struct PNT_3D_record;
struct RRect;

// False, rec unchanged, when ref names no point of the file: 0, a slot past
// its bucket's count (a removed point's) or a bucket the file does not have
// (a damaged file, told once per open database).
bool dbfGrabCoord(SURVCOORD& rec, unsigned ref);
// A position in another block is stored as dbfEditCoord would: the point
// joins that block's chain under a new reference, its lines following it.
void dbfStoreCoord(SURVCOORD& rec, unsigned ref, int dirtyView);
void dbfStoreCoordFlags(SURVCOORD& rec, unsigned ref);
// Only the work reference (bytes 140 to 143) of ref's record, as
// dbfSetWorkRef and dbfStoreCoordFlags would store it, for a pass that
// keeps the rest of the records it read.
void dbfStoreWorkRef(unsigned ref, unsigned value);
// The same for each of stores in turn: a pass that numbers a walk's records
// stores them in the walk's order, many of a bucket one after another.
struct tWorkRefStore {
    unsigned ref, value;
};
void dbfStoreWorkRefs(std::span<const tWorkRefStore> stores);
int dbfAddCoord(SURVCOORD& rec, unsigned& ref);
// Whether the open database's projection holds rec's position, as an add
// or an edit checks it, without telling.
bool dbfCoordStorable(const SURVCOORD& rec);
unsigned dbfRemCoord(unsigned ref);
// As dbfRemCoord, with next read as dbfGrabCoord would read the returned
// reference (unchanged when it is 0): a walk that removes as it goes need not
// read again the point the removal put in its way.
unsigned dbfRemCoordGrabNext(unsigned ref, SURVCOORD& next);
// As above, with movedFrom the reference the point now at ref had before
// the removal packed its bucket (0 when none moved): what holds references
// of the bucket's points follows them with it.
unsigned dbfRemCoordGrabNext(unsigned ref, SURVCOORD& next, unsigned& movedFrom);
unsigned dbfEditCoord(SURVCOORD& rec, unsigned ref);
void dbfPackStruct(char* name, double y, double x, double z, unsigned short surface, SURVCOORD& rec);
void dbfScanLimits(RRect* window);
unsigned dbfStartCoord(SURVCOORD& rec, RRect* window);
unsigned dbfNextCoord(SURVCOORD& rec, unsigned& ref);
// As dbfNextCoord, past the records whose image accept refuses: those are
// not decoded, for a walk that acts on few of the points it meets. accept
// reads the image alone, making no database call.
using tPointImageTest = std::function<bool(const tPointImage&)>;
unsigned dbfNextCoordWhere(SURVCOORD& rec, unsigned& ref, const tPointImageTest& accept);
// While on, the walks also meet the points no surface shows (surface 0, the
// temporary one, and inactive surfaces). A repaint walks too: put it off
// before waiting messages are let through.
void dbfSetRawWalk(bool on);
unsigned dbfFindClosest(PNT_3D_record pos, NAMEFILT* filter, int useFilter, int show);
unsigned dbfFindClosestInRect(RRect window, PNT_3D_record pos, NAMEFILT* filter, int useFilter, int show);
int dbfFindName(char* name, unsigned& ref, SURVCOORD& rec);
int dbfSearchName(const char* name, unsigned& ref, SURVCOORD& rec, int restart);
int dbfCoordExists(SURVCOORD& rec, unsigned ref);
