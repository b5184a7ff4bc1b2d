#pragma once
// The working state every survey command shares: the line reports, file
// lines and messages are formatted in before they are handed on, the current
// point filter and the fence a duplicate removal chose.

#include "core/geometry_records.h"
#include "database/points/name_filter.h"
#include "platform/win/array.h"

inline constexpr int kSurveyLineSize = 256;

struct SurveyWork {
    char reportLine[kSurveyLineSize] = "";
    // Loaded from the project at the start of each point command; the filter
    // sheet (dbfFilterDetails) edits it in place and saves it on OK.
    NAMEFILT filter{};
    // Kept between commands, with the parameters' fence name.
    CArray<PNT_2D_record> fence;
};

SurveyWork& surveyWork();
