/*
 * Frames an employee's profile: a header with two actions, a tab bar and the four tabs. Each
 * change of the controller's state goes to _syncTabs(), which creates the tab stack for a newly
 * loaded record, passes changed names to the existing tabs, or drops the stack while there is no
 * record to show. build() makes the header, the bar and the body anew, while the stack is kept in
 * a member and moved into the new body, so the tabs and their loaded data survive a rebuild. The
 * chosen index is kept outside the stack and outlives it.
 */
#include "view/employees/employee_profile_page.h"

#include "routes.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/employee_profile_attendance_tab.h"
#include "view/employees/employee_profile_finance_tab.h"
#include "view/employees/employee_profile_parts.h"
#include "view/employees/employee_profile_personal_tab.h"
#include "view/employees/employee_profile_tasks_tab.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/daily_summary_charts.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

#include <array>

/* TRANSLATOR corvantile::EmployeeProfilePage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The icon is drawn at px(22) here, so callers should render their pixmap at that size and with
// the screen's ratio, or it will be scaled.
QToolButton *topButton(const QString &name, const QPixmap &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(px(40), px(40));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(px(22), px(22)));
    button->setCursor(Qt::PointingHandCursor);
    kit::makeIconButton(button, {AppColors::surface(), AppColors::slateLine(), platform::pxRadius(10), 1});
    return button;
}

} // namespace

EmployeeProfilePage::EmployeeProfilePage(EmployeeProfileSubject subject, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeProfileController(std::move(subject), this))
{
    setObjectName(u"employeeProfilePage"_s);
    // Child widgets inherit this direction unless they set their own, so the rows below start at
    // the right.
    setLayoutDirection(Qt::RightToLeft);
    fillBackground(this, AppColors::workspaceBackground());
    // Connected before start(), so a state change made during that call already reaches
    // _syncTabs().
    connect(&_controller->state, &platform::ObservableBase::changed, this, &EmployeeProfilePage::_syncTabs);
    _controller->start();
}

EmployeeProfilePage::~EmployeeProfilePage() = default;

// Null until a record has loaded, and again while a reload or an error has removed the stack.
QStackedWidget *EmployeeProfilePage::tabs() const
{
    return _tabs;
}

EmployeeProfileAttendanceTab *EmployeeProfilePage::attendanceTab() const
{
    return _attendance;
}

EmployeeProfileFinanceTab *EmployeeProfilePage::financeTab() const
{
    return _finance;
}

EmployeeProfileTasksTab *EmployeeProfilePage::tasksTab() const
{
    return _tasksTab;
}

// Out-of-range values land on the nearest tab: -1 becomes 0 and 7 becomes 3. Without a stack the
// index is only remembered, and _makeTabs() applies it later. The rebuild is for the bar, whose
// bold label and underline are set when it is made.
void EmployeeProfilePage::selectTab(int index)
{
    _tabIndex = std::clamp(index, 0, 3);
    if (_tabs)
        _tabs->setCurrentIndex(_tabIndex);
    scheduleRebuild();
}

// Runs on each state change and picks one of three outcomes: no stack, a new stack, or new values
// for the present one. The child tab pointers are used only in the last case, where _makeTabs()
// has set them together with the current stack.
void EmployeeProfilePage::_syncTabs()
{
    const EmployeeProfileState &s = _controller->state.peek();
    if (s.loading || s.error || !s.record) {
        if (_tabs) {
            _tabs->hide();
            // Deletion is deferred because a signal may still be running inside one of the tabs.
            // Clearing the pointer makes the next loaded state build a new stack, even if its
            // generation is unchanged.
            _tabs->deleteLater();
            _tabs = nullptr;
        }
        return;
    }
    // A new generation replaces all tabs, which makes them load again. Within the same generation
    // only names and record fields are handed on, so an edit of the name doesn't cost the tabs
    // their state.
    if (!_tabs || _generation != s.generation) {
        _makeTabs(s);
        return;
    }
    const EmployeeDetail &record = *s.record;
    if (_attendance)
        _attendance->controller().setInputs(EmployeeProfileAttendanceInputs {_controller->subject().employeeId,
            s.displayName, s.displayRole, record.createdAt, record.effectiveWorkStartTime, record.profileImageUrl});
    if (_tasksTab)
        _tasksTab->controller().setNames(s.displayName, s.displayRole);
    if (_finance)
        _finance->setNames(s.displayName, s.displayRole);
}

// Expects a state with a record, which _syncTabs() has checked. The order of the addWidget calls
// must match the labels in _tabBar(), since both sides share one index: 0 personal, 1 finance, 2
// attendance, 3 tasks.
void EmployeeProfilePage::_makeTabs(const EmployeeProfileState &s)
{
    if (_tabs)
        _tabs->deleteLater();
    _generation = s.generation;
    const EmployeeDetail &record = *s.record;
    const QString &id = _controller->subject().employeeId;
    _tabs = new QStackedWidget(this);
    _tabs->setObjectName(u"profileTabs"_s);
    // This tab gets the page's controller itself rather than copied values, so _syncTabs() has
    // nothing to pass to it.
    _tabs->addWidget(new EmployeeProfilePersonalTab(*_controller, _tabs));
    _finance = new EmployeeProfileFinanceTab(
        EmployeeProfileFinanceTab::Subject {id, s.displayName, s.displayRole, record.profileImageUrl}, _tabs);
    _tabs->addWidget(_finance);
    _attendance
        = new EmployeeProfileAttendanceTab(EmployeeProfileAttendanceInputs {id, s.displayName, s.displayRole,
                                               record.createdAt, record.effectiveWorkStartTime, record.profileImageUrl},
            _tabs);
    _tabs->addWidget(_attendance);
    _tasksTab = new EmployeeProfileTasksTab(TaskHistoryEmployeeData {s.displayName, s.displayRole, 0, id,
                                                _controller->subject().branchId, record.profileImageUrl},
        _tabs);
    _tabs->addWidget(_tasksTab);
    // Returns to the tab that was open before a reload; a fresh stack would start at 0.
    _tabs->setCurrentIndex(_tabIndex);
}

void EmployeeProfilePage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_header(content));
    auto *line = new QFrame(content);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::slateLine(), QColor(), 0, 0});
    column->addWidget(line);
    column->addWidget(_tabBar(content));
    column->addWidget(_body(content), 1);
}

// Also drawn during loading and after an error, so the way back stays available; without a record
// the avatar gets no image address.
QWidget *EmployeeProfilePage::_header(QWidget *parent)
{
    const EmployeeProfileState &s = _controller->state.get();
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(12), px(10), px(12), px(10));
    row->setSpacing(px(10));
    row->addWidget(CorvantileAppBar::leadingBack({}, bar));
    QWidget *picture = profileparts::avatar(s.record ? s.record->profileImageUrl : std::nullopt, px(44), px(22), bar);
    picture->setObjectName(u"profileHeaderAvatar"_s);
    row->addWidget(picture);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    // A name longer than the room between the picture and the buttons ends with an ellipsis after a whole word.
    MyText::Style nameStyle;
    nameStyle.color = AppColors::titleText();
    nameStyle.fontWeight = QFont::ExtraBold;
    nameStyle.maxLines = 1;
    nameStyle.overflow = MyText::Overflow::Ellipsis;
    auto *name = new MyText(s.displayName, 17, nameStyle, bar);
    name->setObjectName(u"profileName"_s);
    texts->addWidget(name);
    QLabel *role = dailysummary::text(s.displayRole, 14, AppColors::grayMuted(), QFont::Normal, bar);
    role->setObjectName(u"profileRole"_s);
    texts->addWidget(role);
    row->addLayout(texts, 1);
    const qreal ratio = devicePixelRatioF();
    QToolButton *alert
        = topButton(u"sendAlertButton"_s, assetIcon(u"notification_badge"_s, AppColors::primary(), px(22), ratio), bar);
    connect(alert, &QToolButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            platform::detach(navigator, navigator->push(routes::branchSendAlert));
    });
    row->addWidget(alert);
    QToolButton *fingerprint
        = topButton(u"instantFingerprintButton"_s, assetIcon(u"center_focus"_s, AppColors::teal(), px(22), ratio), bar);
    // The ids are read at the click, not when the button is made. The keys in the map are what the
    // opened route receives, so they must stay in step with it.
    connect(fingerprint, &QToolButton::clicked, this, [this] {
        platform::Navigator *navigator = platform::Navigator::current();
        if (!navigator)
            return;
        const QVariantMap arguments {
            {u"branch_id"_s, _controller->subject().branchId}, {u"employee_id"_s, _controller->subject().employeeId}};
        platform::detach(navigator, navigator->push(routes::branchInstantFingerprint, arguments));
    });
    row->addWidget(fingerprint);
    return bar;
}

QWidget *EmployeeProfilePage::_tabBar(QWidget *parent)
{
    //: A text of the employee profile page.
    const std::array<QString, 4> labels {tr("الملف الشخصي"),
        //: The tab of an employee's profile with the salary, bonuses and deductions.
        tr("الادارة المالية"),
        //: The tab of an employee's profile with the attendance.
        tr("الحضور والانصراف"),
        //: The tab of an employee's profile with the tasks.
        tr("المهام")};
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(12), 0, px(12), 0);
    row->setSpacing(px(4));
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        const QString &label = labels.at(static_cast<std::size_t>(i));
        const bool selected = i == _tabIndex;
        auto *holder = new QWidget(bar);
        auto *stack = new QVBoxLayout(holder);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        auto *tab = new QPushButton(label, holder);
        tab->setObjectName(u"profileTab%1"_s.arg(i));
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(appFontFor(label, platform::pxFont(14), selected ? QFont::Bold : QFont::Medium));
        kit::makeTextButton(tab, selected ? AppColors::primary() : AppColors::bodyText(), QSize(14, 10));
        connect(tab, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        stack->addWidget(tab);
        // Every tab gets the two-pixel strip and only the selected one is painted, so the labels
        // don't shift when the selection changes.
        auto *underline = new QWidget(holder);
        underline->setFixedHeight(2);
        if (selected)
            kit::paintCard(underline, {AppColors::primary(), QColor(), 0, 0});
        stack->addWidget(underline);
        row->addWidget(holder);
    }
    row->addStretch(1);
    return bar;
}

// Loading comes before the error, so a retry replaces the old message with the spinner.
QWidget *EmployeeProfilePage::_body(QWidget *parent)
{
    const EmployeeProfileState &s = _controller->state.get();
    if (s.loading)
        return profileparts::spinner(u"profileLoading"_s, 36, parent);
    if (s.error) {
        auto *box = new QWidget(parent);
        auto *column = new QVBoxLayout(box);
        column->addStretch(1);
        column->addWidget(profileparts::message(u"profileError"_s, *s.error, 15, AppColors::titleText(), box));
        //: A button of the employee profile page.
        auto *retry = new QPushButton(tr("إعادة المحاولة"), box);
        retry->setObjectName(u"profileRetryButton"_s);
        retry->setFont(appFontFor(retry->text(), platform::pxFont(14), QFont::Bold));
        kit::makeFilled(retry, AppColors::primary(), platform::pxRadius(12));
        kit::setPadding(retry, QSize(22, 10));
        connect(retry, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->load()); });
        column->addWidget(retry, 0, Qt::AlignCenter);
        column->addStretch(1);
        return box;
    }
    // Covers a state that is neither loading nor failed but has no stack, such as one without a
    // record; the layout still gets a widget to fill the space.
    if (!_tabs)
        return new QWidget(parent);
    // Moves the stack out of its previous parent into the new body. Qt hides a widget when its
    // parent changes, so without the show() below the tabs would stay invisible.
    _tabs->setParent(parent);
    _tabs->setCurrentIndex(_tabIndex);
    _tabs->show();
    return _tabs;
}

} // namespace corvantile

#include "moc_employee_profile_page.cpp"
