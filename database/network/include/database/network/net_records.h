#pragma once
// The network record functions: the one way the sewer and storm code reads
// and writes network table records. They hide the zero-padded number texts
// of SUBNET, BRANCH and LINKNO, the blank padding of text fields and the
// computed report columns; they propose node and erf names and fill new
// records with the network's defaults. A field the table lacks is no error:
// reads give 0, false or an untouched buffer, writes do nothing.

#include "platform/win/windefs.h"

struct DATA4St;
class TINIFile;

// Seek in the selected tag; 0 when found. A deleted match is passed over
// once (seek-next) unless keepDeleted is set.
int netSeek(DATA4St* table, const char* key, BYTE keepDeleted);

// The field's text, blank-padded to its width (the buffer holds the width
// plus one); trim 1 removes trailing blanks.
void netGetString(DATA4St* table, const char* field, char* destination, BYTE trim);
bool netGetBool(DATA4St* table, const char* field);
// SUBNET, BRANCH and LINKNO are read from their zero-padded text.
int netGetInt(DATA4St* table, const char* field);
long netGetLong(DATA4St* table, const char* field);
double netGetDouble(DATA4St* table, const char* field);
// The text trimmed, leading zeros dropped, read as a decimal integer.
int netGetPaddedInt(DATA4St* table, const char* field);
// The same of a field's text already read.
int netPaddedIntOfText(const char* fieldText);

void netPutString(DATA4St* table, const char* field, const char* text);
void netPutBool(DATA4St* table, const char* field, BYTE flag);
// SUBNET, BRANCH and LINKNO are written zero-padded to the field's width.
void netPutInt(DATA4St* table, const char* field, int value);
void netPutLong(DATA4St* table, const char* field, long value);
void netPutDouble(DATA4St* table, const char* field, double value);
void netPutPaddedInt(DATA4St* table, const char* field, int value);

// Moves to the record when it is one of the table's; otherwise nothing.
void netGoRecord(DATA4St* table, long recordNumber);

// The record number of the node (erf) of exactly that name, 0 when none;
// the caller's tag and record stay as they were.
long netFindNode(DATA4St* table, const char* name);
long netFindErf(DATA4St* table, const char* erfNumber);
// The name after this one: S12 gives S13, S1A gives S1B, S009 gives S010.
// Each returns its own buffer, overwritten by its next call.
const char* netNextName(const char* name);
// The proposal for the node (erf) after the last record; "" when the table
// is empty, the last name is blank or the proposal is taken.
const char* netNextNodeName(DATA4St* table);
const char* netNextErfName(DATA4St* table);

// Fill the current record with the defaults of the network's settings
// (moduleFlag 1: the sewer network's).
void netApplyLinkDefaults(DATA4St* table, TINIFile* settings, int moduleFlag);
void netApplyErfDefaults(DATA4St* table, TINIFile* settings);

// Print width and kind letter of a report column; a field the table lacks
// leaves the caller's preset values.
void netGetFieldFormat(DATA4St* table, const char* column, int& width, int& kind);
// The display text of a report column of the current record ("Unknown"
// when it has none); the destination holds 256 bytes.
void netGetFieldText(DATA4St* table, TINIFile* settings, const char* column, char* destination);
// Size texts ("2 x 300", "1200 x 600"); a link of no sized kind keeps the
// destination's text.
void netFormatLinkSize(DATA4St* table, TINIFile* settings, const char* size1Field, const char* size2Field,
                       char* destination);
void netFormatSwmmLinkSize(DATA4St* table, TINIFile* settings, const char* size1Field, const char* size2Field,
                           const char* size3Field, char* destination);
// The link's vertical size in millimetres, 0 for a kind without one.
int netGetLinkHeight(DATA4St* table, TINIFile* settings);
// "3 x Residential", or "" for no count or a text beginning with None.
void netFormatCountText(DATA4St* table, const char* countField, const char* textField, char* destination);
