#pragma once
// Values and coordinates converted between units: between two units of the
// built-in table or by a factor the user types.

#include "survey/conversions/unit_table.h"

struct CONVDETAIL;

// The dialogs' runners. "Unit Conversions" (area and volume offered only
// with allTypes): the two indexes into conversion on OK. "User Conversion"
// on the state's user factor: on OK the factor into the state and as the
// record's to factor. "General Unit Conversions" until Close (0).
int surveyUnitConversionDialog(UNITCONV& conversion, bool allTypes);
int surveyUserDetailDialog(UNITCONV& conversion);
int surveyGeneralConversionDialog(UNITCONV& conversion);

// The value conversion in the state's unit mode: the units or the factor
// asked and listed, then values converted until "Close".
void surveyRunUnitConversion();
// The coordinate conversion in the state's unit mode: the distance units or
// the factor, the constants, the filter and the file asked; every point the
// filter passes listed and written to the numbered point file with (y + Y
// before) x f - Y after, (x + X before) x f - X after and its height x f.
void surveyRunCoordConversion(CONVDETAIL& detail);

// The commands SURVEYCONVUNITS, SURVEYCONVUSERUNITS, SURVEYCONVCOORDS and
// SURVEYCONVUSERCOORDS.
void surveyConvertUnit();
void surveyConvertUserUnit();
void surveyConvertCoord();
void surveyConvertUserCoord();
