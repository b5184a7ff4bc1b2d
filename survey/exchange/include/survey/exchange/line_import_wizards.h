#pragma once
// The wizards of the breakline and geographic imports: the text import
// wizard on their kinds, each with its own resources, caption, section
// [BreakImport] or [GeoImport] and fields (text_import_kind.h).

#include "survey/exchange/text_import_dlg.h"

// "Import Breakline File": name, y, x, height and the string marker;
// Finish wants all but the name.
class CBreakImportDlg : public CTextImportDlg {
public:
    static constexpr int kResourceId = 188;
    CBreakImportDlg(CWnd* parent, const ASCII_LAYOUT& layout) : CTextImportDlg(parent, layout, kBreakImportKind) {}
};

// "Geographical Coordinate Import": name, longitude, latitude and height,
// in D.MMSS or decimal degrees; Finish wants longitude and latitude.
class CGeoImportDlg : public CTextImportDlg {
public:
    static constexpr int kResourceId = 192;
    CGeoImportDlg(CWnd* parent, const ASCII_LAYOUT& layout) : CTextImportDlg(parent, layout, kGeoImportKind) {}
};
