// The reply of a version check, on the UI thread: the versions compared and
// the user told of a new release or an update.

#include <cctype>
#include <cstdlib>
#include <string>
#include <tuple>

#include "core/defaults.h"
#include "core/messages.h"
#include "platform/ui/wnd.h"
#include "shell/modules_file.h"
#include "shell/ver_check_dlg.h"
#include "shell/version_check.h"

namespace {

constexpr char kSupportPhone[] = "+44 20 7946 0321";

}  // namespace

// Reads text such as "6.50 (Build 19)" into major 6, minor 50, build 19 and no beta. Upper-casing
// first makes the search for BETA blind to case. Text without a dot is refused and leaves the
// version untouched; a missing build counts as 0.
bool ParseVersionText(const std::string& text, ParsedVersion& version) {
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t dot = upper.find('.');
    if (dot == std::string::npos)
        return false;
    version.major = std::atoi(upper.substr(0, dot).c_str());
    const std::size_t space = upper.find(' ', dot + 1);
    version.minor = std::atoi(
        upper.substr(dot + 1, space == std::string::npos ? std::string::npos : space - dot - 1).c_str());
    // A single digit is taken as tenths, so "6.5" gives 50 and equals "6.50".
    if (version.minor < 10)
        version.minor *= 10;
    version.beta = upper.find("BETA") != std::string::npos;
    const std::size_t open = upper.find('(');
    version.build = 0;
    // The number starts seven characters after the bracket, past "(BUILD "; the length test keeps
    // substr from throwing on a shorter tail.
    if (open != std::string::npos && open + 7 <= upper.size()) {
        const std::size_t close = upper.find(')', open);
        version.build = std::atoi(
            upper.substr(open + 7, close == std::string::npos ? std::string::npos : close - open - 7)
                .c_str());
    }
    return true;
}

VersionNews CompareVersions(const ParsedVersion& own, const ParsedVersion& received) {
    // Major and minor together, as one number: 5.60 is older than 6.50.
    const auto ownRelease = std::make_tuple(own.major, own.minor);
    const auto receivedRelease = std::make_tuple(received.major, received.minor);
    if (receivedRelease > ownRelease)
        return VersionNews::kNewRelease;
    if (receivedRelease < ownRelease)
        return VersionNews::kUpToDate;
    // The release of a version is newer than its beta, never the other way round.
    if (own.beta != received.beta)
        return own.beta ? VersionNews::kNewRelease : VersionNews::kUpToDate;
    // Builds are compared only when release and beta state are equal: own build 19 against 20 is
    // an update, against 18 it is not.
    return received.build > own.build ? VersionNews::kUpdate : VersionNews::kUpToDate;
}

// Returns 1 only when the program is up to date, so the caller can say so; 0 means that the user
// was told of something newer or that a version could not be read.
int VersionCheckReply(CWnd* owner, const std::string& received) {
    // The day is stored before the texts are parsed, so an unreadable reply also counts as a check
    // and the next one waits the set number of days.
    coreSetDefaultInt(kVersionSection, "LastCheck", static_cast<int>(VersionDayNumber()));
    coreFlushDefault();
    ParsedVersion own, theirs;
    if (!ParseVersionText(GetProgramVersion(), own) || !ParseVersionText(received, theirs))
        return 0;
    switch (CompareVersions(own, theirs)) {
        case VersionNews::kNewRelease: {
            std::string text =
                "A new version of the program has been released.\nIf you have current maintenance you "
                "should "
                "receive\nthis upgrade automatically.\n\nAlternatively, contact Vellmora on ";
            text += kSupportPhone;
            text += "\nto update your maintenance and receive the new version.";
            InfoMessage(text.c_str(), owner ? owner->GetSafeHwnd() : nullptr);
            return 0;
        }
        case VersionNews::kUpdate: {
            CUpdateDlg update(owner);
            update.DoModal();
            return 0;
        }
        case VersionNews::kUpToDate:
            break;
    }
    return 1;
}
