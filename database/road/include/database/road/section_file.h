#pragma once
// The open road's section file (its work copy): chainages in ascending order
// with their layers, cross sections and extra data. Everything works on the
// record under the cursor, which find, next, previous and insert move; with
// no file open the calls return 0. Layers are 1..128.

#include <cstdio>

#include "database/road/road_records.h"
#include "database/strings/xsection.h"

// The chainage to 0.001: floor(x * 1000 + 0.5) / 1000.
double dbfRoundChg(double chainage);

// The record of the chainage, or of the next higher one, or of the last when
// none is higher; chainage becomes the one found (kNoChainage when none).
// all 0 passes over switched-off chainages.
unsigned dbfFindChainage(double& chainage, int all);
unsigned dbfNextChainage(double& chainage, int all);
unsigned dbfPrevChainage(double& chainage, int all);
// The chainage's record, inserted in order when new (x = y = 0); record
// receives it.
unsigned dbfInsertChainage(double chainage, CHGBASE* record);

int dbfGrabChg(unsigned recordNumber, CHGBASE* record);
int dbfStoreChg(unsigned recordNumber, CHGBASE* record);
// The layer of the cursor's chainage, made empty when it has none.
int dbfGrabLayer(double chainage, short layer, LAYBASE* record);
int dbfStoreLayer(double chainage, short layer, LAYBASE* record);
int dbfGrabSect(double chainage, short layer, XSECTION* section);
// Stores the section at the chainage, making the chainage and the layer when
// needed.
int dbfStoreSect(double chainage, short layer, XSECTION* section);
int dbfGrabExtra(double chainage, CHGDATA* record);
int dbfStoreExtra(double chainage, CHGDATA* record);
// Deletes the chainage (exact match) with everything it holds.
int dbfDelChainage(double chainage);
// Clears the layer's results and stores it back.
void dbfResetLayerFlags(double chainage, short layer, LAYBASE* record);

// Makes path (created when missing) the open section file; 1 on success.
int dbfRoadOpenFile(const char* path);
// Writes the header image over record 0 and closes the open section file.
void dbfRoadSectionsClose();
// Held, the open file's writes wait in memory (every read sees them) and
// reach the disk, in file order, when released, when the file is closed, or
// when several megabytes wait: the many small writes of a bulk run (a
// coordination's chainages) become a few large ones. A delete's cut of the
// file waits for them too. The hold lasts across a close and an open.
void dbfRoadHoldWrites();
// Ends the hold; 0 when a write held since it began failed (its message was
// shown then).
int dbfRoadReleaseWrites();
// Writes what is held now and goes on holding; 0 when a write held since
// the hold began failed (its message was shown then).
int dbfRoadWriteHeld();
// The open section file's header image (the cursor, count and changed flag).
const SECHEAD& dbfRoadSectionHeader();

// Read-only views of any road's section file, the cursor kept in the caller's
// header copy.
FILE* viewRoadOpenFile(const char* path, SECHEAD& header);
unsigned viewFindChainage(double& chainage, int all, FILE* file, SECHEAD& header);
unsigned viewNextChainage(double& chainage, int all, FILE* file, SECHEAD& header);
unsigned viewPrevChainage(double& chainage, int all, FILE* file, SECHEAD& header);
int viewGrabChg(unsigned recordNumber, CHGBASE* record, FILE* file);
int viewGrabSect(double chainage, short layer, XSECTION* section, FILE* file, SECHEAD& header);
