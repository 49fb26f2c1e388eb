#include "view/account/notification_settings_page.h"

#include "controller/account/me_profile_controller.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/app_colors.h"
#include "widget/corvantile_app_bar.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/next_change.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace corvantile {

namespace {

MeProfileController *registeredProfile()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<MeProfileController>() ? registry.find<MeProfileController>() : nullptr;
}

} // namespace

NotificationSettingsPage::NotificationSettingsPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(QStringLiteral("notificationSettingsPage"));
    QTimer::singleShot(0, this, [this] { platform::detach(this, load()); });
}

NotificationSettingsPage::~NotificationSettingsPage() = default;

QCoro::Task<> NotificationSettingsPage::load()
{
    QPointer self(this);
    _loading.set(true);
    _loadError.set(std::nullopt);
    try {
        std::optional<MeProfile> profile;
        if (MeProfileController *shared = registeredProfile()) {
            // A load already running (the route's reload) is awaited instead of asking twice.
            // The wait ends too when the controller goes; then it is read no more and the page asks itself.
            bool sharedAlive = true;
            while (sharedAlive && shared->isLoading.peek())
                sharedAlive = (co_await platform::nextChange(shared->isLoading)).toBool();
            if (sharedAlive)
                profile = shared->profile.peek();
        }
        if (!self)
            co_return;
        if (!profile)
            profile = co_await _auth.fetchMe();
        if (!self)
            co_return;
        _manager.set(profile->pushManagerNotificationsEnabled);
        _employee.set(profile->pushEmployeeNotificationsEnabled);
        _loading.set(false);
    } catch (...) {
        if (!self)
            co_return;
        const QString message = displayMessage(std::current_exception());
        _loadError.set(message);
        _loading.set(false);
        showAlert(message);
    }
}

QCoro::Task<> NotificationSettingsPage::save(std::optional<bool> manager, std::optional<bool> employee)
{
    if (_saving.peek() || _loading.peek() || _loadError.peek())
        co_return;
    const bool managerBefore = _manager.peek();
    const bool employeeBefore = _employee.peek();
    QPointer self(this);
    _saving.set(true);
    if (manager)
        _manager.set(*manager);
    if (employee)
        _employee.set(*employee);
    const AppLocalizations &l10n = appL10n();
    try {
        MeProfile saved = co_await _auth.patchNotificationSettings(manager, employee);
        if (MeProfileController *shared = registeredProfile())
            shared->applyMeProfile(std::move(saved));
        if (!self)
            co_return;
        showAlert(l10n.pick(QStringLiteral("الإشعارات"), QStringLiteral("ئاگادارکردنەوەکان")),
            l10n.pick(QStringLiteral("تم حفظ إعدادات الإشعارات"),
                QStringLiteral("ڕێکخستنەکانی ئاگادارکردنەوە پاشەکەوت کران")),
            2000ms);
    } catch (...) {
        if (!self)
            co_return;
        _manager.set(managerBefore);
        _employee.set(employeeBefore);
        showAlert(displayMessage(std::current_exception()));
    }
    _saving.set(false);
}

QWidget *NotificationSettingsPage::_toggleCard(const QString &name, const QString &title, const QString &description,
    bool value, bool enabled, std::function<void(bool)> onChanged, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(name + QStringLiteral("Card"));
    card->setStyleSheet(QStringLiteral("#%1Card { background: white; border: 1px solid %2; border-radius: 14px; }")
                            .arg(name)
                            .arg(AppColors::cardBorder().name()));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    auto *texts = new QVBoxLayout;
    auto *titleLabel = new QLabel(title, card);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 15px; font-weight: 800;").arg(AppColors::titleText().name()));
    auto *descriptionLabel = new QLabel(description, card);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px; font-weight: 500;").arg(AppColors::bodyText().name()));
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    auto *toggle = new QCheckBox(card);
    toggle->setObjectName(name);
    toggle->setChecked(value);
    toggle->setEnabled(enabled);
    connect(toggle, &QCheckBox::toggled, this, [onChanged = std::move(onChanged)](bool on) { onChanged(on); });
    row->addLayout(texts, 1);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return card;
}

void NotificationSettingsPage::build(QWidget *content)
{
    const AppLocalizations &l10n = appL10n();
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    CorvantileAppBar::Options bar;
    bar.backgroundColor = AppColors::pageBackground();
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(
        l10n.pick(QStringLiteral("الإشعارات"), QStringLiteral("ئاگادارکردنەوەکان")), bar, content));
    if (_loading.get()) {
        auto *spinner = new QProgressBar(content);
        spinner->setObjectName(QStringLiteral("loadingIndicator"));
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(120, 6);
        page->addStretch(1);
        page->addWidget(spinner, 0, Qt::AlignCenter);
        page->addStretch(1);
        return;
    }
    const std::optional<QString> &failed = _loadError.get();
    const bool enabled = !_saving.get() && !failed;
    auto *list = new QVBoxLayout;
    list->setContentsMargins(18, 12, 18, 24);
    list->setSpacing(12);
    if (failed) {
        auto *error = new QLabel(*failed, content);
        error->setObjectName(QStringLiteral("errorText"));
        error->setWordWrap(true);
        error->setAlignment(Qt::AlignCenter);
        error->setStyleSheet(
            QStringLiteral("color: %1; font-size: 14px; font-weight: 600;").arg(AppColors::errorText().name()));
        list->addWidget(error);
        auto *retry = new QPushButton(
            l10n.pick(QStringLiteral("إعادة المحاولة"), QStringLiteral("دووبارە هەوڵبدەرەوە")), content);
        retry->setObjectName(QStringLiteral("retryButton"));
        retry->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; "
                                            "padding: 8px 18px; font-weight: 700; }")
                                 .arg(AppColors::primary().name()));
        connect(retry, &QPushButton::clicked, this, [this] { platform::detach(this, load()); });
        list->addWidget(retry, 0, Qt::AlignCenter);
    }
    list->addWidget(_toggleCard(
        QStringLiteral("managerSwitch"),
        l10n.pick(QStringLiteral("تفعيل إشعارات المدير"), QStringLiteral("چالاککردنی ئاگاداریی بەڕێوەبەر")),
        l10n.pick(QStringLiteral("إشعارات التطبيق وحضور وانصراف الموظفين وطلبات الإجازة — يصلك إشعار عند تسجيل "
                                 "حضور/انصراف أو عند طلب موظف إجازة."),
            QStringLiteral("ئاگادارییەکانی ئەپ و حاضربوون/دەرچوونی کارمەندان — کاتێک کارمەند حاضربوون یان دەرچوون "
                           "تۆمار دەکات ئاگاداری دەگات.")),
        _manager.get(), enabled, [this](bool on) { platform::detach(this, save(on, std::nullopt)); }, content));
    list->addWidget(_toggleCard(
        QStringLiteral("employeeSwitch"),
        l10n.pick(QStringLiteral("تفعيل إشعارات الموظف"), QStringLiteral("چالاککردنی ئاگاداریی کارمەند")),
        l10n.pick(
            QStringLiteral(
                "تأكيد تسجيل الحضور والانصراف، والإشعار عند الخصم أو المكافأة، وعند الموافقة على الإجازة أو رفضها."),
            QStringLiteral("دڵنیابوونەوەی حاضربوون و دەرچوون، و ئاگاداری لە کاتی لێبڕین یان پاداشت.")),
        _employee.get(), enabled, [this](bool on) { platform::detach(this, save(std::nullopt, on)); }, content));
    list->addStretch(1);
    page->addLayout(list, 1);
}

} // namespace corvantile
