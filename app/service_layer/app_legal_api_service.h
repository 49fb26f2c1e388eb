#pragma once

#include "model/account/privacy_policy.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The privacy-policy document under "/app". Holds no state.
class AppLegalApiService final
{
public:
    // Sent without a token, even when one is stored.
    [[nodiscard]] QCoro::Task<PrivacyPolicy> fetchPrivacyPolicy() const;
    // Title and body go exactly as given.
    [[nodiscard]] QCoro::Task<PrivacyPolicy> upsertPrivacyPolicy(QString title, QString body) const;
    [[nodiscard]] QCoro::Task<> deletePrivacyPolicy() const;
};

} // namespace corvantile
