/*
 * Keeps the profile in one observable and replaces it after a load, a save, a photo upload or a
 * call of applyMeProfile(). Each load takes a number from _loadGeneration and drops its answer if
 * the number has moved on; saves and uploads raise it too, so their newer profile is not
 * overwritten. A successful load goes on to fetch the support contact, which has its own counter.
 * Coroutines that touch members after an await first test a QPointer, since the controller can be
 * destroyed meanwhile.
 */
#include "controller/account/me_profile_controller.h"

#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "utils/support_chat_link.h"

#include "platform/detach.h"
#include "platform/file_picker_service.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <exception>

/* TRANSLATOR corvantile::MeProfileController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

QString attention()
{
    //: A text of the me profile screen.
    return MeProfileController::tr("تنبيه");
}

} // namespace

MeProfileController::MeProfileController(QObject *parent)
    : platform::Controller(parent)
{ }

MeProfileController::~MeProfileController() = default;

// A QCoro task starts running when it is called, and dropping the task object does not cancel it,
// so the load goes on without being awaited.
void MeProfileController::onInit()
{
    (void)load();
}

QCoro::Task<> MeProfileController::load()
{
    // Counts calls, not requests: a call that stops for want of a session is counted too.
    ++_loadCount;
    // Without a session there is nobody to ask about.
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        co_return;
    // If two loads overlap, the first holds 1 and the second 2; when the first answers, 1 no
    // longer equals _loadGeneration and its answer is dropped.
    const quint64 generation = ++_loadGeneration;
    QPointer self(this);
    isLoading.set(true);
    error.set(std::nullopt);
    std::optional<MeProfile> fetched;
    // The failure is kept until after the generation check, so that an overtaken load cannot show
    // its error either.
    std::exception_ptr failure;
    try {
        fetched = co_await _auth.fetchMe();
    } catch (...) {
        failure = std::current_exception();
    }
    // An overtaken load also leaves isLoading alone: the load, save or upload that raised the
    // number clears it.
    if (!self || generation != _loadGeneration)
        co_return;
    if (failure) {
        // A profile shown before stays, marked by the error as not current.
        error.set(displayMessage(failure));
    } else {
        profile.set(std::move(fetched));
        // The zero timer defers the contact request to the event loop, so isLoading is cleared
        // first. With this as its context, the timer does not fire once the controller is
        // destroyed.
        QTimer::singleShot(0, this, [this] { platform::detach(this, loadAppSupportContact()); });
    }
    isLoading.set(false);
}

QCoro::Task<> MeProfileController::loadAppSupportContact()
{
    // Separate from _loadGeneration, so that saving the profile does not discard a contact answer
    // still on its way.
    const quint64 generation = ++_contactGeneration;
    QPointer self(this);
    isSupportContactLoading.set(true);
    supportContactError.set(std::nullopt);
    try {
        const AppSupportContact contact = co_await _support.fetchSupportContact();
        if (!self || generation != _contactGeneration)
            co_return;
        supportPhone.set(contact.phone);
        supportWhatsapp.set(contact.whatsapp);
    } catch (...) {
        if (!self || generation != _contactGeneration)
            co_return;
        supportContactError.set(displayMessage(std::current_exception()));
    }
    isSupportContactLoading.set(false);
}

// Takes a profile obtained elsewhere, such as the answer to a save of the notification settings.
void MeProfileController::applyMeProfile(MeProfile changed)
{
    profile.set(std::move(changed));
}

void MeProfileController::resetProfilePageEditUi()
{
    isProfilePageEditing.set(false);
    isProfilePageDirty.set(false);
}

// The common part of both saves: it publishes the profile that the request answers, or shows the
// failure as an alert. The result tells the caller whether the request succeeded.
QCoro::Task<bool> MeProfileController::_save(QCoro::Task<MeProfile> request)
{
    QPointer self(this);
    isSaving.set(true);
    try {
        MeProfile saved = co_await std::move(request);
        // The request did succeed, so the result is true even though no controller is left to
        // publish it.
        if (!self)
            co_return true;
        // A save answers the newest profile: an older load still running must not overwrite it.
        ++_loadGeneration;
        // A load outdated by the line above will return without clearing this flag, so it is
        // cleared here.
        isLoading.set(false);
        profile.set(std::move(saved));
        isSaving.set(false);
        co_return true;
    } catch (...) {
        if (!self)
            co_return false;
        showAlert(attention(), displayMessage(std::current_exception()));
        isSaving.set(false);
        co_return false;
    }
}

QCoro::Task<bool> MeProfileController::saveMeProfile(
    QString fullName, QString notes, QString phone, QString workEndTime, QString workStartTime)
{
    // The order differs from this method's own parameters: phone goes before notes and the start
    // time before the end time. All five are QString, so the compiler would not notice a swap.
    QCoro::Task<MeProfile> request = _auth.patchMeProfile(
        std::move(fullName), std::move(phone), std::move(notes), std::move(workStartTime), std::move(workEndTime));
    const bool saved = co_await _save(std::move(request));
    co_return saved;
}

QCoro::Task<bool> MeProfileController::saveAdminProfile(std::optional<QString> businessActivity, QString email,
    QString fullName, QString jobTitle, QString notes, std::optional<QString> organizationName, QString phone,
    QString role)
{
    // Filled by field name, so the parameter order matters only to callers, who must pass email
    // before fullName.
    AuthApiService::AdminProfileChanges changes;
    changes.fullName = std::move(fullName);
    changes.email = std::move(email);
    changes.phone = std::move(phone);
    changes.notes = std::move(notes);
    changes.jobTitle = std::move(jobTitle);
    changes.role = std::move(role);
    changes.organizationName = std::move(organizationName);
    changes.businessActivity = std::move(businessActivity);
    QCoro::Task<MeProfile> request = _auth.patchAdminMeProfile(std::move(changes));
    const bool saved = co_await _save(std::move(request));
    co_return saved;
}

// Profile and role are checked before the picker opens, so a user who cannot upload is not asked
// to choose a file. A missing profile, a cancelled pick and a blank path end without a notice.
QCoro::Task<> MeProfileController::pickAndUploadProfileImage()
{
    const std::optional<MeProfile> current = profile.peek();
    if (!current)
        co_return;
    const QString role = current->role;
    if (!roles::isKnownRole(role)) {
        showAlert(attention(), tr("تغيير صورة الملف الشخصي غير متاح لهذا الدور"));
        co_return;
    }
    // The employee upload is addressed by employee id, so a blank id is refused before anything is
    // picked.
    if (roles::isEmployee(role) && current->employeeId.value_or(QString()).trimmed().isEmpty()) {
        showAlert(attention(), tr("تعذر تحديد ملف الموظف المرتبط بهذا الحساب"));
        co_return;
    }
    QPointer self(this);
    std::optional<QString> picked;
    try {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        picked = co_await picker->pickFile({});
    } catch (...) {
        if (!self)
            co_return;
        // A failure that yields no text gets a general message about choosing the picture.
        const QString message = displayMessage(std::current_exception());
        showAlert(attention(), message.isEmpty() ? tr("تعذر اختيار الصورة") : message);
        co_return;
    }
    if (!self || !picked || picked->trimmed().isEmpty())
        co_return;
    co_await _uploadPicked(*picked);
}

// Needs a loaded profile and, for an employee, an employeeId, because both are dereferenced here.
QCoro::Task<> MeProfileController::_uploadPicked(QString path)
{
    QPointer self(this);
    isUploadingPhoto.set(true);
    const MeProfile before = *profile.peek();
    const QString oldUrl = resolvedUploadUrl(before.profileImageUrl).value_or(QString());
    try {
        MeProfile after;
        // The employee upload's answer is not used as a profile, so the profile is fetched again;
        // the other upload returns it directly.
        if (roles::isEmployee(before.role)) {
            (void)co_await _employees.uploadEmployeeProfileImage(before.employeeId->trimmed(), path);
            if (!self)
                co_return;
            after = co_await _auth.fetchMe();
        } else {
            after = co_await _auth.uploadMyProfileImage(path);
        }
        if (!self)
            co_return;
        ++_loadGeneration;
        isLoading.set(false);
        profile.set(after);
        const QString newUrl = resolvedUploadUrl(after.profileImageUrl).value_or(QString());
        NetworkImageCache &images = NetworkImageCache::instance();
        // The picture is evicted under its old address and, if different, under the new one. When
        // the address stays the same, the first eviction is what keeps the old picture from being
        // shown from the cache.
        if (!oldUrl.isEmpty())
            images.evict(oldUrl);
        if (!newUrl.isEmpty() && newUrl != oldUrl)
            images.evict(newUrl);
        //: A notice's title of the me profile screen.
        showAlert(tr("تم"), tr("تم تحديث الصورة الشخصية"));
    } catch (...) {
        if (!self)
            co_return;
        showAlert(attention(), displayMessage(std::current_exception()));
    }
    isUploadingPhoto.set(false);
}

// Uses the numbers as they stand and does not wait for a contact load in progress.
void MeProfileController::openAppSupportWhatsApp(const std::optional<QString> &message)
{
    openSupportWhatsApp(supportPhone.peek(), supportWhatsapp.peek(), message);
}

} // namespace corvantile

#include "moc_me_profile_controller.cpp"
