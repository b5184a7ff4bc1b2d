#pragma once
// A Quorvale road's design file (text, beside its road file) rewritten as
// this road's design file, version 6.0: its sections in the rows of the
// current design file, plan coordinates and levels moved by the constants.

#include <cstdio>
#include <string>

#include "exchange/old_road_constants.h"

struct OldDesignText {
    std::string text;
    bool templateRows = false;        // the old [TemplateIndex] had rows
    bool superelevationRows = false;  // the old [SuperElevation] had rows
    bool dual = false;                // written "Dual=1"
    // The first row with a value that is no number; empty when none is.
    std::string fault;
};

// The design file of the old road file's name: its extension's first
// character replaced by "D" (r01 gives D01); empty when the file's name has
// no ".".
std::string OldDesignFileName(const std::string& oldRoadPath);
// The new design text of the old design file, read from its top.
OldDesignText ConvertOldDesign(std::FILE* old, const OldRoadConstants& constants);
