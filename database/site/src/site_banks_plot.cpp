// The bank pass of the site display, each drawing on the Bank layer of its
// surface.

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_passes.h"
#include "database/site/site_banks.h"
#include "site_banks_walk.h"
#include "site_item_layer.h"

namespace {

const tSitePassRegistrar kBanksPass(SitePass::kBanks, dbfPlotBanks);

struct Screen {
    CCadWindow& cad;
    SiteItemLayers layers;
};

}  // namespace

void dbfPlotBanks(int& escape) {
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return;
    dbfLoadBankSettings();
    Screen screen{*cad, {}};
    SiteWalkBanks(
        escape, dbfBankSettings(),
        [](void* data, const BankStrokes& strokes, unsigned short surface) {
            auto& s = *static_cast<Screen*>(data);
            SiteDrawBankStrokes(s.cad, strokes, s.layers.Get(surface, "Bank").text);
        },
        &screen);
}
