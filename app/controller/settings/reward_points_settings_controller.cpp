/*
 * Moves one price between the server and a text field: load writes the fetched value into
 * valueText, save parses that text and sends it back. Both hold a QPointer because the page may
 * close while a request runs. Overlapping loads are sorted out by a ticket, while a second save is
 * turned away by the saving flag. The notices go through the current navigator rather than the
 * controller, so they can appear after the page is gone.
 */
#include "controller/settings/reward_points_settings_controller.h"

#include "controller/account/me_profile_controller.h"
#include "core/display_message.h"
#include "rules/reward_point_price.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

void notifyTop(const QString &title, const QString &message)
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Without a navigator the notice is dropped.
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    snackbar.position = platform::Snackbar::Position::Top;
    navigator->showSnackbar(snackbar);
}

QString attentionTitle()
{
    //: A text of the reward points settings screen.
    return RewardPointsSettingsController::tr("تنبيه");
}

} // namespace

RewardPointsSettingsController::RewardPointsSettingsController(QObject *parent)
    : QObject(parent)
    , _pageRoute(platform::ControllerRegistry::instance().currentRoute())
{ }

RewardPointsSettingsController::~RewardPointsSettingsController() = default;

bool RewardPointsSettingsController::canEdit()
{
    auto &registry = platform::ControllerRegistry::instance();
    // Until the profile controller is registered the answer is no, and it stays no while that
    // controller holds no profile.
    if (!registry.isRegistered<MeProfileController>())
        return false;
    // Read with get(): a page built over this follows a profile that comes after it opened.
    const std::optional<MeProfile> &profile = registry.find<MeProfileController>()->profile.get();
    return profile && (profile->role == u"org_admin"_s || profile->role == u"branch_admin"_s);
}

std::optional<QString> RewardPointsSettingsController::exampleLine() const
{
    // Read with peek(), so this call alone does not make a view follow the typed text.
    return rewardPointExampleLine(valueText.peek());
}

QCoro::Task<> RewardPointsSettingsController::load()
{
    const quint64 ticket = ++_loadTicket;
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    try {
        const OrganizationRewardPoints points = co_await _api.fetchRewardPoints();
        if (!self || ticket != _loadTicket)
            co_return;
        valueText.set(rewardPointFieldText(points.rewardPointIqdValue));
    } catch (...) {
        // A replaced load leaves error and loading to the newer one, which has set both for
        // itself.
        if (!self || ticket != _loadTicket)
            co_return;
        error.set(displayMessage(std::current_exception()));
    }
    loading.set(false);
}

QCoro::Task<> RewardPointsSettingsController::save()
{
    if (!canEdit() || saving.peek())
        co_return;
    // Text that gives no price ends here, before saving is set or a request is sent.
    const std::optional<double> price = readRewardPointPrice(valueText.peek());
    if (!price) {
        notifyTop(attentionTitle(), tr("مقدار المكافأة غير صالح"));
        co_return;
    }
    QPointer self(this);
    saving.set(true);
    try {
        (void)co_await _api.patchRewardPoints(*price);
        //: A text of the reward points settings screen.
        notifyTop(tr("تم"), tr("تم حفظ إعدادات النقاط"));
        // The notice above needs no controller, but the saving flag and the page's route below do.
        if (!self)
            co_return;
        saving.set(false);
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeRoute(_pageRoute);
        co_return;
    } catch (...) {
        notifyTop(attentionTitle(), displayMessage(std::current_exception()));
    }
    if (self)
        saving.set(false);
}

} // namespace corvantile

#include "moc_reward_points_settings_controller.cpp"
