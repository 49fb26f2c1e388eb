#include "view/account/notification_settings_page.h"

#include "controller/account/notification_settings_controller.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/app_colors.h"
#include "view/account/toggle_card.h"
#include "widget/corvantile_app_bar.h"

#include "platform/detach.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

NotificationSettingsPage::NotificationSettingsPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new NotificationSettingsController(this))
{
    setObjectName(QStringLiteral("notificationSettingsPage"));
    QTimer::singleShot(0, _controller, [c = _controller] { platform::detach(c, c->load()); });
}

NotificationSettingsPage::~NotificationSettingsPage() = default;

namespace {

ToggleCard *toggleCard(const QString &name, const QString &title, const QString &description, bool value, bool enabled,
    std::function<void(bool)> onChanged, QWidget *parent)
{
    auto *card = new ToggleCard(title, description, value, enabled, std::move(onChanged), parent);
    card->setObjectName(name + u"Card"_s);
    card->toggle()->setObjectName(name);
    return card;
}

} // namespace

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
    NotificationSettingsController &c = *_controller;
    if (c.loading.get()) {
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
    const std::optional<QString> &failed = c.loadError.get();
    const bool enabled = !c.saving.get() && !failed;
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
        connect(
            retry, &QPushButton::clicked, &c, [controller = &c] { platform::detach(controller, controller->load()); });
        list->addWidget(retry, 0, Qt::AlignCenter);
    }
    list->addWidget(toggleCard(
        QStringLiteral("managerSwitch"),
        l10n.pick(QStringLiteral("تفعيل إشعارات المدير"), QStringLiteral("چالاککردنی ئاگاداریی بەڕێوەبەر")),
        l10n.pick(QStringLiteral("إشعارات التطبيق وحضور وانصراف الموظفين وطلبات الإجازة — يصلك إشعار عند تسجيل "
                                 "حضور/انصراف أو عند طلب موظف إجازة."),
            QStringLiteral("ئاگادارییەکانی ئەپ و حاضربوون/دەرچوونی کارمەندان — کاتێک کارمەند حاضربوون یان دەرچوون "
                           "تۆمار دەکات ئاگاداری دەگات.")),
        c.manager.get(), enabled,
        [controller = &c](bool on) { platform::detach(controller, controller->save(on, std::nullopt)); }, content));
    list->addWidget(toggleCard(
        QStringLiteral("employeeSwitch"),
        l10n.pick(QStringLiteral("تفعيل إشعارات الموظف"), QStringLiteral("چالاککردنی ئاگاداریی کارمەند")),
        l10n.pick(
            QStringLiteral(
                "تأكيد تسجيل الحضور والانصراف، والإشعار عند الخصم أو المكافأة، وعند الموافقة على الإجازة أو رفضها."),
            QStringLiteral("دڵنیابوونەوەی حاضربوون و دەرچوون، و ئاگاداری لە کاتی لێبڕین یان پاداشت.")),
        c.employee.get(), enabled,
        [controller = &c](bool on) { platform::detach(controller, controller->save(std::nullopt, on)); }, content));
    list->addStretch(1);
    page->addLayout(list, 1);
}

} // namespace corvantile
