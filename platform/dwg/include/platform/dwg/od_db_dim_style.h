#pragma once
// The dimension settings a dimension, leader or tolerance takes from its
// style, with the overrides the entity carries in its extended data.

#include <cstdint>
#include <string>

struct OdDbDimStyleData {
    int dimclrd = 0, dimclrt = 0;  // colour indexes, 0 by block
    bool dimsah = false;
    double dimasz = 0.18, dimscale = 1, dimexo = 0.0625, dimexe = 0.18, dimtxt = 0.18;
    int dimdec = 4, dimadec = 0, dimlunit = 2;

    // Sets the variable of a DIMSTYLE group code (or an override's code); false for other codes.
    bool SetByCode(int code, double real, std::int64_t integer);
};
