/*
 * Runs the dialogs of the file conversion and moves their answers between the stored settings and
 * the shared conversion state. The details step reads a side's settings into the state, shows the
 * dialog that suits its format, and stores the side again only if that dialog was accepted.
 */
#include "survey/exchange/file_format_dialogs.h"

#include "survey/entry/survey_runner.h"
#include "survey/exchange/convert_format_settings.h"
#include "survey/exchange/file_conversion_state.h"
#include "survey/exchange/file_format_dlg.h"
#include "survey/exchange/format_delim_dlg.h"
#include "survey/exchange/format_fixed_dlg.h"

namespace {

// Anything other than kConvertSource gives the destination, so no value of side can index outside
// the two entries.
ConvertSide& Side(int side) {
    return fileConversionState().sides[side == kConvertSource ? 0 : 1];
}

// The dialog is given the side's format to start from, and the callback copies its edited format
// back over the same shared entry.
template <class Dialog>
int RunDetails(int side) {
    ConvertSide& format = Side(side);
    return RunSurveyDialogCopyBack<Dialog>([&](const Dialog& dialog) { format = dialog.Format(); }, side,
                                           format, fileConversionState().title);
}

}  // namespace

int surveyFileFormatDialog() {
    ConvertSide& source = Side(kConvertSource);
    ConvertSide& destination = Side(kConvertDestination);
    return RunSurveyDialogCopyBack<CFileFormatDlg>(
        [&](const CFileFormatDlg& dialog) {
            source.delimited = dialog.SourceDelimited();
            destination.delimited = dialog.DestinationDelimited();
        },
        source.delimited, destination.delimited);
}

int surveyFileFormatDetails(int side, bool delimited) {
    surveyReadConvertSide(side, Side(side));
    // A zero result returns before the write below, so a cancelled dialog leaves the stored side
    // settings as they were.
    if ((delimited ? surveyFormatDelimDialog(side) : surveyFormatFixedDialog(side)) == 0)
        return 0;
    surveyWriteConvertSide(side, Side(side));
    return 1;
}

int surveyFormatFixedDialog(int side) {
    surveyReadConvertFixed(side, Side(side).format);
    return RunDetails<CFormatFixedDlg>(side);
}

int surveyFormatDelimDialog(int side) {
    surveyReadConvertDelim(side, Side(side).format);
    return RunDetails<CFormatDelimDlg>(side);
}
