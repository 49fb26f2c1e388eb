/*
 * Loads a branch's fingerprint terminal into the form's texts and sends the edited texts back as a
 * link. load() picks one terminal from the server's list, fills the texts and raises fieldsFilled.
 * save() trims and checks the texts, links, folds the card and then runs load() again, so the card
 * shows what the server holds. Both are coroutines that the controller may not outlive, so they
 * test a QPointer after a wait before touching members.
 */
#include "controller/settings/terminal_setup_card_controller.h"

#include "controller/show_alert.h"
#include "core/display_message.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

/* TRANSLATOR corvantile::TerminalSetupCardController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

TerminalSetupCardController::TerminalSetupCardController(
    QString branchId, std::function<void()> onLinked, QObject *parent)
    : QObject(parent)
    , _branchId(std::move(branchId))
    , _onLinked(std::move(onLinked))
{ }

TerminalSetupCardController::~TerminalSetupCardController() = default;

QString TerminalSetupCardController::defaultName()
{
    //: A text of the terminal setup card screen.
    return tr("جهاز البصمة");
}

QString TerminalSetupCardController::lanAddressCharacters(const QString &text)
{
    QString kept;
    for (const QChar ch : text) {
        if ((ch >= u'0' && ch <= u'9') || ch == u'.')
            kept.append(ch);
    }
    return kept;
}

QCoro::Task<> TerminalSetupCardController::load()
{
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    try {
        const QList<FingerprintTerminalInfo> terminals = co_await _fingerprint.fetchTerminals(_branchId);
        if (!self)
            co_return;
        // The first active terminal wins; without one the first entry is taken, so a branch whose
        // only terminal is inactive still shows it.
        const auto active = std::find_if(terminals.cbegin(), terminals.cend(),
            [](const FingerprintTerminalInfo &candidate) { return candidate.isActive; });
        std::optional<FingerprintTerminalInfo> current;
        if (active != terminals.cend())
            current = *active;
        else if (!terminals.isEmpty())
            current = terminals.first();
        if (current) {
            name = current->name;
            serialNumber = current->serialNumber;
            lanIp = current->lanIp.value_or(QString());
        } else {
            name = defaultName();
        }
        terminal.set(current);
        // Raised after the texts are written: they are plain strings that announce nothing, and
        // the new count tells a listener to read them again.
        fieldsFilled.set(fieldsFilled.peek() + 1);
        loading.set(false);
        // The card opens by itself when no terminal exists yet and folds when one does.
        expanded.set(!current);
    } catch (...) {
        if (!self)
            co_return;
        error.set(displayMessage(std::current_exception()));
        loading.set(false);
        expanded.set(true);
    }
}

QCoro::Task<> TerminalSetupCardController::save()
{
    // A second press while a link request runs ends here, before the error is cleared.
    if (saving.peek())
        co_return;
    const QString trimmedName = name.trimmed();
    const QString trimmedSerial = serialNumber.trimmed();
    const QString trimmedLan = lanIp.trimmed();
    const QString trimmedPassword = apiPassword.trimmed();
    if (trimmedName.isEmpty() || trimmedSerial.isEmpty()) {
        error.set(tr("الاسم والرقم التسلسلي مطلوبان"));
        co_return;
    }
    QPointer self(this);
    saving.set(true);
    error.set(std::nullopt);
    try {
        (void)co_await _fingerprint.linkBranchTerminal(
            trimmedPassword, _branchId, trimmedLan, trimmedName, trimmedSerial);
    } catch (...) {
        if (self) {
            saving.set(false);
            error.set(displayMessage(std::current_exception()));
        }
        co_return;
    }
    if (!self)
        co_return;
    saving.set(false);
    expanded.set(false);
    if (_onLinked)
        _onLinked();
    //: A notice's title of the terminal setup card screen.
    showAlert(tr("تم"), tr("تم ربط جهاز البصمة بالفرع"), std::chrono::milliseconds(4000));
    // _onLinked() may destroy this controller, so self is tested again; showAlert and tr need no
    // instance.
    if (self)
        co_await load();
}

void TerminalSetupCardController::toggle()
{
    // Ignored during a load, which sets expanded itself when it ends.
    if (!loading.peek())
        expanded.set(!expanded.peek());
}

} // namespace corvantile

#include "moc_terminal_setup_card_controller.cpp"
