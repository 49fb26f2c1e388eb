#pragma once

#include "platform/observable.h"

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace corvantile {

// The multi-line reason box of the rule form: it grows with its wrapped text from 1 to kMaxLines lines, then
// scrolls. What is typed goes into the value.
class ProcedureRuleReasonField final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRuleReasonField)

public:
    static constexpr int kMaxLines = 15;
    static constexpr int kPadding = 14;

    ProcedureRuleReasonField(
        platform::Observable<QString> &value, const QString &hint, const QColor &hintColour, QWidget *parent = nullptr);
    ~ProcedureRuleReasonField() override;

    [[nodiscard]] QPlainTextEdit *editor() const { return _edit; }
    // Lines the text takes, laid out right to left at the width; an empty text is one line.
    [[nodiscard]] static int wrappedLineCount(const QString &text, qreal width);
    // The lines shown now (1..kMaxLines).
    [[nodiscard]] int shownLines() const { return _lines; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _onTextChanged();
    void _fitHeight();

    QPointer<platform::Observable<QString>> _value;
    QPlainTextEdit *_edit = nullptr;
    int _lines = 1;
};

} // namespace corvantile
