/*
 * Builds the account screen from the state of MeProfileController. Without a profile it shows a
 * spinner, a failure panel or a blank page; with one it shows a scrolling column of header, cards,
 * menu sections and sign-out button. The section builders run only from build(), past its check
 * that a profile is held, and dereference that profile without a check of their own. Menu taps go
 * through pushRoute() to the current navigator, except the language row, which opens a sheet. The
 * salary card and its controller stay in members between builds, and _signingOut ties
 * confirmLogout() to the look of the button.
 */
#include "view/account/employee_profile_account_page.h"
#include "controller/show_alert.h"
#include "core/user_roles.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "widget/page_frame.h"

#include "controller/account/account_salary_card_controller.h"
#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_logout.h"
#include "controller/settings/locale_controller.h"
#include "core/api_exception.h"
#include "core/language_display_labels.h"
#include "core/resolved_upload_url.h"
#include "view/account/account_salary_card.h"
#include "view/account/profile_avatar.h"
#include "view/settings/language_picker_sheet.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/forward_chevron.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// One row of menuSection(). An empty subtitle gives a one-line row; color paints the icon and tint
// the square behind it. onTap must be set, since clicking a row with an empty std::function would
// throw.
struct MenuItem
{
    QString objectName;
    QString title;
    QString subtitle;
    QString icon;
    QColor color;
    QColor tint;
    std::function<void()> onTap;
};

// The colour is a string because callers pass QColor::name(), which has the form #rrggbb and
// carries no alpha: a translucent colour would come out opaque. Word wrap lets long values grow
// downwards instead of widening the column.
QLabel *label(const QString &text, int px, int weight, const QString &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    kit::setTextColour(l, QColor(color));
    kit::setTextFont(l, px, QFont::Weight(weight));
    return l;
}

QFrame *card(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    kit::paintCard(frame, {AppColors::surface(), AppColors::cardBorder(), 14, 1});
    return frame;
}

// A tap is ignored when there is no current navigator. The result of push() is discarded, as no
// row uses what the opened page returns.
void pushRoute(const QString &route)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->push(route);
}

// The name goes to the value label, not to the row, so a lookup by object name finds the text
// itself.
QWidget *infoRow(
    const QString &name, const QString &title, const QString &value, const QString &valueColor, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto *titleLabel = label(title, 13, 600, AppColors::bodyText().name(), row);
    // The same title width in each row makes the values start at the same distance, however long
    // their titles are.
    titleLabel->setFixedWidth(98);
    auto *valueLabel = label(value, 14, 800, valueColor, row);
    valueLabel->setObjectName(name);
    // Without Qt::AlignAbsolute, Qt mirrors AlignLeft in a right-to-left layout, so the value
    // stays beside its title in both directions.
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(valueLabel, 1);
    return row;
}

// Puts a heading above one card with a button per item. The card's object name is derived from the
// section's: settingsSection holds settingsSectionCard. Each callback is copied into its
// connection, so the item list may be a temporary.
QWidget *menuSection(const QString &name, const QString &title, const QList<MenuItem> &items, QWidget *parent)
{
    auto *section = new QWidget(parent);
    section->setObjectName(name);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = label(title, 15, 800, AppColors::titleText().name(), section);
    heading->setContentsMargins(4, 0, 4, 0);
    column->addWidget(heading);
    QFrame *box = card(name + u"Card"_s, section);
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(12, 4, 12, 4);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MenuItem &item = items[i];
        auto *row = new QPushButton(box);
        row->setObjectName(item.objectName);
        row->setCursor(Qt::PointingHandCursor);
        // QPushButton takes its size hint from its own text and icon, not from the layout set on
        // it below, so the room for the child widgets has to be reserved here.
        row->setMinimumHeight(50);
        kit::makeTextButton(row, {});
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto *icon = new QLabel(row);
        // Drawn for the screen's pixel ratio to stay sharp. An 18 pixel icon centred in the 34
        // pixel square leaves (34 - 18) / 2 = 8 pixels of tint on each side.
        icon->setPixmap(assetIcon(item.icon, item.color, 18, row->devicePixelRatioF()));
        icon->setFixedSize(34, 34);
        icon->setAlignment(Qt::AlignCenter);
        kit::paintCard(icon, {item.tint, QColor(), 10, 0});
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(label(item.title, 14, 700, AppColors::titleText().name(), row));
        if (!item.subtitle.isEmpty())
            texts->addWidget(label(item.subtitle, 12, 500, AppColors::bodyText().name(), row));
        auto *chevron = new QFrame(row);
        chevron->setFixedSize(24, 24);
        // This attribute also covers the widget's children, so the arrow placed inside needs no
        // flag of its own.
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        kit::paintCard(chevron, {AppColors::subtleBorder(), QColor(), 6, 0});
        (new QHBoxLayout(chevron))
            ->addWidget(new ForwardChevron(AppColors::mutedText(), 16, chevron), 0, Qt::AlignCenter);
        chevron->layout()->setContentsMargins(0, 0, 0, 0);
        // The labels lie over the button and would be the first to receive a press on the icon or
        // the text; letting mouse events through hands it to the button. The loop must come after
        // the labels are created. They are found although texts has not joined the layout yet,
        // because row is already their parent.
        for (QLabel *l : row->findChildren<QLabel *>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(icon);
        line->addSpacing(10);
        line->addLayout(texts, 1);
        line->addWidget(chevron);
        QObject::connect(row, &QPushButton::clicked, row, item.onTap);
        rows->addWidget(row);
        // Dividers go between rows, not below the last one: with two items, i = 0 gives 1 < 2 and
        // a line, i = 1 gives 2 < 2 and none.
        if (i + 1 < items.size()) {
            auto *divider = new QFrame(box);
            divider->setFixedHeight(1);
            kit::paintCard(divider, {AppColors::sectionDivider(), QColor(), 0, 0});
            rows->addWidget(divider);
        }
    }
    column->addWidget(box);
    return section;
}

} // namespace

EmployeeProfileAccountPage::EmployeeProfileAccountPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"employeeProfileAccountPage"_s);
}

EmployeeProfileAccountPage::~EmployeeProfileAccountPage() = default;

void EmployeeProfileAccountPage::build(QWidget *content)
{
    auto &controller = *platform::ControllerRegistry::instance().find<MeProfileController>();
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.backgroundColor = AppColors::pageBackground();
    //: A text of the employee profile account page.
    page->addWidget(new CorvantileAppBar(tr("حسابي"), bar, content));

    const std::optional<MeProfile> &profile = controller.profile.get();
    const bool loading = controller.isLoading.get();
    const std::optional<QString> &error = controller.error.get();
    // The widget that holds this callback may outlive the controller, so a QPointer is captured
    // and a retry after its end does nothing.
    const auto retry = [c = QPointer(&controller)] {
        if (c)
            platform::detach(c, c->load());
    };
    // Nothing below can be laid out without a profile, so the page ends after the app bar and one
    // of three bodies. Loading is tested before error, so a retry shows the spinner even if the
    // earlier error is still set. When a profile is held, a reload leaves the content in place and
    // shows no spinner.
    if (!profile) {
        if (loading) {
            auto *spinner = new QProgressBar(content);
            spinner->setObjectName(u"loadingIndicator"_s);
            // A range of 0 to 0 turns the bar into Qt's busy indicator, which claims no known
            // progress.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(120, 6);
            page->addStretch(1);
            page->addWidget(spinner, 0, Qt::AlignCenter);
            page->addStretch(1);
        } else if (error) {
            page->addWidget(loadFailure(*error, retry, content), 1);
        } else {
            page->addStretch(1);
        }
        return;
    }
    // A profile kept through a failed reload.
    if (error)
        page->addWidget(notCurrentBar(*error, retry, content));

    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"accountScroll"_s);
    // Lets the body follow the width of the viewport, which the wrapping labels depend on.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget() below hands it to the scroll area. Its layout
    // has to be set before that call; Qt does not show the content if the layout is added later.
    auto *body = new QWidget;
    body->setObjectName(u"accountBody"_s);
    fillBackground(body, AppColors::pageBackground());
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(14);
    column->addWidget(_profileHeader(controller, body));
    column->addWidget(_personalInfoCard(body));
    column->addWidget(_salaryCard(body));

    // The code supplies both lines of the language row. The other rows pass an empty subtitle and
    // stay on one line.
    const QString code = LocaleController::find().languageCode();
    //: A text of the employee profile account page.
    column->addWidget(menuSection(u"settingsSection"_s, tr("الإعدادات"),
        {{u"languageRow"_s, LanguageDisplayLabels::menuWord(code), LanguageDisplayLabels::activeLanguageName(code),
             u"language"_s, AppColors::primary(), AppColors::selectedBackground(),
             [] { platform::detach(nullptr, showLanguagePickerSheet()); }},
            //: A text of the employee profile account page.
            {u"notificationsRow"_s, tr("الإشعارات"), {}, u"bell"_s, AppColors::orange(), AppColors::orangeBackground(),
                [] { pushRoute(routes::accountNotificationSettings); }}},
        body));
    //: A text of the employee profile account page.
    column->addWidget(menuSection(u"infoSection"_s, tr("المعلومات والحساب"),
        {{u"attendanceRow"_s, tr("سجل الحضور والانصراف"), {}, u"clock"_s, AppColors::success(),
             AppColors::successBackground(), [] { pushRoute(routes::employeeMyAttendance); }},
            //: A text of the employee profile account page.
            {u"personalInfoRow"_s, tr("المعلومات الشخصية"), {}, u"person"_s, AppColors::violet(),
                AppColors::violetBackground(), [] { pushRoute(routes::branchPersonalInfo); }}},
        body));
    //: A text of the employee profile account page.
    column->addWidget(menuSection(u"helpSection"_s, tr("المساعدة والدعم"),
        //: A text of the employee profile account page.
        {{u"usageGuideRow"_s, tr("دليل الاستخدام"), {}, u"menu_book"_s, AppColors::cyan(), AppColors::cyanBackground(),
             [] { pushRoute(routes::usageGuide); }},
            //: A text of the employee profile account page.
            {u"privacyRow"_s, tr("شروط الخصوصية"), {}, u"shield_check"_s, AppColors::greenDeep(),
                AppColors::emeraldBackground(), [] { pushRoute(routes::privacyPolicy); }}},
        body));
    column->addWidget(_signOutButton(body));
    // Takes the spare height when the content is shorter than the viewport, so the sections stay
    // at the top.
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);
}

QWidget *EmployeeProfileAccountPage::_profileHeader(MeProfileController &controller, QWidget *parent)
{
    const MeProfile &profile = *controller.profile.peek();
    auto *header = new QWidget(parent);
    header->setObjectName(u"profileHeader"_s);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        ProfileAvatar::circle(resolvedUploadUrl(profile.profileImageUrl), 112, header), 0, Qt::AlignHCenter);

    // One reading of the flag decides the button's text, icon and enabled state, so they cannot
    // disagree within a build.
    const bool uploading = controller.isUploadingPhoto.get();
    //: The button under the photo of the account page that picks a new photo.
    const QString changeText = tr("تغيير الصورة");
    auto *change = new QPushButton(uploading ? tr("جارٍ رفع الصورة...") : changeText, header);
    if (!uploading)
        change->setIcon(QIcon(assetIcon(u"camera"_s, AppColors::primary(), 18, header->devicePixelRatioF())));
    change->setObjectName(u"changePhotoButton"_s);
    // Keeps a second pick from being started with this button while an upload is running.
    change->setEnabled(!uploading);
    change->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(change, {AppColors::selectedBackground(), QColor(), 10, 0}, AppColors::primary());
    kit::setPadding(change, QSize(14, 6));
    kit::setTextFont(change, 0, QFont::Bold);
    // Starting from the button's current palette keeps its other colours; just the disabled text
    // changes, which is what the user sees during an upload.
    QPalette palette = change->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::mutedText());
    change->setPalette(palette);
    // With the controller as context object, Qt drops the connection when the controller is
    // destroyed, so the raw pointer in the lambda is not used after that.
    connect(change, &QPushButton::clicked, &controller,
        [c = &controller] { platform::detach(c, c->pickAndUploadProfileImage()); });
    column->addWidget(change, 0, Qt::AlignHCenter);

    auto *name = label(profile.displayName(), 20, 900, AppColors::titleText().name(), header);
    name->setObjectName(u"profileName"_s);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    // A missing or blank job title falls back to the role's label: "  " trims to an empty string
    // and shows the role, while " Cashier " shows as "Cashier".
    const QString job = profile.jobTitle.value_or(QString()).trimmed();
    auto *role = label(job.isEmpty() ? roles::label(profile.role) : job, 14, 700, AppColors::primary().name(), header);
    role->setObjectName(u"profileRoleLine"_s);
    role->setAlignment(Qt::AlignCenter);
    column->addWidget(role);
    return header;
}

QWidget *EmployeeProfileAccountPage::_personalInfoCard(QWidget *parent)
{
    const MeProfile &profile = *platform::ControllerRegistry::instance().find<MeProfileController>()->profile.peek();
    QFrame *box = card(u"personalInfoCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(6);
    auto *person = new QLabel(box);
    person->setPixmap(assetIcon(u"person"_s, AppColors::titleText(), 18, box->devicePixelRatioF()));
    heading->addWidget(person);
    //: A label of the employee profile account page.
    heading->addWidget(label(tr("المعلومات الشخصية"), 15, 800, AppColors::titleText().name(), box), 1);
    column->addLayout(heading);
    const QString phone = profile.phone.value_or(QString()).trimmed();
    // Kept as stored and trimmed just for the blank test below, whereas the phone is also
    // displayed trimmed. A dash stands for either value when it is missing or blank.
    const QString number = profile.employeeNumber.value_or(QString());
    column->addWidget(infoRow(
        //: A text of the employee profile account page.
        u"phoneValue"_s, tr("رقم الهاتف"), phone.isEmpty() ? u"—"_s : phone, AppColors::titleText().name(), box));
    //: A text of the employee profile account page.
    column->addWidget(infoRow(u"employeeNumberValue"_s, tr("معرف الموظف"), number.trimmed().isEmpty() ? u"—"_s : number,
        AppColors::primary().name(), box));
    return box;
}

// Reuses the card of an earlier build if it still exists and was made for the same employee,
// otherwise makes a new controller and card. A missing id is compared as an empty string, so two
// profiles without an id count as the same employee.
QWidget *EmployeeProfileAccountPage::_salaryCard(QWidget *parent)
{
    const MeProfile &profile = *platform::ControllerRegistry::instance().find<MeProfileController>()->profile.peek();
    // The card works out the due amount once: keep it across rebuilds while it is about the same employee.
    if (_salary && _salary->property("employeeId").toString() == profile.employeeId.value_or(QString())) {
        // Moving the card under the new body takes it out of the old one, which would otherwise
        // delete it along with its other children. The card gets the new profile, but loadDue() is
        // not called again on this path.
        _salary->setParent(parent);
        _salary->setProfile(profile);
        return _salary;
    }
    // Ends the previous employee's controller; on the first build the pointer is null and the
    // delete has no effect. It also cancels a loadDue() that has not started yet, because the
    // controller is the context object of that timer.
    delete _salaryController;
    // The timer's lambda below takes its own copy of the profile, since the one held by
    // MeProfileController may have been replaced by the time the event loop runs it.
    _salaryController = new AccountSalaryCardController(this);
    // The due amount is worked out once per card, after the card has shown its loading line.
    QTimer::singleShot(0, _salaryController,
        [controller = _salaryController, profile] { platform::detach(controller, controller->loadDue(profile)); });
    _salary = new AccountSalaryCard(
        profile, _salaryController, [] { pushRoute(routes::employeeSalarySummary); }, parent);
    // Records whose card this is, for the comparison at the top. A card tagged E7 is kept while
    // the profile says E7 and replaced once it says E8.
    _salary->setProperty("employeeId", profile.employeeId.value_or(QString()));
    return _salary;
}

// Mirrors _signingOut: while it is set, the text changes, the icon is left out and the button
// cannot be pressed.
QWidget *EmployeeProfileAccountPage::_signOutButton(QWidget *parent)
{
    const bool busy = _signingOut.get();
    //: The sign-out button at the foot of the account page.
    const QString signOutText = tr("تسجيل الخروج");
    auto *button = new QPushButton(busy ? tr("جارٍ تسجيل الخروج...") : signOutText, parent);
    if (!busy)
        button->setIcon(QIcon(assetIcon(u"logout"_s, AppColors::error(), 20, parent->devicePixelRatioF())));
    button->setObjectName(u"signOutButton"_s);
    button->setEnabled(!busy);
    button->setMinimumHeight(48);
    button->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(button, {AppColors::surface(), AppColors::error(), 12, 1}, AppColors::error());
    kit::setTextFont(button, 0, QFont::ExtraBold);
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(this, confirmLogout()); });
    return button;
}

// Asks, raises the flag, signs out, lowers the flag and then reports a failure. The flag goes up
// only after the answer, so the button keeps its normal look while the question is open.
QCoro::Task<> EmployeeProfileAccountPage::confirmLogout()
{
    // The method is public, so a call can arrive without the button; one made during a running
    // sign-out ends here.
    if (_signingOut.peek())
        co_return;
    // Either co_await may resume after the page has been destroyed. This pointer lives in the
    // coroutine's frame, not in the page, so it can be tested before a member is touched again.
    QPointer self(this);
    bool confirmed = false;
    // An exception from the question counts as a refusal, because confirmed then stays false.
    try {
        confirmed = co_await AuthLogout::confirm();
    } catch (...) { }
    if (!self || !confirmed)
        co_return;
    _signingOut.set(true);
    // Stays empty when the sign-out succeeds, which is how the end of the method tells the
    // outcomes apart. Handlers are tried in order, so an ApiException supplies its own message()
    // before the general one is considered.
    QString failure;
    try {
        co_await AuthLogout::signOut();
    } catch (const ApiException &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // If the page is gone, its flag went with it, and a failure is not reported.
    if (!self)
        co_return;
    // Lowered after success and failure alike, so a page that is still there offers the button
    // again.
    _signingOut.set(false);
    if (!failure.isEmpty()) {
        showAlert(tr("تعذر تسجيل الخروج: ") + failure);
    }
}

} // namespace corvantile

#include "moc_employee_profile_account_page.cpp"
