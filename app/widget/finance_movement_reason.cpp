/*
 * Splits a movement's reason into its own words and the id of the task named at its end, with one
 * anchored regular expression that is built on first use and kept for later calls.
 */
#include "widget/finance_movement_reason.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace corvantile {

FinanceMovementReasonSplit splitFinanceMovementReasonAndTaskId(const std::optional<QString> &reason)
{
    // An absent reason becomes an empty string here, so it leaves by the same exit as one made of
    // spaces only.
    const QString text = reason.value_or(QString()).trimmed();
    if (text.isEmpty())
        return {std::nullopt, QString()};
    // "." stops at a line break: a reason of two lines does not match.
    static const QRegularExpression suffix(u"^\\s*(.*?)\\s*\\(معرّف المهمة:\\s*([a-fA-F0-9]{24})\\s*\\)\\s*$"_s);
    const QRegularExpressionMatch match = suffix.match(text);
    if (!match.hasMatch())
        return {std::nullopt, text};
    const QString part = match.captured(1).trimmed();
    const QString id = match.captured(2).trimmed();
    std::optional<QString> taskId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    return {std::move(taskId), part.isEmpty() ? text : part};
}

} // namespace corvantile
