/*
 * Shows two notification switches backed by a controller that the page owns. The constructor
 * schedules the load, and build() then picks one of three bodies in this order: spinner, load
 * failure, switches. A change of a switch goes straight to the controller's save(), and the values
 * and the enabled state are read from the controller again at each build.
 */
#include "view/account/notification_settings_page.h"

#include "controller/account/notification_settings_controller.h"
#include "utils/app_colors.h"
#include "view/account/toggle_card.h"
#include "widget/load_failure.h"
#include "widget/page_frame.h"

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
    setObjectName(u"notificationSettingsPage"_s);
    // Runs from the event loop, after the constructor has returned. The controller is the context
    // object, so the load does not start if the page and its controller are destroyed first.
    QTimer::singleShot(0, _controller, [c = _controller] { platform::detach(c, c->load()); });
}

NotificationSettingsPage::~NotificationSettingsPage() = default;

namespace {

// The plain name goes to the switch and the card gets a suffix: managerSwitch sits in
// managerSwitchCard.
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
    PageFrame::Options options;
    //: A title of the notification settings page.
    options.title = tr("الإشعارات");
    options.barBackground = AppColors::pageBackground();
    options.scrolls = false;
    options.margins = QMargins(18, 12, 18, 24);
    options.spacing = 12;
    const PageFrame frame(content, options);
    QVBoxLayout *list = frame.column();
    NotificationSettingsController &c = *_controller;
    // Tested before the error, so a retry shows the spinner and not the old failure.
    if (c.loading.get()) {
        auto *spinner = new QProgressBar(content);
        spinner->setObjectName(u"loadingIndicator"_s);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(120, 6);
        list->addStretch(1);
        list->addWidget(spinner, 0, Qt::AlignCenter);
        list->addStretch(1);
        return;
    }
    // A failed load shows no switches: their defaults would read as the stored choice.
    if (const std::optional<QString> &failed = c.loadError.get()) {
        QWidget *failure = loadFailure(
            *failed, [controller = &c] { platform::detach(controller, controller->load()); }, frame.body());
        failure->setObjectName(u"notificationSettingsLoadFailure"_s);
        list->addStretch(1);
        list->addWidget(failure);
        list->addStretch(1);
        return;
    }
    // One flag covers both switches, so neither can be changed while a save of the other is
    // running.
    const bool enabled = !c.saving.get();
    // Each switch passes its own new value and std::nullopt for the other: turning this one on
    // calls save(true, std::nullopt), and turning the employee one off calls save(std::nullopt,
    // false). The argument order therefore decides which setting is meant.
    list->addWidget(toggleCard(
        u"managerSwitch"_s, tr("تفعيل إشعارات المدير"),
        tr("إشعارات التطبيق وحضور وانصراف الموظفين وطلبات الإجازة — يصلك إشعار عند تسجيل حضور/انصراف أو عند طلب موظف "
           "إجازة."),
        c.manager.get(), enabled,
        [controller = &c](bool on) { platform::detach(controller, controller->save(on, std::nullopt)); }, content));
    list->addWidget(toggleCard(
        u"employeeSwitch"_s, tr("تفعيل إشعارات الموظف"),
        tr("تأكيد تسجيل الحضور والانصراف، والإشعار عند الخصم أو المكافأة، وعند الموافقة على الإجازة أو رفضها."),
        c.employee.get(), enabled,
        [controller = &c](bool on) { platform::detach(controller, controller->save(std::nullopt, on)); }, content));
    list->addStretch(1);
}

} // namespace corvantile

#include "moc_notification_settings_page.cpp"
