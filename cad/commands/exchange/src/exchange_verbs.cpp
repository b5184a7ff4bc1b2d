// The verbs of DWG and DXF exchange.
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dxf_settings_dlg.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kExchangeVerbs{
    {"DXFSETTINGS", cadVerb<cadShowDxfSettings>},
};

}  // namespace
