/*
 * Fetches the status of a branch's terminal into observables for a card. refresh() raises loading
 * and clears the error, waits for the service, then stores either the new status or the error
 * text.
 */
#include "controller/settings/terminal_status_card_controller.h"

#include "core/display_message.h"

#include <QPointer>

namespace corvantile {

TerminalStatusCardController::TerminalStatusCardController(QString branchId, QObject *parent)
    : QObject(parent)
    , _branchId(std::move(branchId))
{ }

TerminalStatusCardController::~TerminalStatusCardController() = default;

QCoro::Task<> TerminalStatusCardController::refresh()
{
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    try {
        AifaceTerminalStatus loaded = co_await _service.loadForBranch(_branchId);
        // The controller may be destroyed during the wait; self is then null and no member may be
        // touched.
        if (!self)
            co_return;
        status.set(std::move(loaded));
        loading.set(false);
    } catch (...) {
        if (!self)
            co_return;
        error.set(displayMessage(std::current_exception()));
        loading.set(false);
    }
}

} // namespace corvantile

#include "moc_terminal_status_card_controller.cpp"
