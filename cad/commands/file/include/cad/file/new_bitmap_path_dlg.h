#pragma once
// The missing-image dialog ("New Bitmap Path"): the path of an image not
// found, a way to choose another, and the answers Try Again (102: the record
// now names an existing file), Ignore Reference (101) and Delete Reference
// (100), with "Apply To All" for the rest of the load.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

class CAD_EXPORT CNewBitmapPathDlg : public CDialog {
public:
    static constexpr int IDD = 191;
    static constexpr int kDelete = 100, kIgnore = 101, kTryAgain = 102, kPath = 104, kBrowse = 6018,
                         kApplyToAll = 2711;

    CNewBitmapPathDlg(std::uint8_t* record, tDrawingDocument& engine, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The two answers shared with the drawing reader.
    static bool deleteAll;
    static bool ignoreAll;

private:
    void PathChanged();

    std::uint8_t* m_record;
    tDrawingDocument& m_engine;
    std::string m_path;
};
