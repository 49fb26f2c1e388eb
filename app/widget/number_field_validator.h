#pragma once

#include <QRegularExpression>
#include <QValidator>

namespace corvantile {

// The one reader of a typed number field: reads the digits and marks of Arabic and Kurdish keyboards as ASCII
// (asciiNumberText()), then drops every character outside one character class, from typing and from paste alike;
// an amount groups its digits as it is typed, the caret staying where it was among them.
class NumberFieldValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberFieldValidator)

public:
    enum class Grouping : quint8 { none, thousands };

    // characterClass: one ASCII character, e.g. "[0-9,]"; with thousands it should hold ",".
    explicit NumberFieldValidator(
        const QString &characterClass, Grouping grouping = Grouping::none, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    QRegularExpression _allowed;
    Grouping _grouping = Grouping::none;
};

} // namespace corvantile
