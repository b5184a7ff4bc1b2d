#pragma once
// The fence polygon of the filter last loaded from the project; every filter
// whose fence is on is tested against it.

#include "core/geometry_records.h"
#include "platform/win/array.h"

CArray<PNT_2D_record>& dbfFilterFence();
