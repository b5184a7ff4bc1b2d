#pragma once
// EDITIMAGELIST: every bitmap record of the drawing in the "Image List"
// dialog (path, load, details), where paths are repaired, pictures loaded or
// unloaded and images marked for deletion; the changes are applied together
// on OK.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/file/preview_pane.h"
#include "core/ui_list.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/dialog.h"

class tCadEngine;
class CadImage;

// One bitmap record as it was when the list was made, and the user's decisions.
class CAD_EXPORT CImageEl : public UI_ELEMENT {
public:
    CadImage* GetImage() const { return m_image; }
    void SetImage(CadImage* image) { m_image = image; }
    double GetOriginX() const { return m_x; }
    double GetOriginY() const { return m_y; }
    void SetOrigin(double x, double y) {
        m_x = x;
        m_y = y;
    }
    int GetPixelsWide() const { return m_wide; }
    int GetPixelsHigh() const { return m_high; }
    void SetPixels(int wide, int high) {
        m_wide = wide;
        m_high = high;
    }
    double GetPixelWidth() const { return m_pixelWidth; }
    double GetPixelHeight() const { return m_pixelHeight; }
    void SetPixelSize(double width, double height) {
        m_pixelWidth = width;
        m_pixelHeight = height;
    }
    double GetRotation() const { return m_rotation; }
    void SetRotation(double rotation) { m_rotation = rotation; }
    int GetClipCount() const { return m_clip; }
    void SetClipCount(int count) { m_clip = count; }
    int GetObjectNumber() const { return m_object; }
    void SetObjectNumber(int number) { m_object = number; }
    int GetIndexInObject() const { return m_index; }
    void SetIndexInObject(int index) { m_index = index; }
    const std::string& GetPath() const { return m_path; }
    void SetPath(const std::string& path) { m_path = path; }
    std::uint8_t GetDeleted() const { return m_deleted; }
    void SetDeleted(std::uint8_t deleted) { m_deleted = deleted; }
    std::uint8_t GetLoad() const { return m_load; }
    void SetLoad(std::uint8_t load) { m_load = load; }

private:
    CadImage* m_image = nullptr;
    double m_x = 0, m_y = 0;
    int m_wide = 0, m_high = 0;
    double m_pixelWidth = 0, m_pixelHeight = 0, m_rotation = 0;
    int m_clip = 0, m_object = 0, m_index = 0;
    std::string m_path;
    std::uint8_t m_deleted = 0, m_load = 0;
};

class CImageListDlg;

// The grid of the list: "Bitmap Path" and "Load". A right click on a Load
// cell toggles it (on its heading, every row); a path cell's menu marks the
// image deleted (red) or not; a path cell's ellipsis button browses for the file.
class CAD_EXPORT CImageListGrid : public CUGCtrl {
public:
    CImageListGrid(UI_LIST& elements, CImageListDlg& dialog);
    void OnSetup() override;
    void Fill();
    void OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* string) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    static constexpr int kToggleDelete = 1025;

private:
    CImageEl* Element(long row) const;
    void ShowDeleted(long row);
    void BrowseForPath(long row);
    UI_LIST& m_elements;
    CImageListDlg& m_dialog;
    CUGEllipsisType m_ellipsis;
    int m_ellipsisIndex = -1;
};

class CAD_EXPORT CImageListDlg : public CDialog {
public:
    static constexpr int IDD = 189;
    static constexpr int kGridPlace = 2512, kPreview = 2707, kDetails = 2708;

    CImageListDlg(UI_LIST& elements, tCadEngine& engine, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // The grid's current row became row.
    void RowChanged(long row);
    const std::string& Details() const { return m_details; }
    CImageListGrid& Grid() { return m_grid; }
    CPreviewPane& Preview() { return m_preview; }

private:
    UI_LIST& m_elements;
    tCadEngine& m_engine;
    CImageListGrid m_grid;
    CPreviewPane m_preview;
    std::string m_details;
};

CAD_EXPORT std::int32_t cadEditImageList(tCadEngine& engine);
