#pragma once
// The road pair of a string intersection, held by a property sheet that is
// never shown: the pair's four files, the side road's checks, and the main
// road's tie string and the side road's shoulders cut at their crossing into
// the four parts the bell-mouth fit works on. The refit makes one, uses it
// and lets it go; its pages' controls play no part.

#include <cstdint>

#include "core/ui_list.h"
#include "platform/ui/property_sheet.h"
#include "platform/win/windefs.h"

class CVertexEle;

// The five lists of one join, owned by the refit: each side's main part (the
// tie string) and side part (the side road's shoulder), chainage 0 at the
// crossing, and the whole tie string.
struct StringIntersectionLists {
    UI_LIST* leftMain = nullptr;
    UI_LIST* leftSide = nullptr;
    UI_LIST* rightMain = nullptr;
    UI_LIST* rightSide = nullptr;
    UI_LIST* tieString = nullptr;
};

// How loading a road pair ended: refused is a join the design file records
// with a main road the project cannot have, for which nothing is fitted.
enum class RoadPairLoad { Loaded, Failed, Refused };

class CStrIntersectSetupPage : public CPropertyPage {
public:
    CStrIntersectSetupPage();
};

class CStrIntersectLeftPage : public CPropertyPage {
public:
    CStrIntersectLeftPage();
};

class CStrIntersectRightPage : public CPropertyPage {
public:
    CStrIntersectRightPage();

    void SetStringLists(const StringIntersectionLists& lists) { m_lists = lists; }
    // Reads both roads' shoulders and fills the five lists; sideFlag 1 ties
    // to the main road's "L_SHOULDER", 0 to its "R_SHOULDER".
    void PrepareTieStrings(int sideFlag);
    // One main part and one side part; which 0 walks the tie string up its
    // chainages, 1 down (the other way round for the left shoulder).
    void SplitAtCrossing(UI_LIST& mainPart, UI_LIST& sidePart, UI_LIST& tieString, UI_LIST& sideShoulder,
                         int direction, int sideFlag, int which);

    struct Crossing {
        // The tie-string vertex that starts the crossed segment; the last
        // vertex when nothing is crossed.
        CVertexEle* start = nullptr;
        double chainage = 0.0;
    };
    // Where the side shoulder's end segment at the join, as a probe, meets
    // the tie string. Both lists need vertices (the shoulder two).
    static Crossing FindCrossing(UI_LIST& tieString, UI_LIST& sideShoulder, int direction);

    std::uint32_t TieHeader() const { return m_tieHeader; }

private:
    StringIntersectionLists m_lists;
    // The main road's shoulders, read anew by each preparation.
    UI_LIST m_mainLeft;
    UI_LIST m_mainRight;
    std::uint32_t m_tieHeader = 0;
};

class CStrIntersectionDlg : public CPropertySheet {
public:
    CStrIntersectionDlg(const char* caption, CWnd* parent, UINT firstPage);
    ~CStrIntersectionDlg() override;
    CStrIntersectionDlg(const CStrIntersectionDlg&) = delete;
    CStrIntersectionDlg& operator=(const CStrIntersectionDlg&) = delete;

    void SetStringLists(const StringIntersectionLists& lists) { m_right.SetStringLists(lists); }
    // The pair of main road and the current road at the side road's start
    // (+1) or end (-1) set, and the lists prepared; tieHeader takes the tie
    // string's header position only when the pair was set.
    RoadPairLoad LoadRoadPair(const StringIntersectionLists& lists, std::uint32_t& tieHeader, int sideFlag,
                              int mainRoad, int direction);
    // The direction and the four files set, the side road checked; 1 on
    // success, 0 after a message.
    int SetRoads(int mainRoad, int sideRoad, int direction);

    const char* SideDesignFile() const { return m_sideDesign; }
    const char* MainDesignFile() const { return m_mainDesign; }
    const char* SideStringsFile() const { return m_sideStrings; }
    const char* MainStringsFile() const { return m_mainStrings; }
    int Direction() const { return m_direction; }

private:
    CStrIntersectSetupPage m_setup;
    CStrIntersectLeftPage m_left;
    CStrIntersectRightPage m_right;
    char m_sideDesign[MAX_PATH] = "";
    char m_mainDesign[MAX_PATH] = "";
    char m_sideStrings[MAX_PATH] = "";
    char m_mainStrings[MAX_PATH] = "";
    int m_direction = 0;
};

// The sheet that exists now, or null; the right page reads the pair's files
// and direction through it.
CStrIntersectionDlg* currentStringIntersectionSheet();
