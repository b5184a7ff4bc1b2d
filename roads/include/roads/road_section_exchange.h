#pragma once
// The ASCII section exchange of the current road: cross sections, cards
// and long sections read from text files into a layer over a chainage
// range (ROADIMPORTCROSS, ROADIMPORTCARDSCROSS, ROADIMPORTLONG), and a
// layer's sections over a range written to such files (ROADEXPORTCROSS,
// ROADEXPORTCARDSCROSS, ROADEXPORTLONG). Each lists what it read or wrote
// in the report window.

void roadImportCross();
void roadImportCardsCross();
void roadImportLong();
void roadExportCross();
void roadExportCardsCross();
void roadExportLong();
