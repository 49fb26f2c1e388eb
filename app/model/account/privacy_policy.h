#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The service's one privacy-policy document.
struct PrivacyPolicy
{
    static inline const QString kDefaultTitle = u"شروط الخصوصية والأمان"_s;

    QString title = kDefaultTitle;
    QString body;
    std::optional<QDateTime> updatedAt; // UTC

    bool operator==(const PrivacyPolicy &) const = default;

    [[nodiscard]] static PrivacyPolicy fromApi(const json::Json &obj);
    // Default title, empty body, no update time.
    [[nodiscard]] static PrivacyPolicy empty() { return {}; }
};

} // namespace corvantile
