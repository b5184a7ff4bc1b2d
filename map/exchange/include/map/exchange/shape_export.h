#pragma once
// Chosen themes written as one shapefile (with its DBF table) or one MapInfo
// TAB or MIF file each, into a folder.

#include <string>

class CMultiSelectThemeDlg;

// decimals: those of decimal columns without a scale of their own; latLong 1
// writes longitudes and latitudes. folder gets its separator when it lacks one.
void mapExportShape(std::string& folder, int decimals, int latLong, const CMultiSelectThemeDlg& themes);
// mif 1 writes MIF/MID, 0 TAB.
void mapExportMapInfo(std::string& folder, int mif, int latLong, const CMultiSelectThemeDlg& themes);
