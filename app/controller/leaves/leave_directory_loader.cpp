/*
 * Runs fetchLeaveDirectory() with fixed options and publishes its progress, result or error for a
 * picker.
 */
#include "controller/leaves/leave_directory_loader.h"

#include "controller/leaves/leave_directory.h"
#include "core/display_message.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

LeaveDirectoryLoader::LeaveDirectoryLoader(Options options, QObject *parent)
    : platform::Controller(parent)
    , _options(std::move(options))
{ }

LeaveDirectoryLoader::~LeaveDirectoryLoader() = default;

QCoro::Task<> LeaveDirectoryLoader::load()
{
    QPointer self(this);
    // Each load takes the next number; after the wait a lower one means a newer load owns the
    // state, loading included.
    const quint64 ticket = ++_generation;
    loading.set(true);
    error.set(std::nullopt);
    try {
        QList<LeavePickedEmployee> listed
            = co_await fetchLeaveDirectory(_options.branchId, _options.includeBranchAdmins);
        if (!self || ticket != _generation)
            co_return;
        // An empty answer may show an error and yet count as loaded, because the request itself
        // succeeded.
        if (_options.emptyIsError && listed.isEmpty())
            error.set(tr("لا توجد نتائج"));
        directory.set(std::move(listed));
        loaded.set(true);
        loading.set(false);
    } catch (const std::exception &failure) {
        if (!self || ticket != _generation)
            co_return;
        error.set(displayMessage(failure));
        // A failed reload drops the earlier list, while loaded keeps its value.
        directory.set({});
        loading.set(false);
    }
}

} // namespace corvantile

#include "moc_leave_directory_loader.cpp"
