#pragma once
// The ASCII point imports of the Survey menu: a user layout file's points
// added, a serial file's points added and joined in their blocks, the
// heights of existing points taken from a layout file, and a ModelMaker
// exchange file's points and lines added. Each picks its file and layout
// (the text import wizard, or the exchange file's own), scans the file for
// its square, widens the point database when the points would not fit,
// asks for the destination surfaces where the file's go through the surface
// map and reads the file a second time into the database.

// SURVEYIMPORTYXZ, SURVEYIMPORTSERIAL, SURVEYIMPORTASCIIHGTS and
// SURVEYIMPORTMMAKEREXCHANGE.
void surveyImportAscii();
void surveyImportSerial();
void surveyImportHeight();
void surveyImportMMakerExchange();

// The four commands' driver, by AsciiImportMode.
void surveyImportPoints(int mode);
