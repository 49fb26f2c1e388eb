/*
 * Loads, edits and saves the attendance modes and terminal minute limits of one branch. The route
 * argument gives the branch id; start() launches load(), which fills the fields and keeps a copy
 * of them in _loadedValues. hasTypedValues() compares the fields with that copy. save() checks the
 * minute texts, sends everything in one request, announces the change and closes the page. Both
 * requests may outlive the controller, so a QPointer is checked after each wait.
 */
#include "controller/settings/branch_attendance_settings_controller.h"

#include "controller/branch/workspace.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/typed_number.h"
#include "utils/app_colors.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

/* TRANSLATOR corvantile::BranchAttendanceSettingsController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Gives an empty text when the argument is not a map or lacks the key, so callers have a single
// case to test.
QString trimmedArgument(const QVariant &argument, const QString &key)
{
    if (argument.typeId() != QMetaType::QVariantMap && argument.typeId() != QMetaType::QVariantHash)
        return {};
    const QVariant value = argument.toMap().value(key);
    return value.isValid() ? value.toString().trimmed() : QString();
}

QString invalidBranchText()
{
    return BranchAttendanceSettingsController::tr("معرّف الفرع غير صالح");
}

} // namespace

BranchAttendanceSettingsController::BranchAttendanceSettingsController(const QVariant &argument, QObject *parent)
    : QObject(parent)
    , _pageRoute(platform::ControllerRegistry::instance().currentRoute())
    , _branchId(trimmedArgument(argument, u"branch_id"_s))
{
    // Shown until load() replaces it with the name the server gives.
    branchName.set(trimmedArgument(argument, u"branch_name"_s));
}

BranchAttendanceSettingsController::~BranchAttendanceSettingsController() = default;

bool BranchAttendanceSettingsController::showTerminalSection() const
{
    // One group in terminal mode is enough; a group in hybrid mode does not count here.
    return employeesMode.get() == kTerminalMode || delegatesMode.get() == kTerminalMode
        || branchAdminsMode.get() == kTerminalMode;
}

std::optional<qint64> BranchAttendanceSettingsController::parseMinutes(const QString &text)
{
    const QString digits = asciiNumberText(text.trimmed());
    if (digits.isEmpty())
        return 0;
    // toLongLong() would accept a sign, and "-5" would then pass the upper bound below, so
    // anything but the digits 0 to 9 is refused first.
    if (std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    // A number too long for qint64 clears ok. 1440 is still accepted, 1441 is not.
    if (!ok || value > kMaxMinutes)
        return std::nullopt;
    return value;
}

QString BranchAttendanceSettingsController::minutesOutOfRangeText()
{
    // Has a translation context of its own, apart from this class's texts, which stay Arabic. The
    // bounds are written out in the text, so a change of kMaxMinutes has to be made here too.
    return QCoreApplication::translate("TerminalMinutes", "أدخل عدداً صحيحاً من الدقائق بين 0 و1440");
}

void BranchAttendanceSettingsController::start()
{
    if (_branchId.isEmpty()) {
        error.set(invalidBranchText());
        loading.set(false);
        return;
    }
    platform::detach(this, load());
}

bool BranchAttendanceSettingsController::hasTypedValues() const
{
    // While loading or after a failed load there is no current copy to compare with, and during a
    // save the values are already on their way. The comparison is by text: "5 " equals "5", but
    // "05" or an emptied field counts as typed.
    return !loading.peek() && !error.peek() && !saving.peek() && _shownValues() != _loadedValues;
}

QStringList BranchAttendanceSettingsController::_shownValues() const
{
    // The order matters only in that the loaded copy and the later comparison both come from this
    // method.
    return {employeesMode.peek(), delegatesMode.peek(), branchAdminsMode.peek(), minGapText.trimmed(),
        checkInWindowText.trimmed(), checkOutWindowText.trimmed()};
}

QCoro::Task<> BranchAttendanceSettingsController::load()
{
    // Repeated from start(), since load() is public and can be called by itself.
    if (_branchId.isEmpty()) {
        error.set(invalidBranchText());
        loading.set(false);
        co_return;
    }
    // Each load takes a higher number; one that finds a newer number after its last wait leaves
    // the fields to the newer load.
    const quint64 ticket = ++_loadTicket;
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    try {
        const BranchItem branch = co_await _branches.fetchBranch(_branchId);
        // The next request is made through a member, so the controller must still exist at this
        // point.
        if (!self)
            co_return;
        const QList<FingerprintTerminalInfo> terminals = co_await _fingerprint.fetchTerminals(_branchId);
        if (!self || ticket != _loadTicket)
            co_return;
        branchName.set(branch.name);
        employeesMode.set(branch.employeesAttendanceMode);
        delegatesMode.set(branch.delegatesAttendanceMode);
        branchAdminsMode.set(branch.branchAdminsAttendanceMode);
        // The minute texts are plain strings that notify nobody, so they have to be set before
        // loading turns off.
        minGapText = QString::number(branch.terminalPunchMinGapMinutes);
        checkInWindowText = QString::number(branch.terminalCheckInWindowMinutes);
        checkOutWindowText = QString::number(branch.terminalCheckOutWindowMinutes);
        // Taken once all six fields are set, so a freshly loaded page reports nothing typed.
        _loadedValues = _shownValues();
        hasTerminal.set(std::any_of(terminals.cbegin(), terminals.cend(),
            [](const FingerprintTerminalInfo &terminal) { return terminal.isActive; }));
        loading.set(false);
    } catch (...) {
        // The failure of an overtaken load is dropped; the newer load sets the error and loading
        // itself.
        if (!self || ticket != _loadTicket)
            co_return;
        error.set(displayMessage(std::current_exception()));
        loading.set(false);
    }
}

QCoro::Task<> BranchAttendanceSettingsController::save()
{
    // A second press during a running save is ignored, so only one request is under way at a time.
    if (saving.peek() || _branchId.isEmpty())
        co_return;
    const std::optional<qint64> minGap = parseMinutes(minGapText);
    const std::optional<qint64> checkInWindow = parseMinutes(checkInWindowText);
    const std::optional<qint64> checkOutWindow = parseMinutes(checkOutWindowText);
    // One bad field stops the whole save before anything is sent; saving has not been turned on
    // yet, so there is nothing to undo.
    if (!minGap || !checkInWindow || !checkOutWindow) {
        //: A notice's title of the branch attendance settings screen.
        showAlert(tr("خطأ"), minutesOutOfRangeText());
        co_return;
    }
    QPointer self(this);
    saving.set(true);
    BranchesApiService::AttendanceSettings settings;
    settings.employeesAttendanceMode = employeesMode.peek();
    settings.delegatesAttendanceMode = delegatesMode.peek();
    settings.branchAdminsAttendanceMode = branchAdminsMode.peek();
    settings.terminalPunchMinGapMinutes = *minGap;
    settings.terminalCheckInWindowMinutes = *checkInWindow;
    settings.terminalCheckOutWindowMinutes = *checkOutWindow;
    try {
        (void)co_await _branches.updateBranchAttendanceSettings(_branchId, settings);
        if (!self)
            co_return;
        saving.set(false);
        // Sent before the page closes, because it passes this controller, which may not outlive
        // its page.
        Workspace::send(WorkspaceNotice::branchChanged, this);
        // The page goes first (with whatever was opened over it), then the notice over whatever is under it.
        if (platform::Navigator *navigator = platform::Navigator::current()) {
            // Closes by the stored route instead of whatever is on top. From here on no member is
            // used, as the controller may be gone with its page; tr() is static.
            navigator->closeRoute(_pageRoute, QVariant(true));
            platform::Snackbar done;
            //: A title of the branch attendance settings screen.
            done.title = tr("تم الحفظ");
            done.message = tr("تم تحديث إعدادات الحضور للفرع");
            done.background = AppColors::success();
            done.textColor = QColor(Qt::white);
            navigator->showSnackbar(done);
        }
        co_return;
    } catch (...) {
        if (!self)
            co_return;
        //: A notice's title of the branch attendance settings screen.
        showAlert(tr("خطأ"), displayMessage(std::current_exception()));
    }
    // Reached only after a failure, since success returns above. The page stays open with the
    // typed values, ready for another try.
    saving.set(false);
}

void BranchAttendanceSettingsController::onTerminalLinked()
{
    // Both changes are made locally, without another load(), which would overwrite modes and
    // minutes not yet saved.
    statusCardGeneration.set(statusCardGeneration.peek() + 1);
    hasTerminal.set(true);
}

} // namespace corvantile

#include "moc_branch_attendance_settings_controller.cpp"
