/*
 * Runs the dialog that creates or edits a fileblock: its name, scale, rotation and a list of
 * seeds, each a drawing file with an offset and a choice of layers. The boxes show one seed at a
 * time, the one at m_current, so its typed values must go back into the seed before another is
 * shown. Parallel to the seeds, m_cache holds the layer names still on offer for each, and
 * choosing a layer moves its name from there into the seed's own list. OnCommand passes control
 * events to the handlers, and OnOK checks the input before the dialog may close.
 */
#include "cad/file/fileblock_dlg.h"

#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/file_copy.h"
#include "cad/base/name_correction.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/fileblock_commands.h"
#include "cad/store/element_records.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

// Controls with id -1 are never looked up by the code. The seed and layer controls start disabled
// because a new fileblock has no seed yet; OnInitDialog and OnAddSeed enable them. Both layer
// lists need LBS_MULTIPLESEL, as Selected asks for the state of each row.
const DlgTemplate kFileblockTemplate{
    CFileblockDlg::IDD,
    "Fileblock",
    {
        {-1, DlgKind::GroupBox, "Fileblock Info", nullptr, 5, 0, 260, 65},
        {-1, DlgKind::Static, "Name:", nullptr, 10, 12, 38, 8},
        {CFileblockDlg::kName, DlgKind::Edit, "", nullptr, 50, 10, 90, 12},
        {-1, DlgKind::Static, "(16 characters maximum)", nullptr, 145, 12, 100, 8},
        {-1, DlgKind::Static, "Scale:", nullptr, 10, 27, 38, 8},
        {CFileblockDlg::kScale, DlgKind::Edit, "", nullptr, 50, 25, 50, 12},
        {-1, DlgKind::Static, "Rotation:", nullptr, 10, 42, 38, 8},
        {CFileblockDlg::kRotation, DlgKind::Edit, "", nullptr, 50, 40, 50, 12},
        {-1, DlgKind::Static, "degrees", nullptr, 105, 42, 40, 8},
        {-1, DlgKind::GroupBox, "Seed Info", nullptr, 5, 70, 260, 160},
        {-1, DlgKind::Static, "Seed:", nullptr, 10, 87, 38, 8},
        {CFileblockDlg::kSeed, DlgKind::ComboDropDown, "", nullptr, 50, 85, 100, 125,
         WS_DISABLED | CBS_UPPERCASE},
        {CFileblockDlg::kAddSeed, DlgKind::PushButton, "Add", nullptr, 155, 85, 35, 15},
        {CFileblockDlg::kRemoveSeed, DlgKind::PushButton, "Remove", nullptr, 200, 85, 35, 15, WS_DISABLED},
        {-1, DlgKind::Static, "Filename:", nullptr, 10, 107, 38, 8},
        {CFileblockDlg::kFile, DlgKind::Edit, "", nullptr, 50, 105, 185, 12, WS_DISABLED},
        {CFileblockDlg::kBrowse, DlgKind::PushButton, "...", nullptr, 240, 105, 20, 15, WS_DISABLED},
        {-1, DlgKind::Static, "X Offset:", nullptr, 10, 122, 38, 8},
        {CFileblockDlg::kXOffset, DlgKind::Edit, "", nullptr, 50, 120, 35, 12, WS_DISABLED},
        {-1, DlgKind::Static, "Y Offset:", nullptr, 10, 137, 38, 8},
        {CFileblockDlg::kYOffset, DlgKind::Edit, "", nullptr, 50, 135, 35, 12, WS_DISABLED},
        {-1, DlgKind::Static, "Layers:", nullptr, 10, 162, 38, 8},
        {-1, DlgKind::Static, "Layers that will be loaded:", nullptr, 50, 150, 95, 8},
        {CFileblockDlg::kLoaded, DlgKind::ListBox, "", nullptr, 50, 160, 95, 55,
         WS_DISABLED | LBS_MULTIPLESEL},
        {CFileblockDlg::kAddLayers, DlgKind::PushButton, "<-", nullptr, 150, 170, 10, 10, WS_DISABLED},
        {CFileblockDlg::kRemoveLayers, DlgKind::PushButton, "->", nullptr, 150, 195, 10, 10, WS_DISABLED},
        {-1, DlgKind::Static, "Layers that won't be loaded:", nullptr, 165, 150, 95, 8},
        {CFileblockDlg::kNotLoaded, DlgKind::ListBox, "", nullptr, 165, 160, 95, 55,
         WS_DISABLED | LBS_MULTIPLESEL},
        {CFileblockDlg::kAllLayers, DlgKind::CheckBox, "Load all layers", nullptr, 50, 215, 105, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 155, 235, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 215, 235, 50, 14},
    },
    272,
    255,
};

// OnInitDialog uses the result of GetDlgItem for each id here without a check, so an id must also
// stand in the template above.
const struct {
    int id;
    const char* text;
} kToolTips[] = {
    {CFileblockDlg::kName, "Enter the name you want to give the fileblock here "},
    {CFileblockDlg::kScale, "Enter the amount you want to scale the fileblock by"},
    {CFileblockDlg::kRotation, "Enter the rotation of the fileblock in degrees"},
    {CFileblockDlg::kSeed, "Edit the name of your seeds here"},
    {CFileblockDlg::kFile, "The drawing file that this seed refers to"},
    {CFileblockDlg::kBrowse, "Click here to browse for a drawing file for this seed"},
    {CFileblockDlg::kYOffset, "Y offset value for this seed"},
    {CFileblockDlg::kXOffset, "X offset value for this seed"},
    {CFileblockDlg::kLoaded, "The list of layers which will be loaded in this fileblock"},
    {CFileblockDlg::kNotLoaded, "The list of layers which will not be loaded in this fileblock"},
    {CFileblockDlg::kAddLayers, "Click here to add the layers selected on the right"},
    {CFileblockDlg::kRemoveLayers, "Click here to remove the layers selected on the left"},
    {CFileblockDlg::kAddSeed, "Create a new seed"},
    {CFileblockDlg::kRemoveSeed, "Delete the currently selected seed"},
    {CFileblockDlg::kAllLayers, "Check this to load all layers used by this fileblock"},
};

// The most characters of a seed's file name: a seed text holds at least a
// one-character name and " : " besides.
constexpr int kMaxSeedFile = DataItemLayout::kAddedMaxText - 4;

// The length of a seed's text as the fileblock commands store it: the name
// (padded to 9 characters for a new fileblock), " : ", the file and, when
// there are layers, a blank and the layers. A data item keeps no more than
// kAddedMaxText characters of it.
std::size_t SeedTextLength(const std::string& name, const std::string& file, const std::string& layers,
                           bool padded) {
    // With padding, the name "NEW", a file of 5 characters and the layers "@" give 9 + 3 + 5 + 1 +
    // 1 = 19; without it the name counts 3 and the sum is 13. Without layers the separating blank
    // is not counted either.
    return std::max<std::size_t>(name.size(), padded ? 9 : 0) + 3 + file.size() +
           (layers.empty() ? 0 : 1 + layers.size());
}

// Gives six decimals, so 1.5 shows as "1.500000". The values are read back from the boxes with
// atof, and so pass through this text even when the user leaves them alone.
std::string Fixed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Takes the first entry equal to name (with its comma) out of a comma list.
void TakeOut(std::string& list, const std::string& name) {
    // The comma belongs to the search text so that only a whole entry matches. Taking "WALL" out
    // of "WALL2,WALL," fails at 0, moves behind the first comma to 6, matches there and leaves
    // "WALL2,".
    const std::string entry = name + ",";
    for (std::size_t at = 0; at + entry.size() <= list.size();) {
        if (list.compare(at, entry.size(), entry) == 0) {
            list.erase(at, entry.size());
            return;
        }
        // Moving on from comma to comma keeps the comparison at the start of an entry; a plain
        // search would also find "WALL," inside "OUTWALL,".
        const std::size_t comma = list.find(',', at);
        if (comma == std::string::npos)
            return;
        at = comma + 1;
    }
}

// The entries of a comma list; only those followed by a comma.
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // Text after the last comma is dropped: "A,B," gives A and B, "A,B" gives only A, and the mark
    // "@" gives nothing. Code that adds a layer to a list must therefore add the comma too.
    for (std::size_t comma; (comma = list.find(',', at)) != std::string::npos; at = comma + 1)
        out.push_back(list.substr(at, comma - at));
    return out;
}

// Appends to what the list box already holds, so the caller empties it first.
void FillList(CListBox* list, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        list->AddString(name.c_str());
}

// Returns the texts rather than row numbers, so the caller can change the seed and rebuild the
// boxes while it goes through the result.
std::vector<std::string> Selected(CListBox* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->GetCount(); ++i) {
        // Above zero means selected; an error result is negative and must not count as a
        // selection.
        if (list->GetSel(i) > 0) {
            std::string text;
            list->GetText(i, text);
            out.push_back(text);
        }
    }
    return out;
}

}  // namespace

// A null name means a new fileblock (mode 1, no current seed); otherwise an existing one is edited
// (mode 2), starting at seed 0. That index may be out of range when there are no seeds, which is
// why the handlers test m_current against the count.
CFileblockDlg::CFileblockDlg(tCadEngine& engine, const char* name, double scale, double rotation,
                             tFileblockSeeds& seeds, CWnd* parent)
    : CDialog(kFileblockTemplate, parent),
      m_engine(engine),
      m_mode(name ? 2 : 1),
      m_name(name ? name : ""),
      m_scale(scale),
      m_rotation(rotation),
      m_seeds(seeds),
      m_current(name ? 0 : -1) {
    // "?" marks a layer list not read yet. ShowSeedLayers reads the drawing when it first shows
    // such a seed, so opening the dialog does not read every seed's file.
    for (std::string& cache : m_cache)
        cache = m_mode == 2 ? "?" : "";
}

BOOL CFileblockDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_mode == 1) {
        SetWindowText("Create Fileblock");
        SetDlgItemText(kName, "NEW");
        SetDlgItemText(kScale, "1.0");
        SetDlgItemText(kRotation, "0");
        CheckDlgButton(kAllLayers, BST_CHECKED);
        // A new fileblock has no seeds, and OK stays disabled until OnAddSeed enables it.
        GetDlgItem(IDOK)->EnableWindow(FALSE);
    } else {
        SetWindowText("Edit Fileblock");
        SetDlgItemText(kName, m_name.c_str());
        SetDlgItemText(kScale, Fixed(m_scale).c_str());
        SetDlgItemText(kRotation, Fixed(m_rotation).c_str());
        // The combo must be filled before ShowSeed, which selects an entry in it.
        FillSeedCombo();
        ShowSeed(m_current);
        for (int id : {kFile, kRemoveSeed, kBrowse, kXOffset, kYOffset, kSeed})
            GetDlgItem(id)->EnableWindow(m_seeds.count > 0);
    }
    static_cast<CEdit*>(GetDlgItem(kFile))->LimitText(kMaxSeedFile);
    if (cadToolTips) {
        EnableToolTips(TRUE);
        for (const auto& tip : kToolTips)
            GetDlgItem(tip.id)->SetToolTip(tip.text);
    }
    return TRUE;
}

void CFileblockDlg::EnableLayerControls(bool enable) {
    for (int id : {kLoaded, kNotLoaded, kAddLayers, kRemoveLayers})
        GetDlgItem(id)->EnableWindow(enable);
}

void CFileblockDlg::EnableSeedControls(bool enable) {
    for (int id : {kSeed, kFile, kBrowse, kRemoveSeed, kXOffset, kYOffset})
        GetDlgItem(id)->EnableWindow(enable);
}

// Entry i of the combo has to be seed i, since the handlers use the combo's selection directly as
// a seed index; sorting the combo would break that. Refilling drops the selection, so callers set
// it again afterwards.
void CFileblockDlg::FillSeedCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kSeed));
    combo->ResetContent();
    if (m_seeds.count == 0) {
        EnableSeedControls(false);
        EnableLayerControls(false);
        return;
    }
    for (int i = 0; i < m_seeds.count; ++i)
        combo->AddString(m_seeds.seed[i].name.c_str());
}

void CFileblockDlg::ShowSeed(int index) {
    // Comes first because it may ask the user for a missing drawing and put the chosen path into
    // the seed; the fields below then show the new path.
    ShowSeedLayers(index);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kSeed));
    // Also the way to blank the boxes: OnRemoveSeed arrives here with -1 once the last seed is
    // gone.
    if (index < 0 || index >= m_seeds.count) {
        combo->SetCurSel(-1);
        combo->SetWindowText("");
        SetDlgItemText(kFile, "");
        SetDlgItemText(kXOffset, "");
        SetDlgItemText(kYOffset, "");
        return;
    }
    const tFileblockSeed& seed = m_seeds.seed[index];
    combo->SetCurSel(index);
    combo->SetWindowText(seed.name.c_str());
    SetDlgItemText(kFile, seed.file.c_str());
    SetDlgItemText(kXOffset, Fixed(seed.x).c_str());
    SetDlgItemText(kYOffset, Fixed(seed.y).c_str());
}

// Copies the boxes into a seed; an index out of range, such as -1 before the first seed exists,
// does nothing. withName is false when the combo's text already belongs to another seed. Offsets
// that don't start with a number become 0, as atof returns that.
void CFileblockDlg::StoreSeedFields(int index, bool withName) {
    if (index < 0 || index >= m_seeds.count)
        return;
    tFileblockSeed& seed = m_seeds.seed[index];
    std::string text;
    if (withName) {
        GetDlgItem(kSeed)->GetWindowText(text);
        seed.name = text.substr(0, 30);
    }
    // Whole: the box counts characters, a seed text bytes, and OK refuses a
    // name too long for it; a cut here could fall inside a letter.
    GetDlgItemText(kFile, seed.file);
    GetDlgItemText(kXOffset, text);
    seed.x = std::atof(text.c_str());
    GetDlgItemText(kYOffset, text);
    seed.y = std::atof(text.c_str());
}

void CFileblockDlg::StoreSeed(int index) {
    StoreSeedFields(index, true);
}

// Rebuilds both layer lists from the seed's layers and its cache, reading the drawing first if the
// cache is "?". With a cache of "A,B,C," and the layers "B,", B goes to the loaded list, and A and
// C to the other. Handlers that change layers update those two strings and then call this, instead
// of editing the boxes row by row.
void CFileblockDlg::ShowSeedLayers(int index) {
    auto* loaded = static_cast<CListBox*>(GetDlgItem(kLoaded));
    auto* notLoaded = static_cast<CListBox*>(GetDlgItem(kNotLoaded));
    loaded->ResetContent();
    notLoaded->ResetContent();
    CheckDlgButton(kAllLayers, BST_UNCHECKED);
    if (index < 0 || index >= m_seeds.count)
        return;
    tFileblockSeed& seed = m_seeds.seed[index];
    std::string& cache = m_cache[index];
    if (cache == "?") {
        cadSetWaitCursor(true);
        std::string file = seed.file;
        if (file.empty())
            GetDlgItemText(kFile, file);
        // Clearing also removes the "?" mark, so a user who declines to browse isn't asked again
        // each time the seed is shown. OnAllLayers sets the mark again to force a new read.
        cache.clear();
        while (cadReadDrawingLayerNames(m_engine, cadResolveSeedFile(m_engine, file), cache) <= 0) {
            char question[600];
            std::snprintf(question, sizeof question,
                          "Seed drawing '%s' cannot be found! \nDo you want to browse for it?", file.c_str());
            // Giving up leaves the loop with break, not return, so that the wait cursor is still
            // switched off below.
            if (MessageBox(m_hWnd, question, "File not found", MB_YESNO | MB_ICONQUESTION) != IDYES)
                break;
            std::string path, fileName;
            cadBrowseDrawingFile(path, fileName);
            if (path.empty())
                break;  // nothing chosen: trying the same file again would ask for ever
            file = path;
            SetDlgItemText(kFile, path.c_str());
            // The path goes into the seed as well as the box, because ShowSeed fills the box again
            // from the seed.
            seed.file = path;
            cache.clear();
        }
        cadSetWaitCursor(false);
    }
    // "@" stands for all layers. The cache is shown whole and is not reduced, and the move buttons
    // are disabled because there is no list of single names to change.
    if (seed.layers == "@") {
        CheckDlgButton(kAllLayers, BST_CHECKED);
        EnableLayerControls(false);
        FillList(loaded, Entries(cache));
        return;
    }
    EnableLayerControls(true);
    std::string rest = cache;
    // A chosen layer that the drawing lacks is still listed as loaded; TakeOut then finds nothing
    // to remove. For the same reason it does no harm to run this again on a cache that was already
    // reduced.
    for (const std::string& name : Entries(seed.layers)) {
        loaded->AddString(name.c_str());
        TakeOut(rest, name);
    }
    cache = rest;
    FillList(notLoaded, Entries(cache));
}

// The order matters: the boxes still hold the offsets and file of the seed being left, so they are
// stored under the old m_current before it changes and ShowSeed overwrites them.
void CFileblockDlg::OnSeedSelected() {
    const int selected = static_cast<CComboBox*>(GetDlgItem(kSeed))->GetCurSel();
    // The combo already shows the chosen item's text: the seed left keeps its name.
    StoreSeedFields(m_current, false);
    if (selected < 0 || selected >= m_seeds.count)
        return;
    m_current = selected;
    ShowSeed(m_current);
}

// Takes over a name typed into the combo once the focus leaves it, corrected and cut to 30
// characters. The combo is then refilled, since its list would go on showing the old name.
void CFileblockDlg::OnSeedLeft() {
    if (m_current < 0 || m_current >= m_seeds.count)
        return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kSeed));
    std::string name;
    combo->GetWindowText(name);
    cadCorrectName(name, true);
    // The name is stored before m_current can follow the combo's selection, so it goes to the seed
    // that was current while the user typed.
    m_seeds.seed[m_current].name = name.substr(0, 30);
    const int selected = combo->GetCurSel();
    if (selected >= 0 && selected < m_seeds.count)
        m_current = selected;
    FillSeedCombo();
    combo->SetCurSel(m_current);
}

void CFileblockDlg::OnAddSeed() {
    // Saves what was typed for the seed shown so far, because the boxes are about to be reset for
    // the new one. Before the first seed m_current is -1 and nothing is stored.
    StoreSeed(m_current);
    if (m_seeds.count < kMaxSeeds) {
        const int index = m_seeds.count++;
        tFileblockSeed& seed = m_seeds.seed[index];
        seed = tFileblockSeed{};
        seed.name = "NEW";
        seed.layers = "@";
        // Empty rather than "?": the new seed has no file yet, and "?" would make ShowSeedLayers
        // look for one and ask the user about it.
        m_cache[index].clear();
        m_current = index;
        FillSeedCombo();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kSeed));
        combo->SetCurSel(index);
        combo->SetWindowText("NEW");
        SetDlgItemText(kFile, "");
        SetDlgItemText(kXOffset, "0.0");
        SetDlgItemText(kYOffset, "0.0");
        CheckDlgButton(kAllLayers, BST_CHECKED);
        auto* loaded = static_cast<CListBox*>(GetDlgItem(kLoaded));
        loaded->ResetContent();
        static_cast<CListBox*>(GetDlgItem(kNotLoaded))->ResetContent();
        // With no drawing chosen there are no names to list, so the mark itself stands in the
        // loaded list.
        loaded->AddString("@");
    }
    for (int id : {IDOK, kFile, kBrowse, kXOffset, kYOffset, kRemoveSeed, kSeed})
        GetDlgItem(id)->EnableWindow(TRUE);
    EnableLayerControls(false);
    GotoDlgCtrl(GetDlgItem(kSeed));
}

void CFileblockDlg::OnRemoveSeed() {
    if (m_current < 0 || m_current >= m_seeds.count)
        return;
    char question[200];
    std::snprintf(question, sizeof question, "Are you sure you want to remove seed '%s'?",
                  m_seeds.seed[m_current].name.c_str());
    if (MessageBox(m_hWnd, question, "Delete Seed", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Seeds and caches must move together, as they share an index. Removing seed 1 of 0, 1, 2 puts
    // seed 2 and its cache in place 1, and the count becomes 2.
    for (int i = m_current; i + 1 < m_seeds.count; ++i) {
        m_seeds.seed[i] = m_seeds.seed[i + 1];
        m_cache[i] = m_cache[i + 1];
    }
    --m_seeds.count;
    m_seeds.seed[m_seeds.count] = tFileblockSeed{};
    m_cache[m_seeds.count].clear();
    // The selection stays at the same index, now the following seed. If the last one was removed
    // it steps back by one, and for an only seed it becomes -1, which ShowSeed takes as a request
    // to blank the boxes.
    if (m_current >= m_seeds.count)
        --m_current;
    FillSeedCombo();
    ShowSeed(m_current);
}

void CFileblockDlg::OnAddLayers() {
    if (m_current < 0 || m_current >= m_seeds.count)
        return;
    tFileblockSeed& seed = m_seeds.seed[m_current];
    std::string file;
    // The length is measured with the file name in the box, since the seed gets a typed name only
    // when its fields are stored.
    GetDlgItemText(kFile, file);
    for (const std::string& name : Selected(static_cast<CListBox*>(GetDlgItem(kNotLoaded)))) {
        // A layer that would make the seed text too long is skipped and stays in the right-hand
        // list. The loop goes on, so a shorter name after it may still fit.
        if (SeedTextLength(seed.name, file, seed.layers + name + ",", m_mode == 1) >
            DataItemLayout::kAddedMaxText)
            continue;
        seed.layers += name + ",";
        TakeOut(m_cache[m_current], name);
    }
    ShowSeedLayers(m_current);
}

void CFileblockDlg::OnRemoveLayers() {
    if (m_current < 0 || m_current >= m_seeds.count)
        return;
    tFileblockSeed& seed = m_seeds.seed[m_current];
    // Moves names the opposite way to OnAddLayers. They go to the end of the cache: removing A
    // from the layers "A,B," with the cache "C," leaves "B," and "C,A,".
    for (const std::string& name : Selected(static_cast<CListBox*>(GetDlgItem(kLoaded)))) {
        TakeOut(seed.layers, name);
        m_cache[m_current] += name + ",";
    }
    ShowSeedLayers(m_current);
}

// Switches between all layers ("@") and a chosen list, which starts empty after the box is
// unchecked; an earlier choice is not kept.
void CFileblockDlg::OnAllLayers() {
    if (m_current < 0 || m_current >= m_seeds.count)
        return;
    tFileblockSeed& seed = m_seeds.seed[m_current];
    auto* loaded = static_cast<CListBox*>(GetDlgItem(kLoaded));
    if (IsDlgButtonChecked(kAllLayers) == BST_CHECKED) {
        seed.layers = "@";
        loaded->ResetContent();
        static_cast<CListBox*>(GetDlgItem(kNotLoaded))->ResetContent();
        EnableLayerControls(false);
    } else {
        seed.layers.clear();
        loaded->ResetContent();
        EnableLayerControls(true);
    }
    // The cache may lack layers that had been moved to the seed. With the layers "B," and the
    // cache "A,", clearing the layers alone would leave B in neither list, so the drawing is read
    // again.
    m_cache[m_current] = "?";
    // Must run before the layers are shown, so that a file name just typed is in the seed when its
    // drawing is read.
    StoreSeed(m_current);
    ShowSeedLayers(m_current);
}

void CFileblockDlg::OnBrowse() {
    std::string path, fileName;
    cadBrowseDrawingFile(path, fileName);
    if (path.empty())
        return;
    // The box would show the path cut short, as no seed text holds it.
    if (path.size() > static_cast<std::size_t>(kMaxSeedFile)) {
        char message[400];
        std::snprintf(message, sizeof message,
                      "File path and layers for seed '%s' are too long! With the seed name they must fit in "
                      "%d characters.",
                      m_current >= 0 && m_current < m_seeds.count ? m_seeds.seed[m_current].name.c_str() : "",
                      DataItemLayout::kAddedMaxText);
        Refuse(message, 0);
        return;
    }
    std::string names;
    cadReadDrawingLayerNames(m_engine, path, names);
    if (m_current >= 0 && m_current < m_seeds.count) {
        // The names just read replace the cache, so ShowSeedLayers need not read the file again.
        // The old choice of layers belonged to another drawing and is dropped, which leaves every
        // layer on the not loaded side.
        m_cache[m_current] = names;
        m_seeds.seed[m_current].layers.clear();
    }
    // Only the box gets the path here; the seed receives it when its fields are next stored, at
    // the latest in OnOK.
    SetDlgItemText(kFile, path.c_str());
    ShowSeedLayers(m_current);
}

BOOL CFileblockDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id) {
        case kAddLayers:
        case kRemoveLayers:
        case kBrowse:
        case kAddSeed:
        case kAllLayers:
        case kRemoveSeed:
            // Other notifications from these buttons are swallowed, so that a handler runs only on
            // a real click.
            if (code != BN_CLICKED)
                return TRUE;
            if (id == kAddLayers)
                OnAddLayers();
            else if (id == kRemoveLayers)
                OnRemoveLayers();
            else if (id == kBrowse)
                OnBrowse();
            else if (id == kAddSeed)
                OnAddSeed();
            else if (id == kAllLayers)
                OnAllLayers();
            else
                OnRemoveSeed();
            return TRUE;
        case kSeed:
            if (code == CBN_SELCHANGE)
                OnSeedSelected();
            else if (code == CBN_KILLFOCUS)
                OnSeedLeft();
            return TRUE;
        // The name is corrected when the focus leaves the box, not during typing. An empty one is
        // left alone here and refused in OnOK.
        case kName:
            if (code == EN_KILLFOCUS) {
                std::string name;
                GetDlgItemText(kName, name);
                if (!name.empty()) {
                    cadCorrectName(name, true);
                    SetDlgItemText(kName, name.c_str());
                }
            }
            return TRUE;
        // OK and Cancel have no case above and go to the base class.
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// Looks for the file as given and then, by its bare name, in the folder of the current drawing.
// With the drawing "/jobs/a/plan.drg", a seed file "/old/door.drg" that doesn't exist is tried as
// "/jobs/a/door.drg". If the drawing path has no folder, the bare name is tried alone.
bool CFileblockDlg::SeedFileExists(const std::string& file) const {
    std::string withExtension = file;
    cadAddDrgExtension(withExtension);
    if (cadFileExists(withExtension.c_str()))
        return true;
    const std::string& drawing = m_engine.GetDrawingPath();
    const std::size_t folderEnd = drawing.find_last_of("/\\");
    const std::size_t nameStart = withExtension.find_last_of("/\\");
    const std::string beside =
        (folderEnd == std::string::npos ? std::string() : drawing.substr(0, folderEnd + 1)) +
        (nameStart == std::string::npos ? withExtension : withExtension.substr(nameStart + 1));
    return cadFileExists(beside.c_str());
}

// Shows the warning and moves the focus to the given control; 0 leaves it where it is. The dialog
// stays open because OnOK returns right after this, without reaching CDialog::OnOK.
bool CFileblockDlg::Refuse(const std::string& text, int focus) {
    MessageBox(m_hWnd, text.c_str(), "Warning!", MB_OK | MB_ICONWARNING);
    if (focus != 0)
        GotoDlgCtrl(GetDlgItem(focus));
    return false;
}

// Each check that fails ends the call and leaves the dialog open for correction. The name, scale
// and rotation members are set before the checks, so after a refusal they already hold what the
// boxes said.
void CFileblockDlg::OnOK() {
    std::string text;
    GetDlgItemText(kName, m_name);
    GetDlgItemText(kScale, text);
    m_scale = std::atof(text.c_str());
    GetDlgItemText(kRotation, text);
    m_rotation = std::atof(text.c_str());
    if (m_name.empty())
        return void(Refuse("Please specify a name for this fileblock!", kName));
    // Refuses zero and negative factors, and also an empty or non-numeric box, which atof turns
    // into 0.
    if (m_scale <= 1e-12)
        return void(Refuse("Please specify a valid scale factor!", kScale));
    // The seed on show may have edits that exist only in the boxes; without this the loop below
    // would check its old values.
    StoreSeed(m_current);
    if (static_cast<CComboBox*>(GetDlgItem(kSeed))->GetCount() == 0)
        return void(Refuse("There are no seeds in the fileblock!", 0));
    char message[1200];
    for (int i = 0; i < m_seeds.count; ++i) {
        const tFileblockSeed& seed = m_seeds.seed[i];
        if (seed.name.empty()) {
            std::snprintf(message, sizeof message, "The name for seed number %d is invalid!", i + 1);
            return void(Refuse(message, 0));
        }
        if (!SeedFileExists(seed.file)) {
            std::snprintf(message, sizeof message, "File path for seed '%s' is not valid!",
                          seed.name.c_str());
            return void(Refuse(message, 0));
        }
        // Repeats the length test because the name or file may have changed since the layers were
        // added, and "@" or a seed that came with the fileblock never passed through OnAddLayers.
        if (SeedTextLength(seed.name, seed.file, seed.layers, m_mode == 1) > DataItemLayout::kAddedMaxText) {
            std::snprintf(
                message, sizeof message,
                "File path and layers for seed '%s' are too long! With the seed name they must fit in "
                "%d characters.",
                seed.name.c_str(), DataItemLayout::kAddedMaxText);
            return void(Refuse(message, 0));
        }
        // Starting at i + 1 compares each pair once. Case is ignored, so "Door" and "DOOR" count
        // as the same name.
        for (int j = i + 1; j < m_seeds.count; ++j) {
            if (strcasecmp(seed.name.c_str(), m_seeds.seed[j].name.c_str()) == 0) {
                std::snprintf(message, sizeof message,
                              "Duplicate seed name '%s' found! Please edit/remove duplicate seed.",
                              seed.name.c_str());
                return void(Refuse(message, 0));
            }
        }
        // A seed without layers is allowed, but the user has to confirm it; Cancel goes back to
        // the dialog, and OK continues with the next seed.
        if (seed.layers.empty()) {
            std::snprintf(message, sizeof message, "Seed name '%s' has no loaded layers!", seed.name.c_str());
            if (MessageBox(m_hWnd, message, "Warning", MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL)
                return;
        }
    }
    if (cadFindFileblock(m_engine, m_name)) {
        std::snprintf(message, sizeof message,
                      "Duplicate fileblock name '%s' found! Please edit duplicate fileblock.",
                      m_name.c_str());
        return void(Refuse(message, 0));
    }
    CDialog::OnOK();
}
