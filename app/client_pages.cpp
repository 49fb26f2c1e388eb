/*
 * Loads the pages' library, looks up its exported entry by name and calls it to get the table of
 * functions.
 */
#include "client_pages.h"

#include "platform/client_library.h"

namespace corvantile {

const ClientPages *loadClientPages(const QString &fileName, QString &failure)
{
    using PagesEntry = const ClientPages *(*)();
    const platform::ClientLibraryEntry loaded = platform::loadClientLibrary(fileName, "corvantile_client_pages");
    if (!loaded.entry) {
        failure = loaded.failure;
        return nullptr;
    }
    // The entry arrives untyped, so this cast must keep matching the signature of
    // corvantile_client_pages().
    return reinterpret_cast<PagesEntry>(loaded.entry)();
}

} // namespace corvantile
