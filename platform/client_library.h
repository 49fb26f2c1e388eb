#pragma once

#include <QString>

namespace platform {

// A library of the client's own that is loaded on first use instead of with the program, so that the client starts
// without it and what it pulls in. It stays loaded for the life of the process: what it made lives as long.
struct ClientLibraryEntry
{
    // Null when the library or its entry cannot be loaded; `failure` then says why.
    void *entry = nullptr;
    QString failure;
};

// Where a library of the client's is looked for: the client's library folder, beside its bin folder.
[[nodiscard]] QString clientLibraryPath(const QString &fileName);

// Loads `fileName` from the client's library folder and resolves its exported `entry`.
[[nodiscard]] ClientLibraryEntry loadClientLibrary(const QString &fileName, const char *entry);

} // namespace platform
