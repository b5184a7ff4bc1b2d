// The stages after the horizontal alignment: the road coordinated and its
// ground sections extracted when needed, the vertical alignments fitted to
// them, then the superelevation taken from the ground on the levels of the
// fitted alignment. Each step reports its own failure; the run just ends.

#include <cmath>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "design/road_from_dtm.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"
#include "roads/alignment_services.h"
#include "roads/road_app.h"
#include "roads/road_coordination.h"
#include "roads/road_expert.h"
#include "roads/road_vertical.h"
#include "shell/design_section.h"
#include "shell/process_flags.h"
#include "shell/road_data_tests.h"
#include "vertical/vertical_commands.h"

namespace {

// The expert's steps the stages complete.
constexpr int kVerticalEditStep = 3;
constexpr int kSuperEditStep = 5;

void ShowPrompt(const char* text) {
    RdSetPrompt(text);
    RdShowPrompt();
}

int StoreSurface() {
    return coreGetJobDefaultInt("Terrain", "StoreSurf", 1);
}

HWND OwnerOf(CWnd* parent) {
    return parent ? parent->GetSafeHwnd() : nullptr;
}

void ActivateCadWindow(CCadWindow* cad) {
    if (!cad)
        return;
    if (CWnd* frame = cad->GetParentFrame()) {
        frame->ShowWindow(SW_SHOW);
        frame->BringWindowToTop();
    }
    cad->SetFocus();
}

}  // namespace

bool CRoadFromDTM::Dual() const {
    return std::fabs(verticalOffset - kRoadFromDTMNoOffset) <=
           std::fabs(kRoadFromDTMNoOffset) * 1e-12 + 1e-12;
}

void CRoadFromDTM::ExtractVertical() {
    if (m_selections.vertical && !VerticalExtracted())
        return;
    if (m_selections.super)
        ExtractSuper();
}

bool CRoadFromDTM::VerticalExtracted() {
    const bool dual = Dual();
    // Setting it saves the design file: a run on a road of the same type
    // leaves it as it stands.
    if (dbfGetRoadDefaultInt("Carriageways", "Dual", -1) != (dual ? 1 : 0))
        dbfSetRoadDefault("Carriageways", "Dual", dual ? "1" : "0");
    if (!m_selections.horizontal)
        GroundOfKeptAlignment();
    else if (!GroundOfExtractedAlignment())
        return false;
    const int surface = StoreSurface();
    bool fitted = false;
    if (dual) {
        // The two are fitted as a pair: a right one that cannot be fitted
        // puts the left one back as it was, so no later save of the design
        // file pairs a new left alignment with an old right one.
        INI_LIST* file = dbfGetDesFile();
        const std::vector<std::string> keptLeft =
            file ? roadDesignSectionRowsFrom(file, "LeftVertAlignment", 0) : std::vector<std::string>{};
        fitted = FitVertAlignment(surface, leftVerticalOffset, verticalTolerance, "LeftVertAlignment",
                                  verticalRounding, gradeTolerance);
        if (fitted && !FitVertAlignment(surface, rightVerticalOffset, verticalTolerance, "RightVertAlignment",
                                        verticalRounding, gradeTolerance)) {
            if ((file = dbfGetDesFile()))
                roadWriteDesignSection(*file, "LeftVertAlignment", keptLeft);
            fitted = false;
        }
    } else {
        if (INI_LIST* file = dbfGetDesFile()) {
            file->DeleteSection("RightVertAlignment");
            file->Save();
        }
        fitted = FitVertAlignment(surface, verticalOffset, verticalTolerance, "LeftVertAlignment",
                                  verticalRounding, gradeTolerance);
    }
    if (!fitted)
        return false;
    // The fit leaves saving its sections to its caller.
    if (INI_LIST* file = dbfGetDesFile())
        file->Save();
    InfoMessage(
        "The Vertical Alignment has been extracted from the DTM. See Output Window for possible errors",
        OwnerOf(m_parent));
    SetProcessDone(kVerticalEditStep);
    return true;
}

bool CRoadFromDTM::GroundOfExtractedAlignment() {
    ShowPrompt("Horizontal alignment has been extracted: Coordinate the Horizontal Alignment");
    if (!roadHorizontalCoordinateStep(1)) {
        ShowPrompt("");
        return false;
    }
    ShowPrompt("Extract ground Cross Sections along the Extracted Horizontal alignment");
    ActivateCadWindow(m_cad);
    return roadCrossSectionExtract() != 0;
}

void CRoadFromDTM::GroundOfKeptAlignment() {
    // A kept alignment may lack either; what the steps fail on they report,
    // and the fit after them finds nothing to fit. The road is opened first,
    // as the steps open it: the tests look into its work files, which a
    // road not yet opened has not got.
    dbfRoadInit(1, 1);
    if (!roadChainagesExist()) {
        ShowPrompt("Coordinate Horizontal Alignment.");
        roadHorizontalCoordinateStep(1);
    }
    if (!roadGroundExtracted()) {
        ShowPrompt("Extract ground Cross Sections.");
        ExtractCrossSections();
    }
}

void CRoadFromDTM::ExtractSuper() {
    if (!m_selections.super)
        return;
    RdSetPrompt("Generate Vertical Alignment levels before extracting Super elevation.");
    if (!CreateVerticalAlignment(0))
        return;
    const bool dual = Dual();
    const double left = dual ? leftVerticalOffset : verticalOffset;
    const double right = dual ? rightVerticalOffset : verticalOffset;
    if (!ExtractSuperFromDTM(StoreSurface(), storeLayer, leftSuperOuter, leftSuperInner, rightSuperInner,
                             rightSuperOuter, left, right, superRounding, superTolerance))
        return;
    if (!WriteTemplateRows())
        return;
    if (MessageBox(OwnerOf(m_parent),
                   "Super elevation has been extracted.\n\n Do you want to run RoadExpert and finish the "
                   "calculations?",
                   "Run RoadExpert", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SetProcessDone(kSuperEditStep);
    RoadAutomaticDesign();
}
