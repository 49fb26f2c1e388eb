/*
 * Offers to call or copy a phone number in a bottom sheet and then carries out the choice. A
 * tapped row closes the sheet with the text "call" or "copy", and the suspended coroutine resumes
 * with that result. Copying goes straight to the clipboard. Calling waits briefly and continues in
 * openPhoneDialer, which builds the link, waits again and hands the link to the launcher plugin.
 */
#include "view/employees/employee_profile_phone_actions.h"

#include "controller/show_alert.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/phone_link.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"

#include "platform/delay.h"
#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/url_launcher_service.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

/* TRANSLATOR EmployeeProfilePhoneActions

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The two waits add up on the way from the sheet: 100 ms here and 40 ms in openPhoneDialer put at
// least 140 ms between the sheet's answer and the opening of the link. A direct call to
// openPhoneDialer has only the 40 ms.
constexpr std::chrono::milliseconds kDialAfterSheet {100};
constexpr std::chrono::milliseconds kDialWait {40};

QPushButton *sheetRow(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    // The whole width takes the tap; the icon and the text stand at its start, under the heading.
    auto *row = new QPushButton(parent);
    row->setObjectName(name);
    // The button is created without a text of its own, since the words stand in a child label, so
    // the accessible name has to be set by hand.
    row->setAccessibleName(text);
    row->setCursor(Qt::PointingHandCursor);
    kit::makeTextButton(row, AppColors::titleText());
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 12, 16, 12);
    line->setSpacing(4);
    auto *picture = new QLabel(row);
    picture->setPixmap(assetIcon(icon, AppColors::primary(), px(22), row->devicePixelRatioF()));
    line->addWidget(picture);
    QLabel *label = dailysummary::text(text, 15, AppColors::titleText(), QFont::DemiBold, row);
    label->setObjectName(name + u"Text"_s);
    line->addWidget(label);
    line->addStretch(1);
    for (QLabel *part : {picture, label})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The height comes from the inner layout, because a button's own size hint does not take the
    // layout's icon, label and margins into account.
    row->setMinimumHeight(line->minimumSize().height());
    return row;
}

} // namespace

// The texts are taken by value so that the coroutine's frame still holds them after the sheet
// closes, when the caller's strings may be gone. The owner is only a reference, so it is watched
// through a QPointer and checked before it is used again.
QCoro::Task<> showPhoneOptionsSheet(QObject &owner, QString copyText, QString dialNumber, QString title)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer<QObject> alive(&owner);
    auto *content = new QWidget;
    content->setObjectName(u"phoneOptionsSheet"_s);
    content->setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(content, {AppColors::surface(), QColor(), px(20), 0});
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, px(10), 0, px(16));
    auto *handle = new QWidget(content);
    handle->setFixedSize(px(40), px(4));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), 2, 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    QLabel *heading = dailysummary::text(title, 16, AppColors::titleText(), QFont::Bold, content);
    heading->setContentsMargins(px(16), px(8), px(16), px(4));
    column->addWidget(heading);
    QPushButton *call = sheetRow(
        //: A text of the employee profile phone actions.
        u"phoneCallRow"_s, QCoreApplication::translate("EmployeeProfilePhoneActions", "اتصال"), u"phone"_s, content);
    QPushButton *copy = sheetRow(u"phoneCopyRow"_s,
        //: A text of the employee profile phone actions.
        QCoreApplication::translate("EmployeeProfilePhoneActions", "نسخ الرقم"), u"content_copy"_s, content);
    // The result strings here must match the comparisons after the co_await. With content as the
    // context object, the connection ends together with the sheet's widget.
    QObject::connect(
        call, &QPushButton::clicked, content, [navigator, content] { navigator->closeOverlay(content, u"call"_s); });
    QObject::connect(
        copy, &QPushButton::clicked, content, [navigator, content] { navigator->closeOverlay(content, u"copy"_s); });
    column->addWidget(call);
    column->addWidget(copy);
    const QVariant chosen = co_await navigator->showBottomSheet(content);
    if (!alive)
        co_return;
    if (chosen.toString() == u"copy") {
        copyPhoneNumber(copyText);
        co_return;
    }
    // A sheet closed without a choice also ends here: an invalid QVariant gives an empty string,
    // which is neither "copy" nor "call".
    if (chosen.toString() != u"call")
        co_return;
    if (!co_await platform::delay(owner, kDialAfterSheet))
        co_return;
    co_await openPhoneDialer(owner, dialNumber);
}

void copyPhoneNumber(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    //: A notice's title of the employee profile phone actions.
    showAlert(QCoreApplication::translate("EmployeeProfilePhoneActions", "تم"),
        QCoreApplication::translate("EmployeeProfilePhoneActions", "تم نسخ الرقم"));
}

QCoro::Task<> openPhoneDialer(QObject &owner, QString number)
{
    // A number that gives no link ends the call silently, before the wait. The notice below is
    // kept for a link that could not be opened.
    const std::optional<QString> link = telLinkForNumber(number);
    if (!link)
        co_return;
    if (!co_await platform::delay(owner, kDialWait))
        co_return;
    const auto launcher = platform::PluginRegistry::instance().find<platform::UrlLauncherService>();
    // A missing launcher plugin and a launcher that reports failure lead to the same notice. The
    // null test has to come first, as openUrl is called through the pointer.
    if (!launcher || !launcher->openUrl(QUrl(*link)))
        //: A notice's title of the employee profile phone actions.
        showAlert(QCoreApplication::translate("EmployeeProfilePhoneActions", "تنبيه"),
            QCoreApplication::translate("EmployeeProfilePhoneActions", "تعذّر فتح تطبيق الاتصال"));
}

} // namespace corvantile
