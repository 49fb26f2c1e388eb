#include "view/employees/employee_profile_personal_tab.h"

#include "controller/employees/employee_profile_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/employee_profile_parts.h"
#include "view/employees/employee_profile_phone_actions.h"
#include "widget/app_dialog.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

const QColor kRowLabel = AppColors::slateHint();

void dataRow(QVBoxLayout *column, const QString &name, const QString &label, const QString &value,
    const QColor &colour = AppColors::appBarTitle())
{
    auto *row = new QHBoxLayout;
    row->addWidget(dailysummary::text(label, 14, kRowLabel, QFont::Normal, nullptr));
    row->addStretch(1);
    QLabel *shown = dailysummary::text(value, 14, colour, QFont::Bold, nullptr);
    shown->setObjectName(name);
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(shown);
    column->addLayout(row);
}

QPushButton *outlinedButton(const QString &name, const QString &text, const QString &icon, const QColor &colour,
    const QColor &background, const QColor &border, bool busy, QWidget *parent)
{
    auto *button = new QPushButton(busy ? QString() : text, parent);
    button->setObjectName(name);
    button->setFixedHeight(px(46));
    button->setEnabled(!busy);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(text, platform::pxFont(14), QFont::Bold));
    kit::makeOutlined(button, {background, border, platform::pxRadius(12), 1}, colour);
    kit::setPadding(button, QSize(16, 0));
    if (busy) {
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(name + u"Busy"_s);
        ring->setColor(colour);
        ring->setFixedSize(px(20), px(20));
        auto *centre = new QHBoxLayout(button);
        centre->addWidget(ring, 0, Qt::AlignCenter);
    } else {
        button->setIcon(QIcon(assetIcon(icon, colour, px(18), button->devicePixelRatioF())));
    }
    return button;
}

} // namespace

EmployeeProfilePersonalTab::EmployeeProfilePersonalTab(EmployeeProfileController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"profilePersonalTab"_s);
}

EmployeeProfilePersonalTab::~EmployeeProfilePersonalTab() = default;

void EmployeeProfilePersonalTab::build(QWidget *content)
{
    auto *outerLayout = new QVBoxLayout(content);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"personalScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *outer = new QWidget;
    outer->setObjectName(u"personalOuter"_s);
    auto *centring = new QHBoxLayout(outer);
    centring->setContentsMargins(0, px(16), 0, px(16));
    auto *list = new QWidget(outer);
    list->setMaximumWidth(std::max(px(320), platform::ViewEnvironment::instance().windowSize().width() / 2));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(px(12), 0, px(12), 0);
    column->setSpacing(px(12));
    column->addWidget(_infoCard(list));
    column->addWidget(_faceCard(list));
    if (QWidget *sync = _syncButton(list))
        column->addWidget(sync);
    column->addStretch(1);
    centring->addWidget(list, 1, Qt::AlignHCenter | Qt::AlignTop);
    kit::setSeeThroughWidget(scroll, outer);
    QPointer<EmployeeProfileController> controller(&_controller);
    outerLayout->addWidget(new platform::PullToRefresh(
        scroll,
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->load();
        },
        content));
}

QWidget *EmployeeProfilePersonalTab::_infoCard(QWidget *parent)
{
    const EmployeeProfileState &s = _controller.state.get();
    const EmployeeDetail &record = *s.record;
    QFrame *box = profileparts::card(u"personalInfoCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(12));
    auto *head = new QHBoxLayout;
    head->setSpacing(px(10));
    head->addWidget(profileparts::avatar(record.profileImageUrl, px(56), px(14), box));
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    QLabel *name = dailysummary::text(s.displayName, 16, AppColors::titleText(), QFont::Bold, box);
    name->setObjectName(u"personalName"_s);
    names->addWidget(name);
    names->addWidget(dailysummary::text(s.displayRole, 13, AppColors::bodyText(), QFont::Normal, box));
    head->addLayout(names, 1);
    auto *edit = new QToolButton(box);
    edit->setObjectName(u"editEmployeeButton"_s);
    edit->setAutoRaise(true);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setIcon(QIcon(assetIcon(u"edit"_s, AppColors::primary(), px(20), edit->devicePixelRatioF())));
    connect(edit, &QToolButton::clicked, this, [this] { platform::detach(this, _controller.editEmployee()); });
    head->addWidget(edit);
    column->addLayout(head);
    auto *line = new QFrame(box);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::sectionDivider(), QColor(), 0, 0});
    column->addWidget(line);

    const QString phone = record.phone.value_or(QString()).trimmed();
    if (phone.isEmpty()) {
        dataRow(column, u"phoneValue"_s,
            //: A text of the employee profile personal tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("رقم الهاتف"),
            //: A text of the employee profile personal tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("لا يوجد"));
    } else {
        auto *row = new QHBoxLayout;
        row->addWidget(dailysummary::text(
            //: A label of the employee profile personal tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("رقم الهاتف"), 14, kRowLabel, QFont::Normal, box));
        row->addStretch(1);
        auto *number = new QPushButton(phone, box);
        number->setObjectName(u"phoneValue"_s);
        number->setFlat(true);
        number->setCursor(Qt::PointingHandCursor);
        number->setToolTip(
            //: Stays Arabic in the Kurdish interface too.
            tr("اضغط لاختيار اتصال أو نسخ الرقم"));
        number->setFont(appFontFor(phone, platform::pxFont(14), QFont::Bold));
        number->setIcon(QIcon(assetIcon(u"phone"_s, AppColors::primary(), px(16), number->devicePixelRatioF())));
        kit::makeTextButton(number, AppColors::primary());
        QString dial = phone;
        dial.remove(QRegularExpression(u"\\s"_s));
        connect(number, &QPushButton::clicked, this,
            [this, phone, dial] { platform::detach(this, showPhoneOptionsSheet(*this, phone, dial, phone)); });
        row->addWidget(number);
        column->addLayout(row);
    }
    dataRow(column, u"salaryValue"_s,
        //: A text of the employee profile personal tab.
        //: Stays Arabic in the Kurdish interface too.
        tr("الراتب"), formatMoney(record.salary));
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString daily = tr("يومي");
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString monthly = tr("شهري");
    dataRow(column, u"salaryTypeValue"_s,
        //: A text of the employee profile personal tab.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع الراتب"), record.salaryType == u"daily" ? daily : monthly);
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString active = tr("فعال");
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString suspended = tr("معلق");
    dataRow(column, u"statusValue"_s,
        //: A text of the employee profile personal tab.
        //: Stays Arabic in the Kurdish interface too.
        tr("الحالة"), record.isActive ? active : suspended,
        record.isActive ? AppColors::success() : AppColors::error());
    if (QWidget *account = _accountButton(box))
        column->addWidget(account);
    const QString notes = record.notes.value_or(QString()).trimmed();
    if (!notes.isEmpty())
        dataRow(column, u"notesValue"_s,
            //: A text of the employee profile personal tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("ملاحظات"), notes);
    return box;
}

QWidget *EmployeeProfilePersonalTab::_accountButton(QWidget *parent)
{
    if (!EmployeeProfileController::isManager())
        return nullptr;
    const EmployeeProfileState &s = _controller.state.get();
    const bool active = s.record->isActive;
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString suspend = tr("تعليق الحساب");
    //: A text of the employee profile personal tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString activate = tr("تفعيل الحساب");
    QPushButton *button = active ? outlinedButton(u"accountButton"_s, suspend, u"pause"_s, AppColors::errorText(),
                              AppColors::redBackground(), AppColors::redBorder(), s.activationBusy, parent)
                                 : outlinedButton(u"accountButton"_s, activate, u"play"_s, AppColors::primary(),
                                     AppColors::skyBackground(), AppColors::blueBorder(), s.activationBusy, parent);
    connect(button, &QPushButton::clicked, this,
        [this, active] { platform::detach(this, _controller.setEmployeeActive(!active)); });
    return button;
}

QWidget *EmployeeProfilePersonalTab::_faceCard(QWidget *parent)
{
    const bool registered = _controller.state.get().record->faceEncodingSaved;
    const QColor colour = registered ? AppColors::primary() : AppColors::late();
    // A tile, not a button: it grows with its wrapped hint.
    auto *card = new TapTile(parent);
    card->setObjectName(u"faceCard"_s);
    card->setCursor(Qt::PointingHandCursor);
    card->setMinimumHeight(px(72));
    kit::paintCard(card, {AppColors::surface(), AppColors::sectionDivider(), platform::pxRadius(14), 1});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(14), px(10), px(14), px(10));
    row->setSpacing(px(10));
    auto *tile = new QLabel(card);
    tile->setFixedSize(px(44), px(44));
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(assetIcon(u"face"_s, colour, px(24), tile->devicePixelRatioF()));
    kit::paintCard(
        tile, {registered ? AppColors::blueMist() : AppColors::orangeTint(), QColor(), platform::pxRadius(12), 0});
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    //: Stays Arabic in the Kurdish interface too.
    const QString registeredTitle = tr("تم تسجيل البصمة");
    //: Stays Arabic in the Kurdish interface too.
    const QString missingTitle = tr("لا يوجد بصمة حضور");
    QLabel *title = dailysummary::text(registered ? registeredTitle : missingTitle, 15, colour, QFont::Bold, card);
    title->setObjectName(u"faceCardTitle"_s);
    kit::setTextColour(title, colour);
    texts->addWidget(title);
    //: Stays Arabic in the Kurdish interface too.
    const QString registeredHint = tr("تم تسجيل بصمة الموظف، اضغط لتغييرها");
    //: Stays Arabic in the Kurdish interface too.
    const QString missingHint = tr("اضغط لإضافة بصمة حضور الموظف");
    QLabel *subtitle = dailysummary::text(
        registered ? registeredHint : missingHint, 12, AppColors::mutedText(), QFont::Normal, card);
    kit::setTextColour(subtitle, AppColors::mutedText());
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(card);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::mutedText(), px(18), chevron->devicePixelRatioF()));
    row->addWidget(chevron);
    connect(card, &TapTile::tapped, this, [this] { platform::detach(this, showMobileBiometricEnrollmentDialog()); });
    return card;
}

QWidget *EmployeeProfilePersonalTab::_syncButton(QWidget *parent)
{
    const EmployeeProfileState &s = _controller.state.get();
    if (!EmployeeProfileController::isManager() || !s.record->faceEncodingSaved)
        return nullptr;
    const QString label = tr("مزامنة مع جهاز البصمة");
    QPushButton *button = outlinedButton(u"syncTerminalButton"_s, label, u"sync"_s, AppColors::primary(),
        QColor(Qt::white), AppColors::primary(), s.syncBusy, parent);
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(this, _controller.syncToTerminal()); });
    return button;
}

} // namespace corvantile

#include "moc_employee_profile_personal_tab.cpp"
