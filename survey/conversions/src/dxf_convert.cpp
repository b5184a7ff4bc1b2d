#include <cerrno>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/dxf_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

namespace {

HWND DxfOwner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

}  // namespace

void surveyConvertDXF() {
    SurveyState& survey = surveyState();
    if (CCadWindow* cad = survey.cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    surveyBeginFileConversion();
    surveyOutputSetup();
    char dxfPath[MAX_PATH] = {};
    if (dbfSelectOpenFile(dxfPath, MAX_PATH, "Select DXF file to convert...", "DXF", "dxf", 1) == 0)
        return;
    tDxfTokenizer dxf;
    if (!dxf.Open(dxfPath)) {
        ErrorMessage(dxf.Error().c_str(), DxfOwner());
        return;
    }
    char pointsPath[MAX_PATH] = {};
    if (dbfSelectSaveFile(pointsPath, "Write extracted points to ...", "Data", "dat", 0) == 0)
        return;
    // The points file is put in place whole, with what was read before a
    // file ended inside its section or Escape stopped the reading; it is the
    // file the dialog found, whatever the case the name was typed in.
    AtomicFile file(winLocalPath(pointsPath));
    DxfPointsOutput output;
    if ((output.file = file.Open()) == nullptr) {
        ErrorMessage((std::string("Error opening :- ") + pointsPath + "\n" + std::strerror(errno)).c_str(),
                     DxfOwner());
        return;
    }
    output.featureLines = MessageBox(DxfOwner(), "Write lines as feature lines (else as break lines)", "Line Type",
                                     MB_YESNO | MB_ICONQUESTION) == IDYES;
    dbfDispStatus("Extracting points from DXF (Esc to cancel)", 4);
    surveyOutputLine("  Points From DXF File");
    surveyOutputLine("  ====================");
    surveyOutputNewLine();
    surveyReadDxfFile(dxf, output);
    dbfDispStatus(nullptr, 5);
    surveyOutputNewLine();
    // A points file cut short by a failed write does not replace the old one.
    if (output.failed || !file.Commit())
        ErrorMessage((std::string("Error writing to file ") + pointsPath + "\n" + std::strerror(errno)).c_str(),
                     DxfOwner());
    else if (dxf.Failed())
        ErrorMessage(dxf.Error().c_str(), DxfOwner());
}
