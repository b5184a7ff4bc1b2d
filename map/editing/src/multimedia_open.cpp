/*
 * Turns the name in a multimedia entry into a path and opens it. mapMultimediaPath comes first and
 * settles addresses, rooted names and names relative to the project database. mapOpenMultimedia
 * then chooses by extension between a new CAD window and the shell, and turns a failing shell
 * result into a message.
 */
#include "multimedia_open.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/programs.h"

namespace {

// The main frame's answer: a new CAD window of an empty drawing, or none.
constexpr UINT kOpenDrawingWindowMessage = WM_USER + 31;

// A drive letter is enough to count as not relative, even without a separator: "C:pic.jpg" is not
// joined to the project folder.
bool IsRelative(const std::string& name) {
    const bool rooted = !name.empty() && winIsPathSeparator(name.front());
    const bool drive = name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
    return !rooted && !drive;
}

bool IsDrawing(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The characters go through unsigned char because tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".drg" || extension == ".dwg" || extension == ".dxf" || extension == ".zdx";
}

void OpenDrawing(const std::string& path) {
    CMDIFrameWnd* frame = mapState().frame;
    // SendMessage waits for the frame's handler, whose result is the new window's pointer carried
    // in an LRESULT. Posting the message would give no window to read into.
    auto* window = frame != nullptr
                       ? reinterpret_cast<CCadWindow*>(frame->SendMessage(kOpenDrawingWindowMessage, 0, 0))
                       : nullptr;
    if (window == nullptr) {
        mapError("Unable to create new CAD window");
        return;
    }
    // The focus goes to the window's parent when there is one, and to the window itself otherwise,
    // before the drawing is read.
    CWnd* holder = window->GetParent() != nullptr ? window->GetParent() : window;
    holder->SetFocus();
    window->gsReadDrawing(path.c_str());
}

}  // namespace

std::string mapMultimediaPath(const std::string& name) {
    // Tested first, as an address has neither root nor drive and would otherwise be joined to the
    // project folder.
    if (winIsAddress(name)) {
        return name;
    }
    CVLDatabase* database = mapGetDatabase();
    if (!IsRelative(name) || database == nullptr) {
        return winLocalPath(name);
    }
    // With the database at "/data/p.mdb", "pic.jpg" becomes "/data/pic.jpg". Without a database a
    // relative name is passed on unjoined.
    const std::filesystem::path folder = std::filesystem::path(database->GetDBQ()).parent_path();
    return winLocalPath((folder / name).string());
}

std::string mapShellResultMessage(int result) {
    switch (result) {
        case 0: return "The operating system is out of memory or resources.";
        case 2: return "The specified file was not found.";
        case 3: return "The specified path was not found.";
        case 5: return "The operating system denied access to the specified file.";
        case 8: return "There was not enough memory to complete the operation.";
        case 11: return "The .exe file is invalid (non-Win32\xC2\xAE .exe or error in .exe image).";
        case 26: return "A sharing violation occurred.";
        case 27: return "The file name association is incomplete or invalid.";
        case 28: return "The DDE transaction could not be completed because the request timed out.";
        case 29: return "The DDE transaction failed.";
        case 30:
            return "The DDE transaction could not be completed because other DDE transactions were being processed.";
        case 31: return "There is no application associated with the given file name extension.";
        case 32: return "The specified dynamic-link library was not found.";
        // Codes without a text of their own keep their number: 1 gives "An unknown error (1)
        // occurred".
        default: return "An unknown error (" + std::to_string(result) + ") occurred";
    }
}

void mapOpenMultimedia(CWnd* owner, const std::string& path, const std::vector<std::string>& arguments) {
    if (path.empty()) {
        return;
    }
    // Drawings leave here, so their argument words are not used.
    if (IsDrawing(path)) {
        OpenDrawing(path);
        return;
    }
    const int result = winShellOpenArguments(path.c_str(), arguments, nullptr);
    // As with ShellExecute, results up to and including 32 are failures and greater ones mean
    // success.
    if (result <= 32) {
        ErrorMessage(mapShellResultMessage(result).c_str(), owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    }
}
