// Loading the TOOLBAR sections of a menu file into toolbars, and the
// built-in "Color" toolbar every load starts with.

#include <strings.h>

#include <cstdio>

#include "cad/base/all_paths.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "shell/button_bitmap.h"
#include "shell/button_images.h"
#include "shell/menu_tokens.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_button.h"
#include "shell/pm_toolbar_list.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"
#include "toolbar_section.h"

namespace {

constexpr int kLineSize = 256;
constexpr int kTokenSize = 64;
constexpr DWORD kBarStyle =
    WS_CHILD | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_BORDER_3D;

// The colour that stands for "no picture" in button images: the top-left
// pixel of the built-in "0-Gray", read until that once succeeds.
COLORREF g_maskColour = RGB(192, 192, 192);
bool g_maskColourRead = false;

void ReadMaskColour() {
    if (g_maskColourRead)
        return;
    CBitmap grey;
    if (!LoadButtonImage("0-Gray", grey))
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&grey);
    g_maskColour = dc.GetPixel(0, 0);
    g_maskColourRead = true;
}

enum class tCopyResult { copied, failed, outOfMemory };

// The button's own copy of the picture, of the same size.
tCopyResult CopyPicture(CBitmap& picture, CBitmap& copy) {
    const CSize size = picture.GetBitmapDimension();
    if (!copy.CreateBitmap(size.cx, size.cy, 1, 32, nullptr))
        return tCopyResult::outOfMemory;
    CDC from, to;
    from.CreateCompatibleDC(nullptr);
    to.CreateCompatibleDC(nullptr);
    from.SelectObject(&picture);
    to.SelectObject(&copy);
    return to.BitBlt(0, 0, size.cx, size.cy, &from, 0, 0, SRCCOPY) ? tCopyResult::copied
                                                                   : tCopyResult::failed;
}

// The button of a BUTTON line with its picture, or null (reported) when it has
// none.
std::unique_ptr<CPmToolBarButton> MakeButton(const tToolbarItem& item, const char* fileName) {
    CButtonBitmap loader;
    CBitmap* picture = loader.Load(item.bitmap.c_str());
    auto button = std::make_unique<CPmToolBarButton>();
    const tCopyResult copied =
        picture != nullptr ? CopyPicture(*picture, button->bitmap) : tCopyResult::failed;
    if (copied == tCopyResult::outOfMemory) {
        WarningMessage(
            "Out of memory: Unable to load button bitmap %s on menu "
            "line %d, menu file %s",
            item.bitmap.c_str(), item.line, fileName);
        return nullptr;
    }
    if (copied == tCopyResult::failed) {
        WarningMessage("Unable to load button bitmap '%s' on menu line %d, menu file %s", item.bitmap.c_str(),
                       item.line, fileName);
        return nullptr;
    }
    button->command = item.command;
    button->secondCommand = item.secondCommand;
    button->prompt = item.prompt;
    return button;
}

}  // namespace

int CPmToolBarList::LoadToolbarFile(CMDIFrameWnd& frame, char* path) {
    ResolveMenuPath(path, GetAllPaths()->userFolder.c_str());
    // The same file the menus were read from, whatever the case of its name on disk.
    std::FILE* file = std::fopen(winLocalPath(path).c_str(), "r");
    if (file == nullptr) {
        WarningMessage("Unable to open menu file '%s'", path);
        return -1;
    }
    DeleteAll();
    BuildColourToolbar(frame);
    char line[kLineSize];
    int lineNumber = 0;
    while (std::fgets(line, kLineSize, file) != nullptr) {
        ++lineNumber;
        char keyword[kTokenSize];
        bool quoted = false;
        const char* rest = MenuNextToken(line, keyword, kTokenSize, &quoted);
        if (rest == nullptr || strcasecmp(keyword, "TOOLBAR") != 0)
            continue;
        char name[kTokenSize] = "";
        MenuNextToken(rest, name, kTokenSize, &quoted);
        ParseToolbar(frame, file, name, lineNumber, path);
    }
    std::fclose(file);
    RestoreToolbarPositions(frame);
    if (tShellHost* host = shellHost())
        host->SelectMenu(true);
    frame.DrawMenuBar();
    return 0;
}

void CPmToolBarList::ParseToolbar(CMDIFrameWnd& frame, std::FILE* file, const std::string& name,
                                  int& lineNumber, const char* fileName) {
    ReadMaskColour();
    BuildToolbar(frame, ReadToolbarSection(file, name, lineNumber, fileName), fileName);
}

void CPmToolBarList::BuildToolbar(CMDIFrameWnd& frame, const tToolbarSection& section, const char* fileName) {
    if (!section.begun)
        return;
    if (const int existing = FindByName(section.name); existing >= 0)
        Delete(existing);
    CPmToolBar* toolbar = CreateToolbar(frame, section.name, section.flat ? TBSTYLE_FLAT : 0, kBarStyle);
    if (toolbar == nullptr)
        return;
    auto images = std::make_unique<CImageList>();
    if (images->Create(16, 15, ILC_MASK | ILC_COLOR24, 10, 35)) {
        toolbar->imageList = std::move(images);
        toolbar->GetToolBarCtrl().SetImageList(toolbar->imageList.get());
    }
    CToolBarCtrl& ctrl = toolbar->GetToolBarCtrl();
    int lastButtonId = 0;
    for (const tToolbarItem& item : section.items) {
        if (item.kind == tToolbarItem::Kind::separator) {
            TBBUTTON separator;
            separator.fsStyle = TBSTYLE_SEP;
            ctrl.AddButtons(1, &separator);
            continue;
        }
        if (item.kind == tToolbarItem::Kind::wrap) {
            if (lastButtonId != 0)
                ctrl.SetState(lastButtonId, static_cast<UINT>(ctrl.GetState(lastButtonId)) | TBSTATE_WRAP);
            continue;
        }
        std::unique_ptr<CPmToolBarButton> button = MakeButton(item, fileName);
        if (button == nullptr || !toolbar->imageList)
            continue;
        TBBUTTON added;
        added.iBitmap = toolbar->imageList->Add(&button->bitmap, g_maskColour);
        added.idCommand = NextId();
        added.fsState = TBSTATE_ENABLED;
        added.fsStyle = section.group ? TBSTYLE_CHECKGROUP : TBSTYLE_BUTTON;
        added.dwData = reinterpret_cast<UINT_PTR>(button.release());
        ctrl.AddButtons(1, &added);
        lastButtonId = added.idCommand;
        ++toolbar->buttonCount;
    }
    if (!section.ended)
        return;
    toolbar->square = section.square ? 1 : 0;
    PlaceToolbar(frame, GetSize() - 1, section.dockSide, section.hideOnClick, section.hidden);
}

void CPmToolBarList::BuildColourToolbar(CMDIFrameWnd& frame) {
    if (const int existing = FindByName("Color"); existing >= 0)
        Delete(existing);
    CPmToolBar* toolbar = CreateToolbar(frame, "Color", 0, kBarStyle | CBRS_TOP);
    if (toolbar == nullptr)
        return;
    toolbar->colourToolbar = true;
    toolbar->toolTip = std::make_unique<CToolTipCtrl>();
    toolbar->toolTip->Create(toolbar);
    toolbar->toolTip->AddTool(toolbar, "Change Pen Color");
    PlaceToolbar(frame, GetSize() - 1, kDockRight, false, false);
}
