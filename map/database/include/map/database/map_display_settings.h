#pragma once
// The map display settings of the open project ([MapDisplay] of the
// project file), held library-wide.

struct MapDisplaySettings {
    // The spatial index's grid drawn over the map.
    int showIndex = 0;
    int showReference = 0;
    int referenceType = 1;
    int referencePen = 255;
    double referenceSize = 5.0;
    int slowPolys = 0;
    // The map drawn at all, and its legend group on the shortcut bar.
    int showMap = 1;
};

// Reads them from the project (defaults without one), as it opens and after
// the main program changed them, and shows or removes the legend group by
// showMap.
void mapGetDisplaySettings();
const MapDisplaySettings& mapDisplaySettings();
