// The review listings of the computed alignment in the report window: the
// PI method's curves with their key points (also, when asked, as a
// comma-separated file), the element method's elements one by one.

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/listing_file.h"
#include "horizontal/listing_text.h"
#include "horizontal/walk_listing.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

void StartReport(const char* status) {
    if (COutputWnd* output = roadState().output)
        output->Setup(1);
    dbfDispStatus(status, 1);
}

void EndReport() {
    WalkListText("");
    dbfDispStatus(nullptr, 2);
}

// A key point's row of the file: name, chainage as shown, no radius, Y, X.
void FileKeyPoint(const char* kind, int number, double chainage, double y, double x) {
    WalkFileLine("%s%d,%.3lf,0.000,%.3lf,%.3lf", kind, number, dbfEquationChg(chainage), y, x);
}

void FileCurve(const HorCurveRec& pi, int number) {
    if (pi.trIn != 0.0)
        FileKeyPoint("BTC", number, pi.btcChainage, pi.btcY, pi.btcX);
    FileKeyPoint("BC", number, pi.bcChainage, pi.bcY, pi.bcX);
    WalkFileLine("PI%d,0.000,%.3lf,%.3lf,%.3lf", number, pi.radius, pi.y, pi.x);
    FileKeyPoint("EC", number, pi.ecChainage, pi.ecY, pi.ecX);
    if (pi.trOut != 0.0)
        FileKeyPoint("ETC", number, pi.etcChainage, pi.etcY, pi.etcX);
}

void ListElementEnds(const HorCurveRec& from, const HorCurveRec& to) {
    const char first = ListedFirstAxis();
    const char second = ListedSecondAxis();
    WalkListLine("  Start  Chg = %-12.3lf    %c = %13.3lf    %c = %13.3lf", dbfEquationChg(from.trIn), first, from.y,
                 second, from.x);
    WalkListLine("  End    Chg = %-12.3lf    %c = %13.3lf    %c = %13.3lf", dbfEquationChg(to.trIn), first, to.y,
                 second, to.x);
}

// The element that begins at from and ends where to begins.
void ListElement(const HorCurveRec& from, const HorCurveRec& to) {
    const double length = to.trIn - from.trIn;
    switch (from.name[0]) {
        case 'c':
            WalkListText(from.radius < -1e-12 ? "  Circular Curve :  LEFT" : "  Circular Curve : RIGHT");
            WalkListText("  ======================");
            ListElementEnds(from, to);
            WalkListLine("  Radius     = %-9.3lf       Arc Length = %.3lf", from.radius < 0 ? -from.radius : from.radius,
                         length);
            break;
        case 's':
            WalkListText("  Straight");
            WalkListText("  ========");
            ListElementEnds(from, to);
            WalkListLine("  Length     = %.3lf", length);
            break;
        case 't':
            WalkListText("  Transition Curve");
            WalkListText("  ================");
            ListElementEnds(from, to);
            WalkListLine("  Length     = %.3lf", length);
            break;
        default:
            break;
    }
    WalkListText("");
}

constexpr const char* kSpreadsheetQuestion =
    "Spreadsheet output\n\nYes: the listing's points are also written to a comma-separated file that "
    "you choose next.\nNo: the alignment is listed in the output window only.";

}  // namespace

void CHorAlignment::ListAlignment() {
    const int start = StartIndex();
    const int n = Compute(1);
    if (n == 0)
        return;
    // The curves' numbers as the computation left the start index, read once.
    const int listedStart = StartIndex();
    WalkSettings& settings = roadWalkSettings();
    // The question says what each answer does: a bare "Spreadsheet output"
    // left the user guessing before the listing.
    settings.spreadsheetOutput =
        MessageBox(nullptr, kSpreadsheetQuestion, "Output", MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
    ListingFile file;
    if (settings.spreadsheetOutput && !file.Choose("lst"))
        return;

    // A curve's polls come faster than the messages need running.
    const CPacedMessagePolls paced;
    StartReport("Listing alignment (Esc to cancel)");
    WalkListText("  Horizontal Curve Data");
    WalkListText("  =====================");
    WalkListText("");
    const HorCurveRec& first = m_rows[0];
    const double startChainage = dbfEquationChg(first.radius);
    WalkListLine("  Start  %11.3lf %13.3lf %13.3lf", startChainage, first.y, first.x);
    // The values always follow Y first; the heading names them by the hemisphere.
    WalkFileLine("%s", dbfGetHemisphere() ? "Name,Chainage,Radius,X-Coord,Y-Coord" : "Name,Chainage,Radius,Y-Coord,X-Coord");
    WalkFileLine("Start,%.3lf,0.000,%.3lf,%.3lf", startChainage, first.y, first.x);
    WalkListText("");

    if (n > 2) {
        for (int i = 1; i <= n - 2; ++i) {
            ListCurveElements(i, listedStart);
            if (ListingEscaped())
                break;
            ListCurveKeyPoints(i, listedStart);
            FileCurve(m_rows[static_cast<std::size_t>(i)], m_rows[static_cast<std::size_t>(i)].number + start);
            if (ListingEscaped())
                break;
        }
        if (ListingEscaped()) {
            file.Commit();
            EndReport();
            return;
        }
    } else if (n == 2) {
        WalkListLine("  Direction  %s", ListedDms(first.forwardBearing, 5).c_str());
    }

    const HorCurveRec& end = m_rows[static_cast<std::size_t>(n - 1)];
    const double endChainage = dbfEquationChg(end.radius);
    WalkListText("");
    WalkListLine("  End    %11.3lf %13.3lf %13.3lf", endChainage, end.y, end.x);
    WalkFileLine("End,%.3lf,0.000,%.3lf,%.3lf", endChainage, end.y, end.x);
    file.Commit();
    EndReport();
}

void CHorAlignment::ListElements() {
    const int n = ValidateElements();
    if (n == 0)
        return;
    const CPacedMessagePolls paced;
    StartReport("Listing elements (Esc to cancel)");
    WalkListText("  Horizontal  Element  Details");
    WalkListText("  ============================");
    WalkListText("");
    for (int i = 0; i < n && !ListingEscaped(); ++i)
        if (i > 0)
            ListElement(m_rows[static_cast<std::size_t>(i - 1)], m_rows[static_cast<std::size_t>(i)]);
    EndReport();
}
