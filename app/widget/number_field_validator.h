#pragma once

#include <QRegularExpression>
#include <QValidator>

namespace corvantile {

// Drops every character outside one character class, from typing and from paste alike; the rest stays.
class AllowedCharactersValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllowedCharactersValidator)

public:
    // characterClass: one character, e.g. "[0-9,]".
    explicit AllowedCharactersValidator(const QString &characterClass, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    QRegularExpression _allowed;
};

} // namespace corvantile
