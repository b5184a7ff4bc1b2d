// The multimedia procedure the record windows share.

#include "map/editing/multimedia.h"

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "mm_chooser_dlg.h"
#include "multimedia_entries.h"
#include "multimedia_open.h"
#include "multimedia_row.h"

namespace {

// Every multimedia field of the row (the ID column aside) in slot order, as
// whole entries.
std::string ValueOfEveryField(const CTheme& theme, const tMultimediaRow& row) {
    std::string value;
    for (const int column : theme.MediaFields) {
        if (column > 0) {
            value += mapWholeMultimediaEntries(row.ValueAt(column));
        }
    }
    return value;
}

// The entry to open: the value itself, or the one the user chooses; none
// when the choice is cancelled.
bool ChooseFileText(CWnd* owner, const std::string& value, std::string& fileText) {
    if (value.find(';') == std::string::npos) {
        fileText = value;
        return true;
    }
    CMMChooserDlg chooser(owner);
    chooser.m_selectionList = value;
    if (chooser.DoModal() != IDOK) {
        return false;
    }
    fileText = chooser.m_chosenFile;
    return true;
}

// Each word of the file text filled from the object's row, read at the
// first placeholder. False when the row is missing: nothing is opened.
bool FillWords(tFileText& text, tMultimediaRow& row) {
    bool noRow = false;
    const auto valueOf = [&](const std::string& field) {
        switch (row.Read()) {
            case tMultimediaRow::State::NoRow:
                noRow = true;
                return tPlaceholderValue{tPlaceholderValue::Kind::Stop, {}};
            case tMultimediaRow::State::NoTable:
                return tPlaceholderValue{tPlaceholderValue::Kind::Stop, {}};
            case tMultimediaRow::State::Read:
                break;
        }
        const std::optional<int> column = row.ColumnOf(field);
        return column ? tPlaceholderValue{tPlaceholderValue::Kind::Value, row.ValueAt(*column)}
                      : tPlaceholderValue{};
    };
    // A stop leaves the placeholders of this and every later word.
    bool going = mapFillPlaceholders(text.name, valueOf);
    for (std::string& word : text.arguments) {
        going = going && mapFillPlaceholders(word, valueOf);
    }
    return !noRow;
}

}  // namespace

void mapShowMultimedia(CWnd* owner, const std::string& themeName, const std::string& objectId, tMultimediaId idKind,
                       std::string& multimediaValue) {
    CVLDatabase* database = mapGetDatabase();
    CTheme* theme = database != nullptr ? database->GetThemeByName(themeName.c_str()) : nullptr;
    if (theme == nullptr) {
        return;
    }
    tMultimediaRow row(owner, *theme, objectId, idKind);
    if (theme->MediaFields.size() > 1) {
        if (row.Read() != tMultimediaRow::State::Read) {
            return;
        }
        multimediaValue = ValueOfEveryField(*theme, row);
        if (multimediaValue.empty()) {
            return;
        }
    }
    std::string fileText;
    if (!ChooseFileText(owner, multimediaValue, fileText)) {
        return;
    }
    // Cut before filling: a field's value stays inside its own word.
    tFileText text = mapSplitFileText(fileText);
    if (!FillWords(text, row) || text.name.empty()) {
        return;
    }
    mapOpenMultimedia(owner, mapMultimediaPath(text.name), text.arguments);
}
