/*
 * Holds one shared instance of each, built at first use and kept until exit.
 */
#include "point_identify_state.h"

PointIdPens& terrainPointIdPens() {
    static PointIdPens pens;
    return pens;
}

MarkBankSettings& terrainMarkBankSettings() {
    static MarkBankSettings settings;
    return settings;
}

BankPolygon& terrainBankPolygon() {
    static BankPolygon polygon;
    return polygon;
}
