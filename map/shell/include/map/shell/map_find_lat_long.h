#pragma once
// GISFINDLATLONG: the CAD window panned to a latitude and longitude typed
// on the prompt bar, converted into the project's Lo system. It needs no
// open project and leaves the CAD window's running function alone.
void mapFindByLatLong();
