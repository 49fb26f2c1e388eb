#pragma once

#include "platform/route.h"

#include <QList>
#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// What the pages' library gives the start-up. It holds every page but the splash, with the route table, and is
// loaded once the first frame is painted, so that the loader binds the pages' vtables after that frame instead of
// before it.
struct ClientPages
{
    // The route table, its texts in the current language.
    QList<platform::Route> (*routes)();
    // Installs the screens' answers of every area's prompts that has none installed.
    void (*installDefaultViewPrompts)();
};

// The library's file in the client's library folder.
inline const QString kClientPagesLibrary = u"libClientPages.so"_s;

// Loads the library from the client's library folder; null, with `failure` saying why, when it cannot be loaded.
[[nodiscard]] const ClientPages *loadClientPages(const QString &fileName, QString &failure);

} // namespace corvantile

// The one symbol the pages' library exports.
extern "C" const corvantile::ClientPages *corvantile_client_pages();
