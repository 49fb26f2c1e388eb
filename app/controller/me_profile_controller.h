#pragma once

#include "platform/controller.h"

namespace corvantile {

// The shared holder of the signed-in user's profile. It loads when it starts; load() asks again.
class MeProfileController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MeProfileController)

public:
    explicit MeProfileController(QObject *parent = nullptr);
    ~MeProfileController() override;

    void load();
    [[nodiscard]] int loadCount() const { return _loadCount; }

Q_SIGNALS:
    void loadRequested();

protected:
    void onInit() override;

private:
    int _loadCount = 0;
};

} // namespace corvantile
