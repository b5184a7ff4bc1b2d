#pragma once
// The runners of the geographical and LO conversion dialogs: each shows its
// dialog over the main frame and hands back only after OK (1, else 0).

#include "survey/conversions/conversion_state.h"
#include "survey/conversions/latitude_detail_dlg.h"

// "LO Details" on the state's destination LO, kept on OK.
int surveyLoDestinationDialog();
// "Geo to LO Details": the constants into detail, the format into the state.
int surveyGeoLoDetailDialog(CONVDETAIL& detail);
// "Geo to LO Conversion", opened on latitude and longitude 0 and the state's
// destination surface; each OK hands the point to store. 0 once closed.
int surveyLatitudeDetailDialog(CONVDETAIL& detail, CLatitudeDetailDlg::Store store);
// "LO to Geo Details": the constants into detail, all-points and format into the state.
int surveyLoGeoDetailDialog(CONVDETAIL& detail);
// "LO to LO Details": the new LO and constants into detail, all-points into the state.
int surveyLoLoDetailDialog(CONVDETAIL& detail);
