#pragma once
// The current road exchanged with the MOSS road design package as GENIO
// files. ROADEXPORTMOSS writes its horizontal alignment (HALGN), the
// vertical alignment of its left or single carriageway (VERAT) and the
// strings of a road layer's cross sections; ROADIMPORTMOSS reads a HALGN
// and a VERAT file into its design file's alignments.

void roadExportMOSS();
void roadImportMOSS();
