/*
 * Saves a docking layout to the application profile and reads it back. SaveState writes one
 * section per bar entry and then the summary count; LoadState reads the count first and uses it to
 * decide how many sections to visit. Both sides must agree on section names, key names and the
 * numbering from 0, so a key changed in one has to change in the other.
 */
#include "platform/ui/dock_state.h"

#include <string>

#include "app_profile.h"

// Stored as one section per entry, "<profile>-Bar<n>", and a summary
// "<profile>-Summary" with the number of entries.
namespace {

// Profile name "Main" and index 0 give "Main-Bar0".
std::string EntrySection(LPCSTR profileName, std::size_t index) {
    return std::string(profileName) + "-Bar" + std::to_string(index);
}

std::string SummarySection(LPCSTR profileName) {
    return std::string(profileName) + "-Summary";
}

}  // namespace

// Replaces the current entries. They are cleared before the profile is read, so a FALSE return
// leaves the state empty and not as it was.
BOOL CDockState::LoadState(LPCSTR profileName) {
    Clear();
    const std::string summary = SummarySection(profileName);
    // The fallback of -1 tells a layout that was never saved from one saved with no bars: the
    // first returns FALSE, the second TRUE with an empty list.
    const int count = tvui::ProfileInt(summary.c_str(), "Bars", -1);
    if (count < 0) {
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        const std::string section = EntrySection(profileName, static_cast<std::size_t>(i));
        const char* s = section.c_str();
        CControlBarInfo info;
        info.m_nBarID = static_cast<UINT>(tvui::ProfileInt(s, "BarID", 0));
        info.m_bVisible = tvui::ProfileInt(s, "Visible", TRUE);
        info.m_bFloating = tvui::ProfileInt(s, "Floating", FALSE);
        info.m_bHorz = tvui::ProfileInt(s, "Horz", TRUE);
        info.m_bDockBar = tvui::ProfileInt(s, "DockBar", FALSE);
        info.m_pointPos = CPoint(tvui::ProfileInt(s, "XPos", -1), tvui::ProfileInt(s, "YPos", -1));
        info.m_nDockBarID = static_cast<UINT>(tvui::ProfileInt(s, "DockBarID", 0));
        // This "Bars" lies in the entry's own section and counts its "Bar#" keys; the one in the
        // summary counts entries.
        const int bars = tvui::ProfileInt(s, "Bars", 0);
        for (int j = 0; j < bars; ++j) {
            const std::string entry = "Bar#" + std::to_string(j);
            // A missing key still adds a 0, which keeps the later ids at their saved positions.
            info.m_arrBarID.push_back(static_cast<UINT>(tvui::ProfileInt(s, entry.c_str(), 0)));
        }
        m_arrBarInfo.push_back(std::move(info));
    }
    return TRUE;
}

void CDockState::SaveState(LPCSTR profileName) const {
    for (std::size_t i = 0; i < m_arrBarInfo.size(); ++i) {
        const CControlBarInfo& info = m_arrBarInfo[i];
        const std::string section = EntrySection(profileName, i);
        const char* s = section.c_str();
        // Ids are unsigned but the profile calls take int, so they are cast here and cast back in
        // LoadState.
        tvui::WriteProfileInt(s, "BarID", static_cast<int>(info.m_nBarID));
        tvui::WriteProfileInt(s, "Visible", info.m_bVisible);
        tvui::WriteProfileInt(s, "Floating", info.m_bFloating);
        tvui::WriteProfileInt(s, "Horz", info.m_bHorz);
        tvui::WriteProfileInt(s, "DockBar", info.m_bDockBar);
        tvui::WriteProfileInt(s, "XPos", info.m_pointPos.x);
        tvui::WriteProfileInt(s, "YPos", info.m_pointPos.y);
        tvui::WriteProfileInt(s, "DockBarID", static_cast<int>(info.m_nDockBarID));
        tvui::WriteProfileInt(s, "Bars", static_cast<int>(info.m_arrBarID.size()));
        for (std::size_t j = 0; j < info.m_arrBarID.size(); ++j) {
            const std::string entry = "Bar#" + std::to_string(j);
            tvui::WriteProfileInt(s, entry.c_str(), static_cast<int>(info.m_arrBarID[j]));
        }
    }
    // Loading stops at this count. If three entries are saved over five, the old sections 3 and 4
    // are not read.
    tvui::WriteProfileInt(SummarySection(profileName).c_str(), "Bars", static_cast<int>(m_arrBarInfo.size()));
}
