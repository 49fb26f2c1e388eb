#pragma once

#include "platform/observable.h"
#include "service_layer/aiface_terminal_status_service.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The branch terminal's status for its card; loads when asked, never by itself.
class TerminalStatusCardController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalStatusCardController)

public:
    explicit TerminalStatusCardController(QString branchId, QObject *parent = nullptr);
    ~TerminalStatusCardController() override;

    platform::Observable<bool> loading {true};
    // The last status; kept while a new one loads.
    platform::Observable<std::optional<AifaceTerminalStatus>> status;
    platform::Observable<std::optional<QString>> error;

    QCoro::Task<> refresh();

private:
    AifaceTerminalStatusService _service;
    QString _branchId;
};

} // namespace corvantile
