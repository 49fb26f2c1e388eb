#include "controller/leaves/leave_directory_loader.h"

#include "controller/leaves/leave_directory.h"
#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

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
    const quint64 ticket = ++_generation;
    loading.set(true);
    error.set(std::nullopt);
    const AppLocalizations &l10n = appL10n();
    try {
        QList<LeavePickedEmployee> listed
            = co_await fetchLeaveDirectory(_options.branchId, _options.includeBranchAdmins, l10n);
        if (!self || ticket != _generation)
            co_return;
        if (_options.emptyIsError && listed.isEmpty())
            error.set(l10n.pick(u"لا توجد نتائج"_s, u"هیچ ئەنجامێک نییە"_s));
        directory.set(std::move(listed));
        loaded.set(true);
        loading.set(false);
    } catch (const std::exception &failure) {
        if (!self || ticket != _generation)
            co_return;
        error.set(displayMessage(failure));
        directory.set({});
        loading.set(false);
    }
}

} // namespace corvantile
