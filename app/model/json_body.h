/*
 * Declares the conversions for request bodies and the template that picks one by the type inside
 * an optional. Callers use jsonOrNull when a missing value must be sent as null.
 */
#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile::records {

// Values of request bodies in their JSON form; none becomes JSON null.
[[nodiscard]] json::Json jsonText(const QString &text);
[[nodiscard]] json::Json jsonTextList(const QStringList &texts);
[[nodiscard]] json::Json jsonWeekdays(const QList<int> &days);

template <typename T> [[nodiscard]] json::Json jsonOrNull(const std::optional<T> &value)
{
    if (!value)
        return nullptr;
    // The choice is made at compile time on the exact type, and numbers and booleans take the last
    // branch. A list {7, 1} becomes [7,1].
    if constexpr (std::is_same_v<T, QString>)
        return jsonText(*value);
    else if constexpr (std::is_same_v<T, QStringList>)
        return jsonTextList(*value);
    else if constexpr (std::is_same_v<T, QList<int>>)
        return jsonWeekdays(*value);
    else
        return *value;
}

} // namespace corvantile::records
