#pragma once

#include "model/me_profile.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The shared holder of the signed-in user's profile. It loads when it starts; load() asks again.
class MeProfileController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MeProfileController)

public:
    explicit MeProfileController(QObject *parent = nullptr);
    ~MeProfileController() override;

    // None until loaded and after a failed load.
    platform::Observable<std::optional<MeProfile>> profile;
    platform::Observable<bool> loading {false};
    platform::Observable<std::optional<QString>> error;

    // Fetches "/auth/me" into the profile; without a stored access token nothing is asked.
    void load();
    [[nodiscard]] int loadCount() const { return _loadCount; }

Q_SIGNALS:
    void loadRequested();

protected:
    void onInit() override;

private:
    [[nodiscard]] QCoro::Task<> _fetch();

    int _loadCount = 0;
};

} // namespace corvantile
