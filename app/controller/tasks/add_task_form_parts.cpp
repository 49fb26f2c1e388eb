/*
 * Reads trimmed text from the route's argument, closes the form by its route number, and defines
 * the kind and reward texts that the load and the save compare against.
 */
#include "controller/tasks/add_task_form_parts.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile::add_task_form {

const QString kGeneral = u"general"_s;
const QString kVisit = u"visit"_s;
const QString kNone = u"none"_s;
const QString kAmount = u"amount"_s;
const QString kPoints = u"points"_s;

std::optional<QString> argumentText(const QVariant &argument, const QString &key, const QString &fallback)
{
    if (argument.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    // The fallback key depends on presence, not content: if the first key holds blank text or a
    // value that is not a string, the result is empty even when the fallback has text.
    const QVariant value = map.contains(key) ? map.value(key) : map.value(fallback);
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    QString text = value.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

void closeForm(quint64 formRoute, const QVariant &result)
{
    // With no current navigator the call does nothing.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(formRoute, result);
}

std::optional<QString> nonBlank(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace corvantile::add_task_form
