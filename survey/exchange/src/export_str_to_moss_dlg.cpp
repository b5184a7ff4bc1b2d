/*
 * Lets the user pick a terrain string from a tree and gives back its name with the name of its
 * family. The tree is filled once, when the dialog opens: families come from the job defaults, and
 * below each hangs the chain of first children read from its strings file. OK turns the selected
 * item into the two names, which the opening function copies out.
 */
#include "survey/exchange/export_str_to_moss_dlg.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_runner.h"

namespace {

using D = CExportStrToMoss;

constexpr int kFamilySlots = 64;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Select String to export. ",
    {
        {-1, DlgKind::Static, "All the children of the selected string will be exported", nullptr, 7, 7, 200,
         10},
        {D::kTree, DlgKind::TreeView, "", nullptr, 7, 20, 200, 150},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 48, 177, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 116, 177, 50, 14},
    },
    214,
    198,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {D::kTree, "Select string which together with it's children will be exported"},
}};

// The family's strings file, when it exists.
std::string FamilyFile(const char* family) {
    char name[300] = "";  // room for the "_" the name may gain
    std::snprintf(name, sizeof name, "%s", family);
    char path[4096] = "";
    dbfTerrainStringsFileName(name, path);
    // An empty result stands for a missing file; the family is then shown without children.
    return coreFileExist(path) ? path : "";
}

}  // namespace

struct CExportStrToMoss::Controls {
    CTreeCtrl tree;

    // Below the family's item, each first child under the one before,
    // starting from the file's head string; a name met again (a damaged
    // file's loop) ends the chain.
    void AddFirstChildren(HTREEITEM item, const char* family) {
        const std::string path = FamilyFile(family);
        if (path.empty())
            return;
        FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr)
            return;
        // Seeded with the family's own name, so a chain that leads back to its head ends as well.
        std::set<std::string> met{family};
        STR_HEADER header{};
        std::string child;
        // A result of 0 means the string was not found. The child name is measured with strnlen
        // because a name that fills its field may have no terminator.
        if (dbfGetStringHeader(family, &header, file) != 0)
            child.assign(header.child1, strnlen(header.child1, sizeof header.child1));
        // The insert fails for a name already met, which ends the loop. In family A with B, C and
        // then B again, the tree shows B under A and C under B, and the second B is refused.
        while (!child.empty() && met.insert(child).second) {
            HTREEITEM parent = item;
            // Added before its own header is read, so a child whose header is missing still
            // appears, as the last of the chain. The new item becomes the parent of the next one.
            item = tree.InsertItem(child.c_str(), parent);
            // Expanding must follow the insert, as an item without children has nothing to expand.
            tree.Expand(parent, TVE_EXPAND);
            if (dbfGetStringHeader(child.c_str(), &header, file) == 0)
                break;
            child.assign(header.child1, strnlen(header.child1, sizeof header.child1));
        }
        std::fclose(file);
    }
};

CExportStrToMoss::CExportStrToMoss(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Select_String_to_Export_Dialog.htm", kTips),
      m_controls(std::make_unique<Controls>()) {}

CExportStrToMoss::~CExportStrToMoss() = default;

BOOL CExportStrToMoss::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.tree.SubclassDlgItem(kTree, this);
    for (int slot = 1; slot <= kFamilySlots; ++slot) {
        char key[16], family[256] = "";
        std::snprintf(key, sizeof key, "StrName%d", slot);
        coreGetJobDefault("TerrainStrings", key, "", family, sizeof family);
        // An empty slot is passed over and does not end the list, so later families still appear.
        if (family[0] == '\0')
            continue;
        HTREEITEM item = c.tree.InsertItem(family);
        c.AddFirstChildren(item, family);
    }
    return TRUE;
}

void CExportStrToMoss::OnOK() {
    const CTreeCtrl& tree = m_controls->tree;
    HTREEITEM item = tree.GetSelectedItem();
    // Without a selection both names stay as they were, and the dialog closes all the same.
    if (item != nullptr) {
        m_selected = tree.GetItemText(item);
        HTREEITEM top = item;
        while (tree.GetParentItem(top) != nullptr)
            top = tree.GetParentItem(top);
        // The family is empty when the family item itself was picked. For a child Kerb under Road
        // the names are Road and Kerb; for Road itself they are an empty family and Road.
        m_family = top == item ? std::string() : tree.GetItemText(top);
    }
    CSurveyDialog::OnOK();
}

int surveyExportStrToMossDialog(std::string& family, std::string& selected) {
    return RunSurveyDialogCopyBack<CExportStrToMoss>([&](const CExportStrToMoss& dialog) {
        family = dialog.Family();
        selected = dialog.Selected();
    });
}
