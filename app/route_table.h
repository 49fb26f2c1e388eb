#pragma once

#include "routes.h"

#include "platform/route.h"

#include <QList>
#include <QStringList>

namespace corvantile {

// The 60 named routes of the client, each with its page builder and binding.
class RouteTable final
{
public:
    RouteTable() = delete;

    static inline const QString &kInitialRoute = routes::splash;

    [[nodiscard]] static QList<platform::Route> routes();
    // Routes whose screens are still to come: they open a page that names the route.
    [[nodiscard]] static QStringList placeholderRoutes();
};

} // namespace corvantile
