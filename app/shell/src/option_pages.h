/*
 * Declares pages that differ in the tables their constructors bind and in Exchange, the one step
 * the base class leaves open. The base calls it with false when a page becomes active and with
 * true when it is left. The settings are reached through the pointer given to the constructor, so
 * the caller keeps them alive while a page exists.
 */
#pragma once
// The thirteen pages of the options sheet, each on the block of the sheet's
// settings it edits.

#include "option_page.h"

// Explains the * in labels such as "Default pen *".
inline constexpr char kStartNote[] =
    "Note: Items marked with a * are only read at program start. Changes made here will only be available "
    "after "
    "the program is exited and restarted.";

class CGeneralPage : public COptionPage {
public:
    explicit CGeneralPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

// The short and long axis labels of one hemisphere.
class CAxisLabelsPage : public COptionPage {
public:
    CAxisLabelsPage(const DlgTemplate& table, std::span<const OptionField> fields, const char* helpAnchor,
                    OptionSettings* settings, bool southern);

protected:
    void Exchange(bool store) override;

private:
    // Set in the constructor and not changed later; true makes Exchange use the southern fields,
    // false the northern ones.
    bool m_southern;
};

// Adds no behaviour of its own: the constructor binds the southern tables and passes true.
class CSouthLabelsPage : public CAxisLabelsPage {
public:
    explicit CSouthLabelsPage(OptionSettings* settings);
};

// The northern counterpart, which passes false.
class CNorthLabelsPage : public CAxisLabelsPage {
public:
    explicit CNorthLabelsPage(OptionSettings* settings);
};

class CSurveyPage : public COptionPage {
public:
    explicit CSurveyPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
    // Refuses a names-list limit that is not a whole number from 0 to 32000.
    bool Validate() override;
    void AfterStore() override;
};

class CPlotPage : public COptionPage {
public:
    explicit CPlotPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class COutputPage : public COptionPage {
public:
    explicit COutputPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CTerrainPage : public COptionPage {
public:
    explicit CTerrainPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CTerrainSpreadPage : public COptionPage {
public:
    explicit CTerrainSpreadPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CTerrainPensPage : public COptionPage {
public:
    explicit CTerrainPensPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CView3DPage : public COptionPage {
public:
    explicit CView3DPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CRoadsPage : public COptionPage {
public:
    explicit CRoadsPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

class CRoadsSpreadPage : public COptionPage {
public:
    explicit CRoadsSpreadPage(OptionSettings* settings);

protected:
    void Exchange(bool store) override;
};

// Also keeps [Vazuv] LayerPen and KerbPen, which it reads when first shown
// and writes only when the sheet's OK is pressed.
class CRoadPensPage : public COptionPage {
public:
    explicit CRoadPensPage(OptionSettings* settings);
    BOOL OnSetActive() override;
    void OnOK() override;

protected:
    void Exchange(bool store) override;
    // False keeps OnInitDialog from enabling tips and makes OnNotify pass tip requests to the base
    // page.
    bool HasToolTips() const override { return false; }

private:
    // Tells the first showing from later ones, as OnSetActive runs each time the page becomes
    // active.
    bool m_keysRead = false;
    // 1 and 8 are the pens held before the keys are read.
    int m_layerPen = 1;
    int m_kerbPen = 8;
};
