#pragma once
// The last failure of a MapInfo call on this thread.

#include <string>

void mitabClearError();
void mitabFail(const std::string& what);
// What failed, then the reason GDAL gave, when it gave one, inside the call's
// tOgrQuiet.
void mitabFailInGdal(const std::string& what);
