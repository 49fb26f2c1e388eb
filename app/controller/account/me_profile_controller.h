#pragma once

#include "model/account/me_profile.h"
#include "platform/controller.h"
#include "platform/observable.h"
#include "service_layer/app_support_api_service.h"
#include "service_layer/auth_api_service.h"
#include "service_layer/employees_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The shared holder of the signed-in user's profile and the application's support numbers. It loads when it
// starts; load() asks again, and when loads overlap the answer of the latest one wins.
class MeProfileController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MeProfileController)

public:
    explicit MeProfileController(QObject *parent = nullptr);
    ~MeProfileController() override;

    platform::Observable<std::optional<MeProfile>> profile;
    platform::Observable<bool> isLoading {false};
    platform::Observable<bool> isSaving {false};
    platform::Observable<bool> isUploadingPhoto {false};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<std::optional<QString>> supportPhone;
    platform::Observable<std::optional<QString>> supportWhatsapp;
    platform::Observable<bool> isSupportContactLoading {false};
    platform::Observable<std::optional<QString>> supportContactError;
    platform::Observable<bool> isProfilePageEditing {false};
    platform::Observable<bool> isProfilePageDirty {false};

    // Never fails: a failure sets error and keeps a profile loaded before (then not current). Without a stored
    // access token nothing is asked.
    QCoro::Task<> load();
    QCoro::Task<> loadAppSupportContact();
    void applyMeProfile(MeProfile changed);
    void resetProfilePageEditUi();
    QCoro::Task<bool> saveMeProfile(
        QString fullName, QString notes, QString phone, QString workEndTime, QString workStartTime);
    QCoro::Task<bool> saveAdminProfile(std::optional<QString> businessActivity, QString email, QString fullName,
        QString jobTitle, QString notes, std::optional<QString> organizationName, QString phone, QString role);
    QCoro::Task<> pickAndUploadProfileImage();
    void openAppSupportWhatsApp(const std::optional<QString> &message = std::nullopt);

    [[nodiscard]] int loadCount() const { return _loadCount; }

protected:
    void onInit() override;

private:
    QCoro::Task<bool> _save(QCoro::Task<MeProfile> request);
    QCoro::Task<> _uploadPicked(QString path);

    AuthApiService _auth;
    EmployeesApiService _employees;
    AppSupportApiService _support;
    int _loadCount = 0;
    quint64 _loadGeneration = 0;
    quint64 _contactGeneration = 0;
};

} // namespace corvantile
