#pragma once

#include "routes.h"

#include "platform/route.h"

#include <QList>

namespace corvantile {

// The 60 named routes of the client, each with its page builder and binding.
class RouteTable final
{
public:
    RouteTable() = delete;

    static inline const QString &kInitialRoute = routes::splash;

    [[nodiscard]] static QList<platform::Route> routes();
};

} // namespace corvantile
