/*
 * Shows the start of a text file in a dialog's list box under a column ruler, so that character
 * positions can be read off. The object owns both the list control and its font, and so must
 * outlive the dialog's use of the list.
 */
#include "exchange/file_preview.h"

#include <array>
#include <cstdio>

#include "core/file_functions.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_font.h"
#include "platform/win/paths.h"

namespace {

// Tens, units and tick marks for 80 columns; they line up with the file's text only in a
// fixed-pitch font.
constexpr std::array<const char*, 3> kRuler{
    "         1         2         3         4         5         6         7         8",
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
    "---------+---------+---------+---------+---------+---------+---------+---------+",
};
constexpr int kExtent = 640;

}  // namespace

// Defined here so that the header needs no control or font types.
struct SectionFilePreview::Parts {
    CListBox list;
    CFont font;
};

SectionFilePreview::SectionFilePreview() : m_parts(std::make_unique<Parts>()) {
    m_parts->font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                             DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

// Defaulted here and not in the header, because unique_ptr can delete Parts only where the type is
// complete.
SectionFilePreview::~SectionFilePreview() = default;

bool SectionFilePreview::Show(CDialog& dialog, int id, const std::string& path) {
    CListBox& list = m_parts->list;
    list.SubclassDlgItem(id, &dialog);
    SetWindowFont(&list, m_parts->font.Description());
    list.SetHorizontalExtent(kExtent);
    // Added before the file is opened, so that the ruler stands even when Show returns false.
    // Nothing clears the list first, so a second call would add to its rows.
    for (const char* ruler : kRuler)
        list.AddString(ruler);
    // An empty path counts as a file that can't be opened and is never passed to fopen.
    FILE* file = path.empty() ? nullptr : std::fopen(winLocalPath(path).c_str(), "rb");
    if (file == nullptr)
        return false;
    std::string line;
    // The empty line after the file's last line break is no line of it.
    for (int n = 0; n < kLines && coreFileLineRead(file, line) && !(line.empty() && std::feof(file)); ++n)
        list.AddString(line.c_str());
    std::fclose(file);
    return true;
}
