/*
 * Runs the Windows common dialogs and HTML help on top of Qt. A dialog first asks uiTakeAnswer for
 * a queued answer and works from its text; when there is none it shows the Qt dialog, and both
 * ways leave the result in the same members. Outcomes are noted through uiRecord. Printing takes
 * two steps: CPrintDialog::DoModal stores the device, output file and page setup, and
 * CreatePrinterDC later builds a device context from them.
 */
#include "platform/ui/common_dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "file_dialog_shape.h"
#include "gdi_private.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/paths.h"
#include "qt_app.h"
#include "window_impl.h"

namespace fs = std::filesystem;

namespace {

// Without a parent, or with one that has no widget, this is null and Qt shows the dialog with no
// owner.
QWidget* ParentWidget(CWnd* parent) {
    return parent != nullptr ? parent->Data().widget.data() : nullptr;
}
HWND HandleOf(CWnd* parent) {
    return parent != nullptr ? parent->m_hWnd : nullptr;
}

// Splits at line feeds, drops a carriage return at the end of a line and skips blank lines:
// "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Compares backwards from both ends; the size test comes first so that the walk cannot run past
// the start of text. "MAP.PDF" ends with ".pdf".
bool EndsWithNoCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExt, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExt(defaultExt != nullptr ? defaultExt : ""),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_parent(parent) {
    m_ofn.Flags = flags;
    if (filter != nullptr) {
        // The filter is a row of parts, each closed by '|'. "Text|*.txt|All|*.*||" gives the parts
        // Text, *.txt, All, *.* and an empty one, hence two pairs. Characters after the last '|'
        // are not stored.
        std::vector<std::string> parts;
        std::string part;
        for (const char* c = filter; *c != '\0'; ++c) {
            if (*c == '|') {
                parts.push_back(part);
                part.clear();
            } else {
                part += *c;
            }
        }
        // An empty description ends the list, and testing i + 1 keeps a single part at the end
        // from being read as a pair.
        for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
            m_filters.emplace_back(parts[i], parts[i + 1]);
        }
    }
}

// Completes the path and then runs the checks the flags ask for: file exists, folder exists,
// replace, create. The first that fails ends it with false, after the user was told or asked. The
// path is rewritten even when the answer is false, so callers may use it only after true.
bool CFileDialog::Accept(std::string& path) const {
    fs::path chosen(path);
    // With "/maps" as initial directory "plan.txt" becomes "/maps/plan.txt". With none the path
    // stays relative and counts from the current folder.
    if (chosen.is_relative() && m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0') {
        chosen = fs::path(m_ofn.lpstrInitialDir) / chosen;
    }
    // Done before the checks below, so that they look at the final name. With the extension "txt",
    // "plan" becomes "plan.txt", while "plan.v2" already has an extension and stays.
    if (!m_defaultExt.empty() && !chosen.has_extension()) {
        chosen += "." + m_defaultExt;
    }
    path = chosen.string();
    const std::string title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : (m_open ? "Open" : "Save As");
    std::error_code error;
    // Files are opened by a name matched without regard to case: the file
    // another case names is the one that would be replaced.
    const bool exists = fs::exists(winLocalPath(path), error);
    // A bare file name has no parent path; the current folder stands in, since is_directory would
    // fail on an empty path.
    const fs::path folder = chosen.has_parent_path() ? chosen.parent_path() : fs::current_path();
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
        MessageBox(HandleOf(m_parent),
                   (path + "\nFile not found.\nCheck the file name and try again.").c_str(), title.c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && !fs::is_directory(folder, error)) {
        MessageBox(HandleOf(m_parent),
                   (path + "\nPath does not exist.\nCheck the path and try again.").c_str(), title.c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::string name = chosen.filename().string();
    // The question stands last in the condition, so it comes up only when saving over an existing
    // file with the flag set. An answer other than Yes refuses the path.
    if (!m_open && exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT) &&
        MessageBox(HandleOf(m_parent), (name + " already exists.\nDo you want to replace it?").c_str(),
                   title.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return false;
    }
    // Asked for open and save dialogs alike, and only once the folder check has passed.
    if (!exists && (m_ofn.Flags & OFN_CREATEPROMPT) &&
        MessageBox(HandleOf(m_parent),
                   (name + "\nThis file does not exist.\nDo you want to create it?").c_str(), title.c_str(),
                   MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    return true;
}

// Queued answers are used first: one that Accept refuses leads to the next, and when uiTakeAnswer
// returns false the Qt dialog takes over. m_chosen is cleared at the start and filled only on
// IDOK, so after a cancel the path getters return empty strings.
INT_PTR CFileDialog::DoModal() {
    tVectorStateGuard clearOnReturn;
    const std::string title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : (m_open ? "Open" : "Save As");
    m_chosen.clear();
    for (;;) {
        ModalAnswer answer;
        if (!uiTakeAnswer(answer, IDCANCEL)) {
            break;
        }
        // Recorded before the paths are checked, so a refused answer leaves its own record.
        uiRecord(ModalRecord{"FileDialog", title, answer.text, m_ofn.Flags, answer.result});
        std::vector<std::string> paths;
        for (const std::string& line : Lines(answer.text)) {
            // rfind with position 0 matches only at the start of the line; such lines choose a
            // file type, the others are paths.
            if (line.rfind("filter ", 0) != 0) {
                paths.push_back(line);
                continue;
            }
            // The person chose the Nth file type, with the name typed so far in the box.
            const int index = std::atoi(line.c_str() + 7);
            // atoi gives 0 for text that is no number, and the range test then drops the line.
            // File types count from 1, so "filter 2" means m_filters[1].
            if (index >= 1 && index <= static_cast<int>(m_filters.size())) {
                m_ofn.nFilterIndex = static_cast<DWORD>(index);
                // Lines are handled in order, so the last path read so far is the name in the box,
                // and the callback works on that one or on m_fileName. An extension it changes is
                // the one Accept adds afterwards.
                if (!m_open && m_ofn.typeChange) {
                    m_ofn.typeChange(m_ofn.nFilterIndex, m_defaultExt,
                                     paths.empty() ? m_fileName : paths.back());
                }
            }
        }
        if (answer.result != IDOK || paths.empty()) {
            return IDCANCEL;
        }
        // Without multiple selection the first path counts and the rest are dropped; the list is
        // known to hold at least one here.
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT)) {
            paths.resize(1);
        }
        bool accepted = true;
        for (std::string& path : paths) {
            // Stops at the first refusal, so the user gets one message and not one for each path.
            accepted = accepted && Accept(path);
        }
        if (accepted && m_open && m_ofn.preview) {
            // No preview pane is on the screen here, so the callback is run for each accepted
            // file. The record holds 1 when it returned true with a picture of positive width and
            // height, otherwise 0.
            for (const std::string& path : paths) {
                CFilePreview picture;
                const bool shown = m_ofn.preview(path, picture) && picture.width > 0 && picture.height > 0;
                uiRecord(ModalRecord{"FilePreview", title, path, 0, shown ? 1 : 0});
            }
        }
        if (accepted) {
            m_chosen = paths;
            return IDOK;
        }
        // Told what was wrong, the user chooses again: the next answer.
    }

    tvui::EnsureApplication();
    QStringList filters;
    for (const auto& [description, patterns] : m_filters) {
        const QString text = QString::fromStdString(description);
        // Qt reads the patterns from the parentheses, separated by spaces: "Images" with
        // "*.png;*.jpg" becomes "Images (*.png *.jpg)". A description that already has a
        // parenthesis goes in as it is, and the patterns written in it count.
        filters << (text.contains('(')
                        ? text
                        : text + " (" + QString::fromStdString(patterns).replace(';', ' ') + ")");
    }
    QFileDialog dialog(ParentWidget(m_parent), QString::fromStdString(title),
                       QString::fromUtf8(m_ofn.lpstrInitialDir != nullptr ? m_ofn.lpstrInitialDir : ""));
    dialog.setNameFilters(filters);
    // nFilterIndex counts from 1 and Qt's list from 0; 0 or a number past the end leaves Qt's own
    // first choice.
    if (m_ofn.nFilterIndex >= 1 && static_cast<int>(m_ofn.nFilterIndex) <= filters.size()) {
        dialog.selectNameFilter(filters[static_cast<int>(m_ofn.nFilterIndex) - 1]);
    }
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A file to be made may be named in an open dialog too; the checks and
    // questions are the options' own, as for a queued answer.
    const bool mayBeNew = !m_open || (m_ofn.Flags & OFN_CREATEPROMPT) != 0;
    dialog.setFileMode(mayBeNew ? QFileDialog::AnyFile
                                : (m_ofn.Flags & OFN_ALLOWMULTISELECT ? QFileDialog::ExistingFiles
                                                                      : QFileDialog::ExistingFile));
    dialog.setDefaultSuffix(QString::fromStdString(m_defaultExt));
    // Accept asks about replacing a file, so Qt's question is turned off; otherwise the user would
    // be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!m_fileName.empty()) {
        dialog.selectFile(QString::fromStdString(m_fileName));
    }
    if (m_open && m_ofn.preview) {
        tvui::AddPreviewPane(dialog, m_ofn.preview);
    }
    if (!m_open && m_ofn.typeChange) {
        // The handler below looks for the name box among the dialog's child widgets, and a native
        // dialog has no such child.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
            std::string name = nameBox != nullptr ? nameBox->text().toStdString() : std::string();
            // indexOf returns -1 for a filter that is not in the list, so adding 1 gives the index
            // from 1, or 0 for none. The callback may change the extension and the name, which is
            // why both are put back into the dialog.
            m_ofn.typeChange(static_cast<DWORD>(filters.indexOf(filter) + 1), m_defaultExt, name);
            dialog.setDefaultSuffix(QString::fromStdString(m_defaultExt));
            if (nameBox != nullptr) {
                nameBox->setText(QString::fromStdString(name));
            }
        });
    }
    tvui::FitToItsTexts(dialog);
    int result = IDCANCEL;
    // A refused choice was already explained by Accept, so the same dialog runs again with its
    // state kept. Cancel ends the loop with result still at IDCANCEL.
    while (dialog.exec() == QDialog::Accepted) {
        std::vector<std::string> paths;
        for (const QString& file : dialog.selectedFiles()) {
            paths.push_back(file.toStdString());
        }
        bool accepted = !paths.empty();
        for (std::string& path : paths) {
            accepted = accepted && Accept(path);
        }
        if (accepted) {
            m_chosen = paths;
            // Hands the file type in use back to the caller, counted from 1 as it came in.
            m_ofn.nFilterIndex = static_cast<DWORD>(filters.indexOf(dialog.selectedNameFilter()) + 1);
            result = IDOK;
            break;
        }
    }
    uiRecord(ModalRecord{"FileDialog", title, GetPathName(), m_ofn.Flags, result});
    return result;
}

std::string CFileDialog::GetPathName() const {
    return m_chosen.empty() ? std::string() : m_chosen.front();
}
std::string CFileDialog::GetFileName() const {
    return fs::path(GetPathName()).filename().string();
}
std::string CFileDialog::GetFileExt() const {
    const std::string ext = fs::path(GetPathName()).extension().string();
    // extension() includes the dot, so ".txt" becomes "txt".
    return ext.empty() ? ext : ext.substr(1);
}
std::string CFileDialog::GetFileTitle() const {
    // Only the last extension goes: "plan.v2.txt" gives "plan.v2".
    return fs::path(GetPathName()).stem().string();
}
std::string CFileDialog::GetFolderPath() const {
    return fs::path(GetPathName()).parent_path().string();
}

// A position is an index into m_chosen counted from 1, which leaves 0 free to mean that there is
// no path left.
POSITION CFileDialog::GetStartPosition() const {
    return m_chosen.empty() ? 0 : 1;
}

// With two chosen paths the position runs 1, 2, 0: the second call returns the last path and sets
// 0, which ends the caller's loop. A position outside the list gives an empty string and 0.
std::string CFileDialog::GetNextPathName(POSITION& position) const {
    if (position <= 0 || position > static_cast<POSITION>(m_chosen.size())) {
        position = 0;
        return {};
    }
    const std::string path = m_chosen[static_cast<std::size_t>(position - 1)];
    position = position < static_cast<POSITION>(m_chosen.size()) ? position + 1 : 0;
    return path;
}

// The folder passed in is where the Qt dialog starts, and it is overwritten only when TRUE is
// returned.
BOOL BrowseForFolder(CWnd* parent, LPCSTR title, std::string& folder) {
    tVectorStateGuard clearOnReturn;
    const std::string caption = title != nullptr ? title : "Browse for Folder";
    for (;;) {
        ModalAnswer answer;
        if (!uiTakeAnswer(answer, IDCANCEL)) {
            break;
        }
        uiRecord(ModalRecord{"FolderDialog", caption, answer.text, 0, answer.result});
        if (answer.result != IDOK || answer.text.empty()) {
            return FALSE;
        }
        std::error_code error;
        // A queued folder that does not exist brings a message, and the loop asks for the next
        // answer.
        if (fs::is_directory(answer.text, error)) {
            folder = answer.text;
            return TRUE;
        }
        MessageBox(HandleOf(parent), (answer.text + "\nPath does not exist.").c_str(), caption.c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    tvui::EnsureApplication();
    const QString chosen = QFileDialog::getExistingDirectory(
        ParentWidget(parent), QString::fromStdString(caption), QString::fromStdString(folder));
    uiRecord(
        ModalRecord{"FolderDialog", caption, chosen.toStdString(), 0, chosen.isEmpty() ? IDCANCEL : IDOK});
    if (chosen.isEmpty()) {
        return FALSE;
    }
    folder = chosen.toStdString();
    return TRUE;
}

// The array is static, so the pointer stays valid and each CColorDialog starts with the custom
// colours the previous ones left.
COLORREF* CColorDialog::GetSavedCustomColors() {
    static COLORREF custom[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return custom;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_cc.rgbResult = initial;
    m_cc.Flags = flags;
    m_cc.lpCustColors = GetSavedCustomColors();
}

namespace {

// The caller's button of a colour chooser: its action, when there is one to run.
bool PressExtraButton(const CHOOSECOLOR& cc, COLORREF& colour) {
    // Tested from left to right, so the action runs only for a button that has a label, is enabled
    // and has something to call. True means that the action ran and returned true.
    return !cc.extraButton.empty() && cc.extraEnabled && cc.extraAction && cc.extraAction(colour);
}

}  // namespace

// rgbResult is the starting colour as well as the result, and a cancel leaves it unchanged.
INT_PTR CColorDialog::DoModal() {
    tVectorStateGuard clearOnReturn;
    ModalAnswer answer;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        int result = answer.result;
        unsigned r = 0;
        unsigned g = 0;
        unsigned b = 0;
        // Stands for pressing the caller's button and then OK: the action works on rgbResult
        // directly, and the result stays IDOK even when the action returns false.
        if (result == IDOK && answer.text == "press extra") {
            PressExtraButton(m_cc, m_cc.rgbResult);
        } else if (result == IDOK) {
            // "#ff8000" gives 255, 128 and 0. The length test is needed because sscanf alone would
            // also take "#12345", reading the last part from one digit, or ignore text after the
            // sixth digit.
            if (answer.text.size() == 7 &&
                std::sscanf(answer.text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) {
                m_cc.rgbResult = RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
            } else {
                result = IDCANCEL;  // not a colour: nothing was chosen
            }
        }
        uiRecord(ModalRecord{"ColorDialog", "Color", answer.text, m_cc.Flags, result});
        return result;
    }
    tvui::EnsureApplication();
    // Qt keeps one set of custom colours for the whole process, so the caller's 16 are loaded
    // before the dialog is built.
    for (int i = 0; i < 16 && m_cc.lpCustColors != nullptr; ++i) {
        QColorDialog::setCustomColor(i, QtColorOf(m_cc.lpCustColors[i]));
    }
    QColorDialog dialog(QtColorOf(m_cc.rgbResult), ParentWidget(m_parent));
    dialog.setWindowTitle("Color");
    if (!m_cc.extraButton.empty()) {
        auto* button = new QPushButton(QString::fromStdString(m_cc.extraButton), &dialog);
        button->setEnabled(m_cc.extraEnabled);
        QObject::connect(button, &QPushButton::clicked, &dialog, [this, &dialog] {
            // The action gets a copy of the colour now shown, and the dialog takes the changed one
            // only when the action returns true. The dialog stays open, so the user still has to
            // accept the colour.
            COLORREF colour = ColorRefOf(dialog.currentColor().rgb());
            if (PressExtraButton(m_cc, colour)) {
                dialog.setCurrentColor(QtColorOf(colour));
            }
        });
        dialog.layout()->addWidget(button);
    }
    // An invalid QColor stands for a cancel and is turned into IDCANCEL below.
    const QColor chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
    // Read back after a cancel too, so custom colours the user defined are kept even when no
    // colour was chosen.
    for (int i = 0; i < 16 && m_cc.lpCustColors != nullptr; ++i) {
        m_cc.lpCustColors[i] = ColorRefOf(QColorDialog::customColor(i).rgb());
    }
    const int result = chosen.isValid() ? IDOK : IDCANCEL;
    if (result == IDOK) {
        m_cc.rgbResult = ColorRefOf(chosen.rgb());
    }
    uiRecord(ModalRecord{"ColorDialog", "Color", chosen.name().toStdString(), m_cc.Flags, result});
    return result;
}

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD /*flags*/, CDC* /*printer*/, CWnd* parent)
    : m_parent(parent) {
    if (initial != nullptr) {
        m_logFont = *initial;
        // Heights are in pixels at 96 to the inch and m_pointSize in tenths of a point: -16 gives
        // 16 * 720 / 96 = 120, which is 12 points. The lower limit of 10, one point, also covers a
        // height of 0.
        m_pointSize = std::max(10, static_cast<int>(std::lround(std::abs(initial->lfHeight) * 720.0 / 96.0)));
    } else {
        std::strncpy(m_logFont.lfFaceName, "Arial", LF_FACESIZE - 1);
        // A negative height means the character height without the leading; 13 pixels are 9.75
        // points at 96 to the inch.
        m_logFont.lfHeight = -13;
        m_logFont.lfWeight = FW_NORMAL;
    }
}

void CFontDialog::GetCurrentFont(LOGFONT* font) const {
    if (font != nullptr) {
        *font = m_logFont;
    }
}

// A queued answer and the Qt dialog fill the same locals, and the LOGFONT is written from them
// once at the end. After a cancel the font and its size stay as they were.
INT_PTR CFontDialog::DoModal() {
    tVectorStateGuard clearOnReturn;
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    int result = IDCANCEL;
    ModalAnswer answer;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        result = answer.result;
        std::istringstream in(answer.text);
        std::string part;
        // The text reads like "Arial,12,bold,italic": face, size in points, then style words in
        // either order. Unknown words are ignored and spaces are not trimmed, so " bold" does not
        // count as bold.
        std::getline(in, face, ',');
        if (std::getline(in, part, ',')) {
            points = std::atof(part.c_str());
        }
        while (std::getline(in, part, ',')) {
            bold = bold || part == "bold";
            italic = italic || part == "italic";
        }
        // atof gives 0 for text it cannot read, so a missing face or an unusable size makes the
        // answer a cancel.
        if (face.empty() || points <= 0) {
            result = IDCANCEL;
        }
        uiRecord(ModalRecord{"FontDialog", "Font", answer.text, 0, result});
    } else {
        tvui::EnsureApplication();
        bool ok = false;
        // The size is cut to whole points, so 125 tenths start the dialog at 12, and it is kept at
        // 1 or more because Qt wants a positive size.
        QFont initial(QString::fromUtf8(m_logFont.lfFaceName), std::max(1, m_pointSize / 10));
        const QFont chosen = QFontDialog::getFont(&ok, initial, ParentWidget(m_parent), "Font");
        result = ok ? IDOK : IDCANCEL;
        face = chosen.family().toStdString();
        points = chosen.pointSizeF();
        bold = chosen.bold();
        italic = chosen.italic();
        uiRecord(ModalRecord{"FontDialog", "Font", face, 0, result});
    }
    if (result == IDOK) {
        // Starting from a blank structure drops underline and the other settings of the initial
        // font. It also supplies the closing zero that strncpy leaves out for a name longer than
        // the field.
        m_logFont = LOGFONT{};
        std::strncpy(m_logFont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        // 12 points give 12 * 96 / 72 = 16, stored as -16.
        m_logFont.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));  // on the screen
        m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        m_logFont.lfItalic = italic ? 1 : 0;
        m_pointSize = static_cast<int>(std::lround(points * 10));
    }
    return result;
}

// Keeps the settings of an accepted Qt print dialog until CreatePrinterDC puts them on a new
// QPrinter. The copies, colour mode and duplex choice are not written to m_devMode, so they would
// be lost without it.
struct CPrintDialog::PageSetup {
    QPageLayout layout;
    int copies = 1;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_flags(flags | (printSetupOnly ? PD_PRINTSETUP : 0)), m_setupOnly(printSetupOnly), m_parent(parent) {}

namespace {
// One value for the process, cleared whenever CPrintDialog::DoModal starts, so it describes the
// latest run.
DWORD gPrintDialogError = 0;

// A name ending in ".pdf" is an output file: "plan.pdf" gives the device "PDF" and the output
// "plan.pdf". Other names are printers and leave output empty, and an empty output is how the
// class later tells a printer from a file.
void ChooseDevice(const std::string& choice, std::string& device, std::string& output) {
    const bool toFile = EndsWithNoCase(choice, ".pdf");
    output = toFile ? choice : std::string();
    device = toFile ? "PDF" : choice;
}
}  // namespace

DWORD CommDlgExtendedError() {
    return gPrintDialogError;
}

// The PRINTER environment variable goes before the system's default printer and may name a PDF
// file, which callers test for. An empty result means that there is no default.
std::string GetDefaultPrinterName() {
    if (const char* named = std::getenv("PRINTER"); named != nullptr && *named != '\0') {
        return named;
    }
    tvui::EnsureApplication();
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? std::string() : printer.printerName().toStdString();
}

namespace {
void ApplyDevMode(QPrinter& printer, const DEVMODE& mode) {
    // Comparing with the whole mask demands both size bits, where a plain test would pass with
    // one. Without both, or with a size that is not positive, the printer keeps its paper.
    if ((mode.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH) &&
        mode.dmPaperWidth > 0 && mode.dmPaperLength > 0) {
        // Paper sizes are in tenths of a millimetre: 2100 by 2970 becomes 210 by 297 mm.
        const QSizeF size(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0);
        printer.setPageSize(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    }
    if (mode.dmFields & DM_ORIENTATION) {
        printer.setPageOrientation(mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    }
}
}  // namespace

// Returns null for an empty name or when CreateDC fails, and the unique_ptr then frees the
// context. On success ownership passes to HandOut, and the caller gets the handle.
HDC CreatePrinterDC(const std::string& printer, const DEVMODE* mode) {
    if (printer.empty()) {
        return nullptr;
    }
    const bool toFile = EndsWithNoCase(printer, ".pdf");
    auto dc = std::make_unique<CDC>();
    if (!dc->CreateDC(toFile ? "PDF" : printer.c_str(), toFile ? nullptr : printer.c_str(),
                      toFile ? printer.c_str() : nullptr, nullptr)) {
        return nullptr;
    }
    if (mode != nullptr) {
        // Relies on a successful CreateDC having set up the QPrinter behind the context.
        ApplyDevMode(*dc->Data().printer, *mode);
    }
    return tvgdi::HandOut(std::move(dc));
}

std::string CPrintDialog::GetDriverName() const {
    if (m_device.empty()) {
        return std::string();
    }
    return m_output.empty() ? "CUPS" : "PDF";
}

// There are three ways to a device: the default printer without a dialog or a record, a queued
// answer, or the Qt dialog. The device, output and page setup change only when the result is IDOK,
// so a cancel keeps the earlier choice.
INT_PTR CPrintDialog::DoModal() {
    tVectorStateGuard clearOnReturn;
    const std::string caption = m_setupOnly ? "Print Setup" : "Print";
    gPrintDialogError = 0;
    if (m_flags & PD_RETURNDEFAULT) {
        const std::string name = GetDefaultPrinterName();
        if (name.empty()) {
            gPrintDialogError = PDERR_NODEFAULTPRN;
            return IDCANCEL;
        }
        ChooseDevice(name, m_device, m_output);
        // A page setup from an earlier dialog may belong to another printer, so it is dropped and
        // CreatePrinterDC does not apply it here.
        m_pageSetup.reset();
        return IDOK;
    }
    ModalAnswer answer;
    int result = IDCANCEL;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        // An empty text names no printer and counts as a cancel, even when the answer says IDOK.
        result = answer.text.empty() ? IDCANCEL : answer.result;
        if (result == IDOK) {
            ChooseDevice(answer.text, m_device, m_output);
            m_pageSetup.reset();
        }
        uiRecord(ModalRecord{"PrintDialog", caption, answer.text, m_flags, result});
        return result;
    }
    tvui::EnsureApplication();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts at the paper and orientation asked for, and at the
    // default printer when that is a PDF file.
    if (const std::string name = GetDefaultPrinterName(); EndsWithNoCase(name, ".pdf")) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(name));
    }
    // Applied before the dialog is built on this printer, so that the dialog opens with these
    // settings.
    ApplyDevMode(printer, m_devMode);
    QPrintDialog dialog(&printer, ParentWidget(m_parent));
    dialog.setWindowTitle(QString::fromStdString(caption));
    // The PDF file is offered as one more printer (the "print to file" of the
    // list), so set-up can choose it too; page ranges and selection only where
    // the flags leave them.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (!m_setupOnly) {
        options |= QAbstractPrintDialog::PrintCollateCopies;
        if (!(m_flags & PD_NOPAGENUMS)) {
            options |= QAbstractPrintDialog::PrintPageRange;
        }
        if (!(m_flags & PD_NOSELECTION)) {
            options |= QAbstractPrintDialog::PrintSelection;
        }
    }
    dialog.setOptions(options);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    result = accepted ? IDOK : IDCANCEL;
    if (accepted) {
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        m_output = toFile ? printer.outputFileName().toStdString() : std::string();
        m_device = toFile ? "PDF" : printer.printerName().toStdString();
        m_pageSetup = std::make_shared<PageSetup>(
            PageSetup{printer.pageLayout(), printer.copyCount(), printer.colorMode(), printer.duplex()});
        const QPageLayout layout = printer.pageLayout();
        // The page size is given upright whatever the orientation: landscape A4 is still stored as
        // 2100 by 2970, and the turn goes into dmOrientation alone.
        const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
        // ApplyDevMode skips values whose bits are not set, so the bits must go in together with
        // the values.
        m_devMode.dmFields |= DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
        m_devMode.dmOrientation =
            layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        m_devMode.dmPaperWidth = static_cast<short>(std::lround(paper.width() * 10));
        m_devMode.dmPaperLength = static_cast<short>(std::lround(paper.height() * 10));
    }
    // Records the file when there is one, otherwise the printer; after a cancel that is the choice
    // left from before, if any.
    uiRecord(ModalRecord{"PrintDialog", caption, m_output.empty() ? m_device : m_output, m_flags, result});
    return result;
}

// Needs a device chosen by an earlier DoModal and returns null without one. Each call builds a new
// context from the stored choice.
HDC CPrintDialog::CreatePrinterDC() {
    if (m_device.empty()) {
        return nullptr;
    }
    auto dc = std::make_unique<CDC>();
    if (!dc->CreateDC(m_device.c_str(), m_output.empty() ? m_device.c_str() : nullptr,
                      m_output.empty() ? nullptr : m_output.c_str(), nullptr)) {
        return nullptr;
    }
    QPrinter& printer = *dc->Data().printer;
    if (m_pageSetup != nullptr) {
        printer.setPageLayout(m_pageSetup->layout);
        printer.setCopyCount(m_pageSetup->copies);
        printer.setColorMode(m_pageSetup->colorMode);
        printer.setDuplex(m_pageSetup->duplex);
    }
    // Comes after the page setup, so paper and orientation marked in m_devMode have the last word
    // over the stored layout.
    ApplyDevMode(printer, m_devMode);
    return tvgdi::HandOut(std::move(dc));
}

namespace {

// The help file, the page inside it (with any place in it) and the page's file.
struct HelpTarget {
    std::string helpFile, page;
    fs::path pageFile;
};

// Pages are looked for in a folder beside the help file with the same name less its extension:
// "help/app.chm::/html/a.htm#Top" gives the page "html/a.htm#Top" and the file
// "help/app/html/a.htm". A topic after "::" wins over data, which otherwise must be 0 or the
// address of a zero-terminated string. The file must not be null, as both callers check.
HelpTarget FindHelpTarget(const char* file, std::uintptr_t data) {
    HelpTarget target{file, {}, {}};
    if (const auto split = target.helpFile.find("::"); split != std::string::npos) {
        target.page = target.helpFile.substr(split + 2);
        target.helpFile.resize(split);
    } else if (data != 0) {
        target.page = reinterpret_cast<const char*>(data);
    }
    std::string& page = target.page;
    // Leading slashes have to go, because joining a folder with an absolute path would throw the
    // folder away.
    while (!page.empty() && (page.front() == '/' || page.front() == '\\')) {
        page.erase(page.begin());
    }
    std::replace(page.begin(), page.end(), '\\', '/');
    const fs::path folder = fs::path(target.helpFile).replace_extension();
    // A topic may name a place inside its page ("page.htm#Heights"): the page must exist.
    const std::string pageFile = page.substr(0, page.find('#'));
    // No page, or just a place such as "#Top", leads to index.htm.
    target.pageFile = pageFile.empty() ? folder / "index.htm" : folder / pageFile;
    return target;
}

// xdg-open tells a page it cannot show (no browser, no program for pages) by
// its exit status within moments; still running, it is showing the page.
constexpr int kOpenerAnswerMs = 2000;

bool ShowInBrowser(const QUrl& url) {
    // Kept on the heap because it may outlive this call: destroying a QProcess that is still
    // running would kill its program.
    auto* opener = new QProcess;
    // Its messages (and the browser's, a child of it) go where ours go.
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    // No shell is involved, so the address goes over as one argument without quoting. toEncoded
    // gives plain ASCII, which Latin-1 converts unchanged.
    opener->start("xdg-open", {QString::fromLatin1(url.toEncoded())});
    if (!opener->waitForStarted()) {
        delete opener;
        // Without xdg-open the desktop's own openers and the usual browsers are tried.
        return QDesktopServices::openUrl(url);
    }
    if (!opener->waitForFinished(kOpenerAnswerMs)) {
        // Left running (the browser may be its child); it goes when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return shown;
}

}  // namespace

// Gives the path HtmlHelp would open without checking that the file is there; a null file gives an
// empty string.
std::string HtmlHelpPageFile(LPCSTR file, std::uintptr_t data) {
    return file != nullptr ? FindHelpTarget(file, data).pageFile.string() : std::string();
}

// Only HH_DISPLAY_TOPIC is handled. Null means that no page was opened, and in that case nothing
// is recorded either.
HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, std::uintptr_t data) {
    if (file == nullptr || command != HH_DISPLAY_TOPIC) {
        return nullptr;
    }
    const HelpTarget target = FindHelpTarget(file, data);
    std::error_code error;
    if (!fs::is_regular_file(target.pageFile, error)) {
        return nullptr;
    }
    // When headless the browser is left out, but a missing page has already failed above and the
    // record below is still made.
    if (!uiIsHeadless()) {
        tvui::EnsureApplication();
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(target.pageFile.string()));
        // The place is set as a fragment of its own, since fromLocalFile would treat a '#' as part
        // of the file name.
        if (const auto hash = target.page.find('#'); hash != std::string::npos) {
            url.setFragment(QString::fromStdString(target.page.substr(hash + 1)));
        }
        // No program to show pages with (no xdg-open, no browser) is a failure to open.
        if (!ShowInBrowser(url)) {
            return nullptr;
        }
    }
    uiRecord(ModalRecord{"Help", target.helpFile, target.page, 0, IDOK});
    // The browser has no window of ours; the caller's handle stands for success.
    return caller != nullptr ? caller : reinterpret_cast<HWND>(static_cast<std::uintptr_t>(1));
}
