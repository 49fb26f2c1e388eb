#pragma once

#include "model/account/app_support_contact.h"

#include <qcoro/qcorotask.h>

namespace corvantile {

// The application's support numbers; asked without a token. Holds no state.
class AppSupportApiService final
{
public:
    [[nodiscard]] QCoro::Task<AppSupportContact> fetchSupportContact() const;
};

} // namespace corvantile
