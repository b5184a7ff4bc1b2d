/*
 * Runs the control network command from the open fieldbook to the stored coordinates. The book is
 * read, the user marks the fixed and free stations, and provisional coordinates are fetched before
 * the observations are counted against the unknowns. The solver then moves the free stations in
 * memory only, and the checks and the final listing follow. Points in the database are replaced by
 * adjusted values only after the user accepts them.
 */
#include "survey/adjustments/control_reduce.h"

#include <new>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/control_listing.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/control_book.h"

namespace {

void Say(const std::string& text) {
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
}

// Any answer but Yes counts as no.
bool Asks(const char* text, const char* caption) {
    return MessageBox(surveyFieldBookOwner(), text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What the book's set-ups allow; the refusal said.
bool SetupsUsable(const ControlSetups& setups) {
    if (setups.Count() == 0) {
        Say("No set-up in fieldbook");
        return false;
    }
    if (setups.Count() > kControlMaxSetups) {
        Say("Too many set-ups in fieldbook: " + std::to_string(setups.Count()) + " (at most " +
            std::to_string(kControlMaxSetups) + ")");
        return false;
    }
    return true;
}

// The user's fixed and free stations; false on Cancel.
bool PointTypes(ControlNetwork& network) {
    std::vector<ADJ_STATION> stations;
    for (const NetworkStation& s : network.stations)
        stations.push_back({s.name, -1, s.free});
    if (surveyNameSettingsDialog(static_cast<int>(stations.size()), stations.data()) == 0)
        return false;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        network.stations[i].free = stations[i].free;
        // The index the dialog gave selects the station's pair of columns in the solver. A fixed
        // station has none and gets -1.
        network.stations[i].unknown = stations[i].free != 0 ? stations[i].freeIndex : -1;
    }
    return true;
}

// Each station's stored coordinates, a missing one asked for; false when the user cancels.
bool ProvisionalCoordinates(ControlNetwork& network) {
    // Fixed stations need coordinates as much as free ones: theirs are held, while the free
    // stations' start the iterations.
    for (NetworkStation& s : network.stations) {
        char name[17] = {};
        s.name.copy(name, 16);
        SURVCOORD rec{};
        // A point asked for comes back by reference only: its record is read.
        const unsigned ref = dbfLookup(kLookupAsk, name, rec);
        if (ref == 0 || !dbfGrabCoord(rec, ref))
            return false;
        s.y = rec.y;
        s.x = rec.x;
    }
    return true;
}

// The solver calls this once, on the misclosures of the first iteration; any result but 1 cancels
// the adjustment.
bool Inspect(std::span<const AdjustMisclosure> misclosures, std::span<const AdjustObservation> observations) {
    return surveyLMatrixDialog(static_cast<int>(misclosures.size()), misclosures.data(), observations.data()) == 1;
}

// The adjusted coordinates of the free stations over the stored ones; the
// height and every other field of a point kept.
void Store(const ControlNetwork& network) {
    for (const NetworkStation& s : network.stations) {
        if (s.free == 0)
            continue;
        char name[17] = {};
        s.name.copy(name, 16);
        SURVCOORD rec{};
        unsigned ref = 0;
        // The record is read in full first because the replacement writes rec back; only y and x
        // may differ from what was stored. A name not found is skipped.
        if (dbfFindName(name, ref, rec) == 0)
            continue;
        rec.y = s.y;
        rec.x = s.x;
        dbfLookup(kLookupReplace | kLookupKeepSurface, name, rec);
    }
}

// From the settings to the ellipses shown, or as far as the user or the network lets it go.
void Adjust(ControlNetwork& network, COutputWnd& output) {
    NetAdjustWeights weights;
    // Leaving the settings dialog here ends the command before any output is written.
    if (surveyNetAdjustDialog(weights) == 0)
        return;
    output.Setup(TRUE);
    output.Add("  Control Network Reduction");
    output.Add("  =========================");
    output.NewLine();
    dbfDispStatus("Reducing control network...Esc to cancel", 4);
    const ControlSolution solution = surveyControlSolve(network, weights, Inspect);
    switch (solution.end) {
        case ControlSolveEnd::Converged: break;
        case ControlSolveEnd::Cancelled: return;
        case ControlSolveEnd::Singular: Say("Error inverting matrix"); return;
        case ControlSolveEnd::NotConverged: Say("Solution does not converge after 10 iterations"); return;
        case ControlSolveEnd::Coincident:
            Say("Stations " + solution.coincident + " lie on the same point; no direction or distance joins them");
            return;
    }
    // A failed check does not end the run by itself: Yes quits, No goes on to the listing and the
    // question whether to accept.
    if (!surveyControlCheckObservations(network, solution, weights, output)) {
        output.NewLine();
        if (Asks("Observation check failures.\n\nQuit calculation ?", "Errors"))
            return;
    }
    output.Setup(TRUE);
    surveyControlFinalListing(network, output);
    if (!Asks("Accept final coordinates ?", "Update"))
        return;
    // Storing has to wait for the final listing, which reads the old coordinates back from the
    // database. Stored earlier, the new ones would be compared with themselves and the differences
    // would vanish.
    Store(network);
    surveyShowEllipses(surveyControlEllipses(network, solution, output));
}

void Reduce(COutputWnd& output) {
    const ControlSetups setups = surveyControlFindSetups();
    if (!SetupsUsable(setups))
        return;
    std::string refusal;
    ControlNetwork network = surveyControlReadNetwork(setups, refusal);
    // On a refusal the network is only partly filled, so it must not be used past this point.
    if (!refusal.empty()) {
        Say(refusal);
        return;
    }
    // The point types come first, and a Cancel there spares the user the prompts for missing
    // coordinates.
    if (!PointTypes(network) || !ProvisionalCoordinates(network))
        return;
    const int n = network.Observations();
    const int u = network.Unknowns();
    // Each set-up adds one unknown and each free station two: 2 set-ups and 3 free stations need
    // at least 8 observations. An equal number is let through.
    if (n < u) {
        Say("Too few observations to adjust the network: " + std::to_string(n) + " observations for " +
            std::to_string(u) + " unknowns");
        return;
    }
    Adjust(network, output);
    // Adjust returns here from its early exits too, so the closing status call does not depend on
    // the coordinates being accepted.
    output.NewLine();
    dbfDispStatus(nullptr, 5);
}

}  // namespace

void surveyReduceControl() {
    if (surveyControlBook().BeginBookCommand())
        surveyControlAdjust();
}

void surveyControlAdjust() {
    COutputWnd* output = surveyState().output;
    if (output == nullptr)
        return;
    // The design matrix grows with observations times unknowns and the inverse with the square of
    // the unknowns, so a large book can run out of memory. Other exceptions are not caught here.
    try {
        Reduce(*output);
    } catch (const std::bad_alloc&) {
        Say("Insufficient memory for dynamic arrays");
    }
}
