// The banks of the site DXF export, all on one layer.

#include <string>

#include "database/site/site_banks.h"
#include "database/site/site_export.h"
#include "site_banks_walk.h"

namespace {

const tSiteExportRegistrar kBanksExport(SiteExportFeature::kBanks, dbfExportBanks);

// What the walk's callback needs, handed through its void pointer because a plain function pointer
// can capture nothing. It owns the layer name, so the text stays valid for the whole walk.
struct Export {
    tSiteDxfWriter& out;
    std::string layer;
};

}  // namespace

void dbfExportBanks(int& escape, tSiteDxfWriter& out) {
    escape = 0;
    // Must come before the walk, which uses these settings.
    dbfLoadBankSettings();
    Export target{out, dbfSiteDxfLayer("Banks")};
    SiteWalkBanks(
        escape, dbfBankSettings(),
        [](void* data, const BankStrokes& strokes, unsigned short) {
            auto& e = *static_cast<Export*>(data);
            SiteWriteBankStrokes(e.out, strokes, e.layer.c_str());
        },
        &target);
}
