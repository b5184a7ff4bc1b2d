#pragma once
// The widget of a multi-line edit: Enter as its ES_WANTRETURN style says,
// the user's insertions kept within the text limit, and positions counted as
// Windows counts them (a line break is CR LF, two characters).

#include <QPlainTextEdit>

namespace tvui {

class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

    // 0 lifts the limit.
    void SetLimit(int maxChars) { m_limit = maxChars <= 0 ? kNoLimit : maxChars; }
    int Limit() const { return m_limit; }
    // The text's length with CR LF breaks.
    int WindowsLength() const;
    // Between a position with CR LF breaks and one of the document.
    int DocumentPosition(int windowsPosition) const;
    int WindowsPosition(int documentPosition) const;
    // Puts text in place of the selection as the user's paste does: cut to
    // the limit, with EN_MAXTEXT when it did not fit.
    void InsertAsUser(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    static constexpr int kNoLimit = 0x7FFFFFFE;
    bool WantsReturn() const;
    void NotifyMaxText();

    int m_limit = kNoLimit;
};

}  // namespace tvui
