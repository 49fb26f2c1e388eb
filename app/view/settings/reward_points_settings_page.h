#pragma once

#include "platform/view.h"

namespace corvantile {

class RewardPointsSettingsController;

// "/branch/reward-points-settings": the organisation's price of one reward point in dinars, with a live example
// line. Users who may not edit see the value locked and no save bar.
class RewardPointsSettingsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RewardPointsSettingsPage)

public:
    explicit RewardPointsSettingsPage(QWidget *parent = nullptr);
    ~RewardPointsSettingsPage() override;

    [[nodiscard]] RewardPointsSettingsController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_heroCard(QWidget *parent) const;
    [[nodiscard]] QWidget *_errorState(const QString &message, QWidget *parent);
    [[nodiscard]] QWidget *_saveBar(QWidget *parent);

    RewardPointsSettingsController *_controller = nullptr;
};

} // namespace corvantile
