#include "view/account/notification_settings_page.h"

#include "controller/account/notification_settings_controller.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/app_colors.h"
#include "widget/corvantile_app_bar.h"

#include "platform/detach.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

NotificationSettingsPage::NotificationSettingsPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new NotificationSettingsController(this))
{
    setObjectName(QStringLiteral("notificationSettingsPage"));
    QTimer::singleShot(0, _controller, [c = _controller] { platform::detach(c, c->load()); });
}

NotificationSettingsPage::~NotificationSettingsPage() = default;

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
    list->addWidget(_toggleCard(
        QStringLiteral("managerSwitch"),
        l10n.pick(QStringLiteral("تفعيل إشعارات المدير"), QStringLiteral("چالاککردنی ئاگاداریی بەڕێوەبەر")),
        l10n.pick(QStringLiteral("إشعارات التطبيق وحضور وانصراف الموظفين وطلبات الإجازة — يصلك إشعار عند تسجيل "
                                 "حضور/انصراف أو عند طلب موظف إجازة."),
            QStringLiteral("ئاگادارییەکانی ئەپ و حاضربوون/دەرچوونی کارمەندان — کاتێک کارمەند حاضربوون یان دەرچوون "
                           "تۆمار دەکات ئاگاداری دەگات.")),
        c.manager.get(), enabled,
        [controller = &c](bool on) { platform::detach(controller, controller->save(on, std::nullopt)); }, content));
    list->addWidget(_toggleCard(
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
