/*
 * Supplies the desktop services a report window calls on: a print dialog, a save dialog, a
 * clipboard and a help viewer. The two dialogs draw nothing: each takes an answer from the modal
 * queue, treats a missing one as a cancel, and records the outcome it returns. The clipboard is
 * one string for the whole process, guarded by a lock, and help runs in a child process.
 */
#include "layer_gaps.h"

#include <dlfcn.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <filesystem>
#include <mutex>

#include "platform/ui/modal_answers.h"

extern char** environ;

namespace {

bool EndsWithPdf(const std::string& text) {
    // The length is tested first, as stepping back four characters in a shorter text would leave
    // the string.
    return text.size() >= 4 && strcasecmp(text.c_str() + text.size() - 4, ".pdf") == 0;
}

std::mutex gClipboardLock;
std::string gClipboard;

std::filesystem::path LibraryFolder() {
    Dl_info info{};
    // Asks the loader which module holds this function, so help is found beside the library
    // whatever the working folder is.
    if (dladdr(reinterpret_cast<void*>(&outputOpenHelp), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return std::filesystem::path(info.dli_fname).parent_path();
}

}  // namespace

BOOL outputPrintSetup(CWnd* /*owner*/, CDC& printerDC) {
    ModalAnswer answer;
    // Without the layer's print dialog a person cannot be asked: that is a cancel.
    if (!uiTakeAnswer(answer, IDCANCEL)) {
        answer.result = IDCANCEL;
    }
    BOOL made = FALSE;
    if (answer.result == IDOK) {
        if (EndsWithPdf(answer.text)) {
            made = printerDC.CreateDC("PDF", nullptr, answer.text.c_str(), nullptr);
        } else {
            made = printerDC.CreateDC("Printer", answer.text.empty() ? nullptr : answer.text.c_str(), nullptr,
                                      nullptr);
        }
    }
    // Records what came of it, not what was answered: an OK whose device could not be made counts
    // as a cancel.
    uiRecord(ModalRecord{"PrintDialog", "Print Setup", answer.text, 0, made ? IDOK : IDCANCEL});
    return made;
}

BOOL outputChooseSaveFile(CWnd* /*owner*/, const char* title, const char* filter,
                          const char* defaultExtension, std::string& path) {
    ModalAnswer answer;
    if (!uiTakeAnswer(answer, IDCANCEL)) {
        answer.result = IDCANCEL;
    }
    const bool chosen = answer.result == IDOK && !answer.text.empty();
    if (chosen) {
        path = answer.text;
        // "report" with "txt" becomes "report.txt"; "report.lst" stays. On a cancel the caller's
        // path is untouched.
        if (std::filesystem::path(path).extension().empty() && defaultExtension != nullptr &&
            *defaultExtension) {
            path += std::string(".") + defaultExtension;
        }
    }
    uiRecord(ModalRecord{"FileDialog", title != nullptr ? title : "", filter != nullptr ? filter : "", 0,
                         chosen ? IDOK : IDCANCEL});
    return chosen ? TRUE : FALSE;
}

BOOL outputSetClipboardText(const std::string& text) {
    std::lock_guard<std::mutex> lock(gClipboardLock);
    gClipboard = text;
    return TRUE;
}

std::string outputClipboardText() {
    std::lock_guard<std::mutex> lock(gClipboardLock);
    return gClipboard;
}

BOOL outputOpenHelp(const char* helpFile, const char* page) {
    const std::filesystem::path file = LibraryFolder() / (helpFile != nullptr ? helpFile : "");
    std::error_code error;
    if (helpFile == nullptr || !std::filesystem::is_regular_file(file, error)) {
        return FALSE;
    }
    // The desktop's viewer, run without a shell so the names are taken as they are.
    const std::string target = file.string() + (page != nullptr && *page ? std::string("::/") + page : "");
    const char* argv[] = {"xdg-open", target.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        return FALSE;
    }
    int status = 0;
    // Blocks the caller until xdg-open ends, and its exit code decides the result.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TRUE : FALSE;
}
