#pragma once
// The runners of the chainage and layer index dialogs that load values of
// the index module. The dialogs are the index module's, set here as the
// library loads (roadSetIndexDialog); a dialog not set shows nothing and its
// runner goes on as after a Cancel.

#include <cstdint>

enum class IndexDialog {
    RangeDetails,
    BatchSwitch,
    BatterDetails,
    BatchInsert,
    ChainageField,
    LayerField,
    LayerTransfer,
};
inline constexpr int kIndexDialogs = 7;
// Shows the dialog modally over the main frame; its end code.
using IndexDialogRun = std::intptr_t (*)();
void roadSetIndexDialog(IndexDialog dialog, IndexDialogRun run);

// The current and destination layers over the range.
int DisplayIXRangeDetailsDlg();
// The batch switch's interval and range.
int DisplayIXBatchSwitchDlg();
// The layer the batters are extracted from over the range.
int DisplayIXBatterDetailsDlg();
// The batch insertion's interval.
int DisplayIXBatchInsertDlg();
// The chainage field and its value, the layer field and its value, and the
// transfer's fields: shown from the settings as they stand.
int DisplayChgFieldDlg();
int DisplayIXLayerFieldDlg();
int DisplayIXLayerTransferDlg();
// "Chainage Range": 1 on OK with the two chainages entered in from and to
// (left as they were otherwise).
int DisplayChgRangeDlg(double* from, double* to);
