#pragma once
// The base of the heighting dialogs that list stations with a height
// difference each: a first station, then a station and its difference added
// line by line (the name in 16 columns, a blank, the difference), the last
// station and difference typed kept for the next time. Each dialog gives its
// captions and says what a station typed is listed as.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "survey/entry/survey_list_dialog.h"

class CFloatEdit;
class CNamesEdit;

struct HeightDifferenceLine {
    // At most 16 characters, blanks trimmed.
    char name[17] = {};
    double difference = 0.0;
};

// What tells one list of height differences from another.
struct HeightDifferenceCaptions {
    int resourceId;
    const char* title;
    const char* first;
    const char* group;
    const char* station;
};
// The layout the listing heighting dialogs share, with their captions.
DlgTemplate surveyHeightDifferenceTemplate(const HeightDifferenceCaptions& captions);

class CHeightDifferenceListDlg : public CSurveyListDialog {
public:
    static constexpr int kFirst = 1159, kStation = 1004, kDifference = 1072;

    ~CHeightDifferenceListDlg() override;

    BOOL OnInitDialog() override;

protected:
    CHeightDifferenceListDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                             std::span<const DbfToolTip> tips);

    CNamesEdit& FirstField() const;
    CFloatEdit& DifferenceField() const;
    // The list's first lines, at most most of them.
    std::vector<HeightDifferenceLine> Lines(int most) const;

private:
    // The name a station typed is listed under; none when it is refused
    // (the dialog has said why).
    virtual std::optional<std::string> ListedName(const char* typed) = 0;

    bool OnAdd() override;
    CEdit& EntryField() override;

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
