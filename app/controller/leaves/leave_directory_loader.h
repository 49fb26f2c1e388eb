#pragma once

#include "model/leaves/leave_picked_employee.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The loading state of a leave picker's directory. Owned by its sheet.
class LeaveDirectoryLoader final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveDirectoryLoader)

public:
    struct Options
    {
        std::optional<QString> branchId;
        bool includeBranchAdmins = true;
        // The multi-choice sheet shows an empty directory as an error with its retry button.
        bool emptyIsError = false;
    };

    explicit LeaveDirectoryLoader(Options options, QObject *parent = nullptr);
    ~LeaveDirectoryLoader() override;

    [[nodiscard]] const Options &options() const { return _options; }

    platform::Observable<bool> loading {true};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<QList<LeavePickedEmployee>> directory;
    // Whether a load has succeeded at least once.
    platform::Observable<bool> loaded {false};

    // Loads again; an older load still running is dropped when it ends.
    [[nodiscard]] QCoro::Task<> load();

private:
    Options _options;
    quint64 _generation = 0;
};

} // namespace corvantile
