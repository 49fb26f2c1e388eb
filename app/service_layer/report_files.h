#pragma once

#include <QByteArray>
#include <QString>

namespace corvantile {

// Where the report files go: one owner-only folder made for this run, so no other user can read or plant a file
// under the predictable report names. Safe to use from any thread.
class ReportFiles final
{
public:
    ReportFiles() = delete;

    // The folder; throws std::runtime_error when it cannot be made.
    [[nodiscard]] static QString directory();
    [[nodiscard]] static QString pathFor(const QString &fileName);
    // Replaces the file in one step (a reader never sees half of it); throws std::runtime_error on failure.
    static void writeAtomically(const QString &path, const QByteArray &bytes);
};

} // namespace corvantile
