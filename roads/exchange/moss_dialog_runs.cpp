// The MOSS dialogs the exchange runners show, set as the library loads.

#include "exchange/moss_export_dlg.h"
#include "exchange/moss_import_dlg.h"
#include "runners/dialog_runner.h"
#include "runners/exchange_runners.h"

namespace {

std::intptr_t RunExportDialog(int) {
    return RunRoadDialog<CRoadExportMoss>();
}

std::intptr_t RunImportDialog(int) {
    return RunRoadDialog<CImportMossDlg>();
}

[[maybe_unused]] const bool kMossDialogsSet =
    (roadSetExchangeDialog(ExchangeDialog::MossExport, &RunExportDialog),
     roadSetExchangeDialog(ExchangeDialog::MossImport, &RunImportDialog), true);

}  // namespace
