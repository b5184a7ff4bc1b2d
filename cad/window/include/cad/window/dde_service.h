#pragma once
// The library's DDE service "ZO_ZED": another program (or a macro of this
// one) connects under any topic and sends command lines, which run in the
// current CAD window as if typed there. Started by initCadAPI, ended by
// unInitCadAPI.

#include "cad/base/cad_export.h"

// Offers the service; without a working DDE layer the service is simply absent.
CAD_EXPORT void cadStartDdeService();
CAD_EXPORT void cadEndDdeService();
// True while the service is offered.
CAD_EXPORT bool cadDdeServiceRunning();
