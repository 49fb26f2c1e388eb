/*
 * Runs one search for a position as a chain of coroutines: locate() guards the run and reports its
 * failure, _run() goes through permission, service, stored point and live tries. Two private
 * exceptions carry the ending: Stopped leaves with nothing more to say, Failed brings a message
 * kind and a log text up to locate(). After a wait, members are touched only if a QPointer taken
 * before it still holds, because the locator may be destroyed meanwhile. _busy covers the whole
 * run, while isLocating may fall earlier, once a stored point has been emitted.
 */
#include "controller/own_position_locator.h"

#include "controller/show_alert.h"
#include "service_layer/location_cached_helper.h"
#include "utils/app_colors.h"

#include "platform/location_service.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/snackbar.h"
#include "platform/url_launcher_service.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <array>
#include <exception>
#include <optional>

namespace corvantile {

Q_LOGGING_CATEGORY(lcMapLocate, "corvantile.map.locate");

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

const QUrl OwnPositionLocator::kLocationSettingsUrl(u"ms-settings:privacy-location"_s);

namespace {

// The flow ends quietly: its message, if any, has been shown.
struct Stopped
{
};

// What the user is told when no live fix came.
enum class FailureKind { timedOut, refused, other };

// The flow ends without a fix: the kind chooses the message, the text goes to the log.
struct Failed
{
    FailureKind kind = FailureKind::other;
    QString text;
};

// One row of the table in tries(): the request and the texts for each outcome. The texts are held
// by pointer, so they must live as long as the table; string literals do.
struct Try
{
    platform::PositionRequest request;
    const char *timeoutText;
    // How a time-out of this try counts when it is the last.
    FailureKind timeoutKind;
    const char *successLog;
    const char *failureLog;
};

void showSnackbar(const platform::Snackbar &snackbar)
{
    // With no current navigator the message is dropped, not queued.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->showSnackbar(snackbar);
}

void openLocationSettings()
{
    // The launcher is optional here: when none is registered the button does nothing, and the
    // result of opening is not reported.
    if (const auto launcher = platform::PluginRegistry::instance().find<platform::UrlLauncherService>())
        (void)launcher->openUrl(OwnPositionLocator::kLocationSettingsUrl);
}

QString settingsLabel()
{
    //: A text of the own position locator.
    return OwnPositionLocator::tr("الإعدادات");
}

platform::SnackbarAction settingsAction()
{
    return {settingsLabel(), &openLocationSettings};
}

void showPermissionSnackbar(const QString &message, std::chrono::milliseconds duration)
{
    platform::Snackbar snackbar;
    //: A title of the own position locator.
    snackbar.title = OwnPositionLocator::tr("إذن الموقع");
    snackbar.message = message;
    snackbar.duration = duration;
    snackbar.action = settingsAction();
    showSnackbar(snackbar);
}

// A try's failure: its own time-out text, or the platform's reason, for the log.
Failed failureOf(const platform::LocationError &error, const Try &attempt)
{
    // A time-out takes its kind from the try, so the same error counts as timedOut in the first
    // two tries and as other in the third. A refusal is refused in whichever try it comes.
    switch (error.kind()) {
    case platform::LocationError::Kind::Timeout:
        return {attempt.timeoutKind, QString::fromUtf8(attempt.timeoutText)};
    case platform::LocationError::Kind::PermissionDenied:
        return {FailureKind::refused, u"permission denied: "_s + QString::fromUtf8(error.what())};
    default:
        return {FailureKind::other, QString::fromUtf8(error.what())};
    }
}

QString failureMessage(FailureKind kind)
{
    switch (kind) {
    case FailureKind::timedOut:
        return OwnPositionLocator::tr("انتهت مهلة GPS. تأكد أنك في مكان مفتوح وأن الموقع مفعّل");
    case FailureKind::refused:
        return OwnPositionLocator::tr("مشكلة في صلاحيات الموقع");
    case FailureKind::other:
        break;
    }
    return OwnPositionLocator::tr("تعذر تحديد الموقع. جرّب مكاناً مفتوحاً أو الضغط على الخريطة");
}

// Built once and walked in order. The time limits are 8, 12 and 18 seconds, so three time-outs add
// up to 38 seconds, while the distance filter narrows from 20 to 10 to 5 metres.
const std::array<Try, 3> &tries()
{
    using platform::LocationAccuracy;
    static const std::array<Try, 3> list {{
        {{.accuracy = LocationAccuracy::Low, .timeout = 8000ms, .interval = 3000ms, .distanceFilterMeters = 20},
            "انتهت مهلة تحديد الموقع", FailureKind::timedOut, "[MAP] نجحت المحاولة (دقة منخفضة - سريعة)",
            "[MAP] فشلت المحاولة الأولى: "},
        {{.accuracy = LocationAccuracy::Balanced, .timeout = 12000ms, .interval = 5000ms, .distanceFilterMeters = 10},
            "انتهت المهلة (محاولة 2)", FailureKind::timedOut, "[MAP] نجحت المحاولة (دقة متوسطة)",
            "[MAP] فشلت المحاولة الثانية: "},
        {{.accuracy = LocationAccuracy::High, .timeout = 18000ms, .interval = 10000ms, .distanceFilterMeters = 5},
            "فشل تحديد الموقع", FailureKind::other, "[MAP] نجحت المحاولة (دقة عالية)", "[MAP] فشلت جميع المحاولات: "},
    }};
    return list;
}

} // namespace

OwnPositionLocator::OwnPositionLocator(QObject *parent)
    : QObject(parent)
{ }

OwnPositionLocator::~OwnPositionLocator() = default;

QCoro::Task<> OwnPositionLocator::locate()
{
    // Nothing is awaited between this test and the assignment, so a second call on the same thread
    // finds the flag set.
    if (_busy)
        co_return;
    _busy = true;
    isLocating.set(true);
    qCInfo(lcMapLocate) << "[MAP] بدء تحديد الموقع الحالي...";
    QPointer self(this);
    std::optional<Failed> failed;
    // Stopped and Failed do not derive from std::exception and need handlers of their own. Other
    // standard exceptions, such as one from a missing plugin or from saving, end as the general
    // failure.
    try {
        co_await _run();
    } catch (const Stopped &) {
    } catch (const Failed &failure) {
        failed = failure;
    } catch (const std::exception &failure) {
        failed = Failed {FailureKind::other, QString::fromUtf8(failure.what())};
    }
    // The failure sits in the coroutine's frame and outlives the locator, but the observable and
    // the flag do not, so the check comes before they are used.
    if (!self)
        co_return;
    if (failed) {
        qCInfo(lcMapLocate).noquote() << "[MAP] خطأ: " << failed->text;
        showAlert(tr("خطأ في تحديد الموقع"), failureMessage(failed->kind), 4s);
    }
    // Success, quiet stop and failure all come through here. A path that returned earlier with the
    // locator alive would leave it busy, and later calls would do nothing.
    _busy = false;
    isLocating.set(false);
}

QCoro::Task<bool> OwnPositionLocator::_ensurePermission()
{
    QPointer self(this);
    const auto service = platform::PluginRegistry::instance().require<platform::LocationService>();
    using platform::AppPermission;
    using platform::AppPermissionStatus;
    AppPermissionStatus status = co_await service->appPermissionStatus(AppPermission::Location);
    if (!self)
        throw Stopped {};
    qCInfo(lcMapLocate) << "[MAP] Permission.location: " << int(status);
    if (status == AppPermissionStatus::Granted)
        co_return true;
    // A permanent denial is not asked about again: the snackbar offers the settings instead, and
    // false makes _run() stop without a second message.
    if (status == AppPermissionStatus::PermanentlyDenied) {
        showPermissionSnackbar(tr("فعّل الموقع من إعدادات التطبيق ثم أعد المحاولة"), 5s);
        co_return false;
    }
    status = co_await service->requestAppPermission(AppPermission::Location);
    if (!self)
        throw Stopped {};
    qCInfo(lcMapLocate) << "[MAP] بعد طلب الإذن: " << int(status);
    if (status == AppPermissionStatus::Granted)
        co_return true;
    if (status == AppPermissionStatus::PermanentlyDenied)
        showPermissionSnackbar(tr("تم رفض الإذن. يمكنك تفعيله من الإعدادات"), 3s);
    else
        showAlert(tr("يلزم السماح بالموقع لتحديد موقعك الحالي"));
    co_return false;
}

QCoro::Task<> OwnPositionLocator::_run()
{
    QPointer self(this);
    if (!co_await _ensurePermission())
        throw Stopped {};
    const auto service = platform::PluginRegistry::instance().require<platform::LocationService>();

    // This permission belongs to the position facility and is asked for separately from the app's
    // own above. Limited access is enough to go on.
    platform::LocationPermission permission = service->permission();
    if (permission == platform::LocationPermission::Denied)
        permission = co_await service->requestPermission();
    if (!self)
        throw Stopped {};
    if (permission != platform::LocationPermission::Granted
        && permission != platform::LocationPermission::GrantedLimited) {
        showAlert(tr("يرجى السماح بالوصول للموقع"));
        throw Stopped {};
    }

    bool enabled = service->isServiceEnabled();
    if (!enabled)
        enabled = co_await service->requestService();
    if (!self)
        throw Stopped {};
    if (!enabled) {
        showAlert(tr("خدمة الموقع معطلة"), tr("يرجى تفعيل GPS من إعدادات الجهاز"));
        throw Stopped {};
    }

    // The stored point goes out before the live tries, so the map has something to show for their
    // whole length. Only the ring ends here; isBusy() stays true until locate() finishes.
    if (const std::optional<CachedLocation> stored = LocationCachedHelper::readCached()) {
        Q_EMIT storedFix({stored->lat, stored->lng});
        isLocating.set(false);
    }

    std::optional<platform::PositionFix> fix;
    Failed lastFailure;
    // Only a LocationError leads to the next try. Stopped passes through the handler and ends the
    // run. Each failure replaces the one before, so after three failures the message follows the
    // third.
    for (const Try &attempt : tries()) {
        try {
            fix = co_await service->currentPosition(attempt.request);
            if (!self)
                throw Stopped {};
            qCInfo(lcMapLocate) << attempt.successLog;
            break;
        } catch (const platform::LocationError &error) {
            if (!self)
                throw Stopped {};
            lastFailure = failureOf(error, attempt);
            qCInfo(lcMapLocate).noquote() << attempt.failureLog << lastFailure.text;
        }
    }
    if (!fix)
        throw lastFailure;

    // A fix without both coordinates is an answer, not an error: no further try is made, and
    // nothing is stored or emitted.
    if (!fix->latitude || !fix->longitude) {
        showAlert(tr("لم يتم الحصول على إحداثيات صالحة"));
        co_return;
    }
    // Saving comes before the signal, so liveFix is emitted only after the save has been awaited;
    // if saving throws, locate() reports a failure instead.
    co_await LocationCachedHelper::saveCached(*fix->latitude, *fix->longitude);
    if (!self)
        throw Stopped {};
    Q_EMIT liveFix({*fix->latitude, *fix->longitude});
    platform::Snackbar done;
    done.title = tr("تم تحديد موقعك");
    done.message = tr("تم تحديث الخريطة إلى موقعك الحالي");
    done.duration = 2s;
    done.background = AppColors::successSnackbar();
    done.textColor = QColor(Qt::white);
    showSnackbar(done);
}

} // namespace corvantile

#include "moc_own_position_locator.cpp"
