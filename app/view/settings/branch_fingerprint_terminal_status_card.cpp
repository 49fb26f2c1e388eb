/*
 * Shows what the controller knows about a branch's terminal: its details, its link to the server
 * and the result of the local-network check. The constructor reads the controller's state once and
 * picks one view, with an error ahead of the spinner and the spinner ahead of the details. The
 * details go from the status through _buildBody to small helpers that create rows, notes and
 * coloured chips. The refresh button starts a new query on the controller and changes no widget
 * itself.
 */
#include "view/settings/branch_fingerprint_terminal_status_card.h"

#include "controller/settings/terminal_status_card_controller.h"
#include "core/build_config.h"
#include "core/organization_timezone.h"
#include "platform/progress_ring.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "widget/app_icon.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchFingerprintTerminalStatusCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using W = AttendanceSettingsWidgets;

namespace {

// Taken once during static initialisation, so a later change of the palette would not reach the
// rows and notes that use it.
const QString kGrey = AppColors::bodyText().name();

QString orDash(const QString &text)
{
    return text.isEmpty() ? u"—"_s : text;
}

} // namespace

BranchFingerprintTerminalStatusCard::BranchFingerprintTerminalStatusCard(
    TerminalStatusCardController &controller, const QString &identity, QWidget *parent)
    : QWidget(parent)
    , _controller(controller)
{
    setObjectName(identity);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *card = W::card(u"terminalStatusFrame"_s, this);
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(10);
    _buildHeader(card);
    const bool loading = _controller.loading.get();
    const std::optional<AifaceTerminalStatus> &status = _controller.status.get();
    // An error replaces the details even when an earlier status is still held. Without one, a
    // refresh over a known status keeps the details visible and the header's ring shows the
    // progress; the large spinner is for a first load with nothing to show.
    if (const std::optional<QString> &error = _controller.error.get()) {
        QLabel *text = W::text(*error, 13, 700, AppColors::error().name(), card);
        text->setObjectName(u"statusError"_s);
        column->addWidget(text);
    } else if (loading && !status) {
        column->addWidget(W::spinner(22, card), 0, Qt::AlignCenter);
    } else {
        // With no status and no load running, an empty status is passed on, which ends in the "no
        // terminal" note. value_or() returns a temporary that lives until this call ends, so the
        // builders must not keep references to it.
        _buildBody(status.value_or(AifaceTerminalStatus {}), card);
    }
}

BranchFingerprintTerminalStatusCard::~BranchFingerprintTerminalStatusCard() = default;

// A missing or invalid time gives an empty string. The date is taken after the conversion to wall
// time, so it can differ from the UTC date: with a wall clock three hours ahead, 21:30 UTC on 1
// May 2024 reads "2024-05-02 00:30".
QString BranchFingerprintTerminalStatusCard::formatSeen(const std::optional<QDateTime> &seen)
{
    if (!seen || !seen->isValid())
        return {};
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(*seen);
    return wall.date().toQDate().toString(u"yyyy-MM-dd"_s) + u' ' + wall.time().toString(u"HH:mm"_s);
}

QString BranchFingerprintTerminalStatusCard::serverAddressLead()
{
    // Skips everything up to the first digit and captures that whole run of digits; the expression
    // is compiled once and reused.
    static const QRegularExpression lead(u"^\\D*(\\d+)"_s);
    const QRegularExpressionMatch match = lead.match(QString::fromUtf8(build::kTerminalServer));
    return match.hasMatch() ? match.captured(1).rightJustified(3, u'0') : QString();
}

void BranchFingerprintTerminalStatusCard::_buildHeader(QWidget *card)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new AppIcon(AppIcon::Glyph::Verified, 20, AppColors::primary(), card));
    //: A label of the branch fingerprint terminal status card.
    row->addWidget(W::text(tr("جهاز البصمة"), 15, 800, AppColors::titleText().name(), card), 1);
    auto *refresh = new QToolButton(card);
    refresh->setObjectName(u"refreshStatusButton"_s);
    //: A tooltip of the branch fingerprint terminal status card.
    refresh->setToolTip(tr("تحديث الحالة"));
    refresh->setAutoRaise(true);
    refresh->setFixedSize(32, 32);
    const bool loading = _controller.loading.get();
    // Disabled during a load so that a second click cannot start another refresh on top of the
    // running one.
    refresh->setEnabled(!loading);
    if (loading) {
        platform::ProgressRing::centreIn(refresh, AppColors::primary(), 16);
    } else {
        refresh->setIcon(QIcon(assetIcon(u"sync"_s, AppColors::primary(), 18, refresh->devicePixelRatioF())));
    }
    connect(refresh, &QToolButton::clicked, this, [this] { platform::detach(this, _controller.refresh()); });
    row->addWidget(refresh);
    qobject_cast<QVBoxLayout *>(card->layout())->addLayout(row);
}

void BranchFingerprintTerminalStatusCard::_buildBody(const AifaceTerminalStatus &status, QWidget *card)
{
    auto *column = qobject_cast<QVBoxLayout *>(card->layout());
    // Everything below dereferences the terminal, including the server chip, so this return has to
    // stay ahead of it.
    if (!status.terminal) {
        column->addWidget(_hint(u"noTerminalNote"_s, tr("لم يُسجَّل جهاز بصمة لهذا الفرع على السيرفر."), card));
        return;
    }
    const FingerprintTerminalInfo &terminal = *status.terminal;
    //: A text of the branch fingerprint terminal status card.
    column->addWidget(_row(u"nameRow"_s, tr("الاسم"), orDash(terminal.name), card));
    //: A text of the branch fingerprint terminal status card.
    column->addWidget(_row(u"serialRow"_s, tr("الرقم التسلسلي"), orDash(terminal.serialNumber), card));
    // A missing address and an empty one are treated alike, and both show the "not set" text.
    const QString lan = terminal.lanIp.value_or(QString());
    //: The value of the fingerprint terminal status card's IP address row while none is set.
    const QString notSet = tr("غير مضبوط");
    //: A text of the branch fingerprint terminal status card.
    column->addWidget(_row(u"lanRow"_s, tr("عنوان IP"), lan.isEmpty() ? notSet : lan, card));
    column->addWidget(_serverStatusChip(status, card));
    // lanOk has three states. This tests whether a local check has a result at all; the next
    // branch reads the result itself. Without a result, or with a failed one, a plain note appears
    // instead of a red chip, because attendance still arrives through the cloud.
    if (!status.lanOk) {
        column->addWidget(_hint(u"lanNote"_s, tr("التحديث عبر السحابة — لا حاجة لنفس WiFi"), card));
    } else if (*status.lanOk) {
        const QString time = status.deviceTime.value_or(QString());
        column->addWidget(_statusChip(u"lanChip"_s, {}, tr("شبكة الفرع (اختياري)"), true,
            time.isEmpty() ? tr("متصل محلياً من هذا الجهاز") : tr("متصل محلياً — وقت الجهاز: %1").arg(time), card));
    } else {
        column->addWidget(_hint(u"lanNote"_s, tr("الشبكة المحلية غير متاحة — الحضور يُحدَّث عبر السحابة تلقائياً"), card));
    }
}

// Requires status.terminal to be set. The states are tested from best to worst: online, then
// stale, and whatever is left counts as never connected, which is why that last message carries no
// time.
QWidget *BranchFingerprintTerminalStatusCard::_serverStatusChip(const AifaceTerminalStatus &status, QWidget *card)
{
    // Isolated left to right, so that the date keeps its order inside the Arabic sentence.
    const QString seen = QChar(0x2066) + formatSeen(status.terminal->lastSeenAt) + QChar(0x2069);
    //: A title of the branch fingerprint terminal status card.
    const QString title = tr("اتصال السيرفر");
    if (status.serverOnline())
        return _statusChip(u"serverChip"_s, {}, title, true, tr("متصل — آخر نبضة: %1").arg(seen), card);
    // The two values go in through one arg() call, so both markers are replaced in a single pass.
    if (status.serverStale())
        return _statusChip(u"serverChip"_s,
            tr("اتصل سابقاً (%1) — ينتظر اتصالاً مستمراً. تأكد من الإنترنت على الجهاز؛ IP بصفر في البداية (%2…) عادةً "
               "طبيعي.")
                .arg(seen, serverAddressLead()),
            title, false, {}, card, true);
    return _statusChip(u"serverChip"_s,
        tr("لم يتصل بالسيرفر بعد — على الجهاز: %1 منفذ 7788 (WebSocket)")
            .arg(QString::fromUtf8(build::kTerminalServer)),
        title, false, {}, card);
}

// Draws one of three looks, and ok outranks warn. Either success or failure is displayed, never
// both, so callers pass an empty string for the one that does not apply.
QWidget *BranchFingerprintTerminalStatusCard::_statusChip(const QString &name, const QString &failure,
    const QString &title, bool ok, const QString &success, QWidget *card, bool warn)
{
    const QColor colour = ok ? AppColors::success() : warn ? AppColors::warning() : AppColors::error();
    const QString kind = ok ? u"ok"_s : warn ? u"warn"_s : u"failure"_s;
    auto *chip = new QWidget(card);
    chip->setObjectName(name);
    chip->setProperty("kind", kind);
    kit::paintCard(chip, {AppColors::mix(colour, Qt::white, 0.9), AppColors::mix(colour, Qt::white, 0.6), 12});
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    const AppIcon::Glyph glyph = ok ? AppIcon::Glyph::CheckCircle
        : warn                      ? AppIcon::Glyph::WarningAmber
                                    : AppIcon::Glyph::ErrorOutline;
    row->addWidget(new AppIcon(glyph, 20, colour, chip), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // darker(130) divides the colour's HSV value by 1.3, so a value of 195 becomes 150 and the
    // title stands out from the pale fill.
    texts->addWidget(W::text(title, 13, 800, colour.darker(130).name(), chip));
    QLabel *body = W::text(ok ? success : failure, 12, 600, AppColors::secondaryText().name(), chip);
    // The text label gets a name derived from the chip's, for example "serverChipText", so both
    // can be looked up separately.
    body->setObjectName(name + u"Text"_s);
    texts->addWidget(body);
    row->addLayout(texts, 1);
    return chip;
}

QWidget *BranchFingerprintTerminalStatusCard::_row(
    const QString &name, const QString &label, const QString &value, QWidget *card)
{
    auto *line = new QWidget(card);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *valueLabel = W::text(value, 13, 800, AppColors::titleText().name(), line);
    // The name sits on the value label, not on the surrounding line, so a lookup of "serialRow"
    // finds the label with the serial number.
    valueLabel->setObjectName(name);
    QLabel *labelLabel = W::text(label, 12, 600, kGrey, line);
    // Qt mirrors AlignLeft in a right-to-left layout unless AlignAbsolute is added, so the label
    // stays at the leading edge in either direction.
    labelLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(valueLabel, 2);
    row->addWidget(labelLabel, 1);
    return line;
}

QWidget *BranchFingerprintTerminalStatusCard::_hint(const QString &name, const QString &text, QWidget *card)
{
    QLabel *note = W::text(text, 12, 600, kGrey, card);
    note->setObjectName(name);
    return note;
}

} // namespace corvantile

#include "moc_branch_fingerprint_terminal_status_card.cpp"
