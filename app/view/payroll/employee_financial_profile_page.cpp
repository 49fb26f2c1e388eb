/*
 * Shows one employee's pay for the month: avatar and name, four metric cards, a foldable summary,
 * two action buttons and the deductions and bonuses. The constructor creates the controller and
 * starts it; build then draws the whole tree from the controller's state, each panel reading that
 * state for itself. The layout choice is made first in build and kept in _wide, which the panels
 * made after it rely on. Handlers open other pages through the current navigator, and a payout
 * that reports success loads the figures again.
 */
#include "view/payroll/employee_financial_profile_page.h"

#include "controller/payroll/employee_financial_profile_controller.h"
#include "core/civil_date_time.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "core/resolved_upload_url.h"
#include "model/payroll/salary_summary_log_request.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/payroll/payroll_view_parts.h"
#include "view/payroll/salary_summary_log_page.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/view_environment.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

using payroll_view_parts::styled;
using platform::px;

namespace {

// These colours are read once, during static initialisation, and keep the values AppColors
// returned then.
const QColor kNetBlue = AppColors::blueDark();
const QColor kSlate = AppColors::secondaryText();
const QColor kTeal = AppColors::teal();
const QColor kGrey = AppColors::bodyText();
const QColor kPanelBorder = AppColors::chipBorder();
// Stands for a figure that has not been loaded, so that it can't be mistaken for a real amount of
// zero.
const QString kUnknown = u"—"_s;

// The size is taken as already scaled, so callers pass px(18) rather than 18. It sets both the
// pixmap and the label, which keeps the icon from being stretched or padded by a layout.
QLabel *icon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, size, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

QFrame *panel(const QString &name, QWidget *parent)
{
    return payroll_view_parts::card(name, kPanelBorder, parent);
}

QPushButton *textButton(const QString &name, const QString &text, QWidget *parent)
{
    return payroll_view_parts::linkButton(name, text, {8, {}, 0}, parent);
}

// Net and remaining keep their minus; the other figures are plain. None until a load succeeded.
QString plain(const std::optional<MonthSalaryFigures> &f, double MonthSalaryFigures::*field)
{
    // The pointer to member picks the figure, so plain(f, &MonthSalaryFigures::paid) formats
    // f->paid. The optional is tested first, as reading through an empty one is undefined.
    return f ? formatMoney((*f).*field) : kUnknown;
}

// The net is worked out here from three figures: a base of 1000 with 150 deducted and 50 in
// bonuses gives 900. Deductions can exceed the rest, as 100 - 150 + 0 = -50, which is why the
// formatter that keeps the minus is used.
QString net(const std::optional<MonthSalaryFigures> &f)
{
    return f ? formatMoneyKeepingMinus(f->base - f->deductions + f->bonuses) : kUnknown;
}

// The sum is left to MonthSalaryFigures::remaining(), while the net is added up above, so a change
// in how pay is reckoned has to consider both places.
QString remaining(const std::optional<MonthSalaryFigures> &f)
{
    return f ? formatMoneyKeepingMinus(f->remaining()) : kUnknown;
}

} // namespace

// The controller is built from _request, not from the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so _request has to stay
// declared before _controller.
EmployeeFinancialProfilePage::EmployeeFinancialProfilePage(EmployeeFinancialProfileRequest request, QWidget *parent)
    : platform::View(parent)
    , _request(std::move(request))
    , _controller(new EmployeeFinancialProfileController(_request.employeeId, _request.profileImageUrl, this))
{
    setObjectName(u"employeeFinancialProfilePage"_s);
    // Child widgets inherit this direction, so in the horizontal rows and grids below the first
    // item added stands at the right.
    setLayoutDirection(Qt::RightToLeft);
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    // Started here rather than in build, because build runs again for a rebuild, such as when the
    // summary is folded, and must not start the controller each time.
    _controller->start();
}

EmployeeFinancialProfilePage::~EmployeeFinancialProfilePage() = default;

// The builder owns its copy of the request and can be run after this function has returned. The
// captured request is const inside the lambda, so each page gets a copy and the builder can be run
// more than once. The task returned is the navigator's own, and it carries the page's result to
// whoever awaits it.
QCoro::Task<QVariant> EmployeeFinancialProfilePage::open(
    platform::Navigator &navigator, EmployeeFinancialProfileRequest request)
{
    const platform::PageBuilder builder = [request = std::move(request)](const QVariant &) -> QWidget * {
        return new EmployeeFinancialProfilePage(request);
    };
    return navigator.pushPage(builder);
}

double EmployeeFinancialProfilePage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.9, 1040);
}

// Used by both the base metric card and the first row of the summary, so the two keep the same
// wording. Employees paid by the day get the attendance wording instead of the base salary.
QString EmployeeFinancialProfilePage::_baseLabel() const
{
    if (_controller->isDaily())
        return tr("أجر اليوميات (دخول وخروج)");
    //: The row of an employee's financial profile that shows the base salary.
    return tr("الراتب الاساسي");
}

void EmployeeFinancialProfilePage::build(QWidget *content)
{
    // The width comes from the window, not from the content widget, and is fixed on the body
    // further down. A new window size therefore takes effect only when build runs again.
    const double width = contentMaxWidth(platform::ViewEnvironment::instance().windowSize().width());
    // Must be set before the panels are made: _metrics and _actionButtons read it to choose their
    // own arrangement, and an old value would mix the two layouts.
    _wide = width >= kWideFrom;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_appBar(content));

    // The outer widget has no parent yet and is handed to refreshableScroll at the end. Its only
    // task is to centre the body, whose width is fixed.
    auto *outer = new QWidget;
    outer->setObjectName(u"financialProfileOuter"_s);
    auto *centring = new QHBoxLayout(outer);
    centring->setContentsMargins(0, px(12), 0, px(16));
    auto *body = new QWidget(outer);
    body->setObjectName(u"financialProfileBody"_s);
    body->setFixedWidth(static_cast<int>(width));
    auto *list = new QVBoxLayout(body);
    list->setContentsMargins(px(12), 0, px(12), 0);
    list->setSpacing(px(12));
    list->addWidget(_sectionHeader(body));
    list->addWidget(_metrics(body));
    if (_wide) {
        auto *line = new QHBoxLayout;
        line->setSpacing(px(12));
        // Added to the row first, so under the page's right-to-left direction this column stands
        // at the right, despite its name.
        auto *left = new QVBoxLayout;
        left->setSpacing(px(12));
        left->addWidget(_summaryPanel(body));
        left->addWidget(_actionButtons(body));
        // Takes up the spare height when the movements are the taller column, so the summary and
        // the buttons stay together at the top.
        left->addStretch(1);
        // Stretch 5 against 6 for the movements: of 1100 pixels to share, about 500 go here and
        // 600 there.
        line->addLayout(left, 5);
        line->addWidget(_movementsPanel(body), 6, Qt::AlignTop);
        list->addLayout(line);
    } else {
        list->addWidget(_summaryPanel(body));
        list->addWidget(_actionButtons(body));
        list->addWidget(_movementsPanel(body));
    }
    // Keeps the panels at the top when the body is taller than they need.
    list->addStretch(1);
    centring->addWidget(body, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The same reload that the movement cards receive is passed here for the pull gesture. Stretch
    // 1 gives the scroll all the height the app bar leaves.
    column->addWidget(payroll_view_parts::refreshableScroll(
                          u"financialProfileScroll"_s, outer, payroll_view_parts::reloadOf(_controller), content),
        1);
}

QWidget *EmployeeFinancialProfilePage::_appBar(QWidget *parent)
{
    const EmployeeFinancialProfileState &s = _controller->state.get();
    auto *leading = new QWidget;
    auto *row = new QHBoxLayout(leading);
    row->setContentsMargins(0, 0, px(8), 0);
    row->setSpacing(px(8));
    row->addWidget(CorvantileAppBar::leadingBack({}, leading));
    // The picture in the request comes first, and the loaded one is used only when the request has
    // none. Trimming makes a value of blanks count as none, so it doesn't hide the loaded picture.
    const QString raw = _request.profileImageUrl.value_or(QString()).trimmed();
    const std::optional<QString> image = raw.isEmpty() ? s.loadedImageUrl : std::optional<QString>(raw);
    const std::optional<QString> url = resolvedUploadUrl(image);
    const int size = px(44);
    const auto placeholder = [size](QWidget *into) -> QWidget * {
        auto *person = new QLabel(into);
        person->setPixmap(
            assetIcon(u"person"_s, AppColors::mutedText(), static_cast<int>(size * 0.55), person->devicePixelRatioF()));
        // The icon takes 0.55 of the circle, cut to whole pixels: a size of 44 gives 24.2, so 24.
        person->setAlignment(Qt::AlignCenter);
        person->setFixedSize(size, size);
        // A corner radius of half the side turns the square into a circle, 22 for a side of 44,
        // matching the circular picture it replaces.
        kit::paintCard(person, {AppColors::selectedBackground(), QColor(), size / 2, 0});
        return person;
    };
    QWidget *avatar = nullptr;
    // The address can be missing or empty after it has been resolved; both lead to the
    // placeholder, so no load is tried with an empty address.
    if (url && !url->isEmpty()) {
        CachedNetImage::Options options;
        options.circular = true;
        options.fadeInMs = 120;
        options.errorElement = placeholder;
        avatar = new CachedNetImage(*url, QSize(size, size), options, leading);
    } else {
        avatar = placeholder(leading);
    }
    avatar->setObjectName(u"profileAvatar"_s);
    row->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new MyText(_request.name, 16, styled(AppColors::titleText(), QFont::Bold, {}, 1), leading);
    name->setObjectName(u"profileName"_s);
    texts->addWidget(name);
    auto *role = new MyText(_request.role, 12, styled(AppColors::bodyText(), {}, {}, 1), leading);
    role->setObjectName(u"profileRole"_s);
    texts->addWidget(role);
    row->addLayout(texts);
    CorvantileAppBar::Options options;
    options.backgroundColor = AppColors::workspaceBackground();
    options.leading = leading;
    // The bar's own title stays empty because the name and role are part of the leading widget,
    // beside the avatar.
    return new CorvantileAppBar(QString(), options, parent);
}

QWidget *EmployeeFinancialProfilePage::_sectionHeader(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The summary panel makes the same choice between the same two titles, so a change of wording
    // belongs in both places.
    const QString title = _controller->isDaily() ? tr("ملخص أجر الشهر (يوميات)") : tr("ملخص الراتب الشهري");
    auto *heading = new MyText(title, 17, styled(AppColors::titleText(), QFont::ExtraBold), row);
    heading->setObjectName(u"summaryTitle"_s);
    line->addWidget(heading, 1);
    //: A button of the employee financial profile page.
    QPushButton *log = textButton(u"openSalaryLogButton"_s, tr("عرض السجل"), row);
    log->setIcon(QIcon(assetIcon(u"schedule"_s, AppColors::primary(), px(18), log->devicePixelRatioF())));
    connect(log, &QPushButton::clicked, this, &EmployeeFinancialProfilePage::openSalaryLog);
    line->addWidget(log);
    return row;
}

QWidget *EmployeeFinancialProfilePage::_metrics(QWidget *parent)
{
    const std::optional<MonthSalaryFigures> &f = _controller->state.get().figures;
    // One entry describes one card. The name goes to the label with the value, and the card adds a
    // suffix: metricNet is the figure and metricNetCard the frame around it.
    struct Metric
    {
        QString name;
        QString title;
        QString value;
        QColor colour;
        QString icon;
    };
    //: A text of the employee financial profile page.
    const std::array<Metric, 4> metrics {{
        {u"metricNet"_s, tr("المبلغ الصافي"), net(f), kNetBlue, u"credit_card"_s},
        //: A text of the employee financial profile page.
        {u"metricPaid"_s, tr("المدفوع"), plain(f, &MonthSalaryFigures::paid), kSlate, u"check_circle"_s},
        //: A text of the employee financial profile page.
        {u"metricRemaining"_s, tr("المتبقي"), remaining(f), kTeal, u"savings"_s},
        {u"metricBase"_s, _baseLabel(), plain(f, &MonthSalaryFigures::base), kSlate, u"receipt"_s},
    }};
    auto *grid = new QWidget(parent);
    grid->setObjectName(u"metricsGrid"_s);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(10));
    for (int i = 0; i < static_cast<int>(metrics.size()); ++i) {
        const Metric &metric = metrics.at(static_cast<std::size_t>(i));
        QFrame *card = panel(metric.name + u"Card"_s, grid);
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(px(12), px(10), px(12), px(10));
        auto *head = new QHBoxLayout;
        head->addWidget(icon(metric.icon, metric.colour, px(18), card));
        head->addWidget(new MyText(metric.title, 12, styled(kGrey, QFont::DemiBold, {}, 2), card), 1);
        column->addLayout(head);
        auto *value = new MyText(metric.value, 17, styled(metric.colour, QFont::ExtraBold), card);
        value->setObjectName(metric.name);
        column->addWidget(value);
        // In the wide layout all the cards stand in row 0. Otherwise they fill two columns in
        // order: index 1 goes to row 0, column 1, and index 2 to row 1, column 0. Column 0 is at
        // the right, following the page's direction.
        if (_wide)
            layout->addWidget(card, 0, i);
        else
            layout->addWidget(card, i / 2, i % 2);
    }
    return grid;
}

// The heading and its arrow are always built; the rows of figures are added only while
// _summaryExpanded is true. The figures may still be missing, and the optional is passed on whole
// for the rows to deal with.
QWidget *EmployeeFinancialProfilePage::_summaryPanel(QWidget *parent)
{
    const EmployeeFinancialProfileState &s = _controller->state.get();
    const std::optional<MonthSalaryFigures> &f = s.figures;
    QFrame *box = panel(u"summaryPanel"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(10), px(14), px(12));
    column->setSpacing(px(4));
    auto *head = new QHBoxLayout;
    head->addWidget(icon(u"credit_card"_s, AppColors::primary(), px(20), box));
    const QString title = _controller->isDaily() ? tr("ملخص أجر الشهر (يوميات)") : tr("ملخص الراتب الشهري");
    head->addWidget(new MyText(title, 15, styled(AppColors::titleText(), QFont::ExtraBold), box), 1);
    auto *toggle = new QToolButton(box);
    toggle->setObjectName(u"summaryToggle"_s);
    toggle->setAccessibleName(tr("إظهار التفاصيل أو إخفاؤها"));
    toggle->setToolTip(toggle->accessibleName());
    toggle->setAutoRaise(true);
    toggle->setIcon(QIcon(assetIcon(_summaryExpanded ? u"chevron_up"_s : u"chevron_down"_s, AppColors::bodyText(),
        px(20), toggle->devicePixelRatioF())));
    // The handler changes no widget itself. The arrow and the rows are both drawn from
    // _summaryExpanded, so flipping it and asking for a rebuild keeps them in step.
    connect(toggle, &QToolButton::clicked, this, [this] {
        _summaryExpanded = !_summaryExpanded;
        scheduleRebuild();
    });
    head->addWidget(toggle);
    column->addLayout(head);
    if (!_summaryExpanded)
        return box;
    // The captions are matched by position: base, deductions, bonuses, net, paid, remaining. All
    // are strings, so two that were swapped would still compile and stand beside the wrong
    // figures.
    const payroll_view_parts::MonthFigureLabels labels {
        _baseLabel(),
        tr("اجمالي الخصومات (هذا الشهر)"),
        tr("اجمالي المكافآت (هذا الشهر)"),
        tr("المبلغ الصافي (هذا الشهر)"),
        tr("المدفوع (هذا الشهر)"),
        tr("المتبقي (هذا الشهر)"),
    };
    // Only daily pay has this line, which shows how the base comes about. With 22 complete days
    // and a daily amount of 50 it reads 22, the word for day, the multiplication sign and the
    // formatted 50. For others it is absent, not empty.
    const std::optional<QString> dailyLine = _controller->isDaily()
        //: A text of the employee financial profile page.
        ? std::optional(QString::number(s.completeDays) + tr(" يوم × ") + formatMoney(s.salaryAmount))
        : std::nullopt;
    payroll_view_parts::addMonthFigureRows(column, labels, f, dailyLine, {}, box);
    return box;
}

QWidget *EmployeeFinancialProfilePage::_actionButtons(QWidget *parent)
{
    auto *box = new QWidget(parent);
    // The two branches of the conditional have different pointer types, so one is cast to the
    // shared base class; without the cast the expression would not compile.
    QBoxLayout *layout = _wide ? static_cast<QBoxLayout *>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(10));
    // Builds both buttons, so their height, font and icon size stay equal. The flag decides
    // between a filled button with a white icon and an outlined one in the primary colour.
    const auto make = [box](const QString &name, const QString &text, const QString &glyph, bool filled) {
        auto *button = new QPushButton(text, box);
        button->setObjectName(name);
        button->setFixedHeight(px(46));
        // The font is chosen from the button's own text, so the text set on the button and the one
        // passed here must be the same.
        button->setFont(appFontFor(text, platform::pxFont(14), QFont::Bold));
        const QColor primary = AppColors::primary();
        button->setIcon(
            QIcon(assetIcon(glyph, filled ? QColor(Qt::white) : primary, px(18), button->devicePixelRatioF())));
        QColor outline = primary;
        outline.setAlphaF(0.45F);
        if (filled) {
            kit::makeFilled(button, primary, platform::pxRadius(12));
        } else {
            kit::makeOutlined(button, {AppColors::surface(), outline, platform::pxRadius(12), 1}, primary);
            // Only the disabled text colour is replaced, on a copy of the palette the button
            // already has, so its other colours stay. It is needed here because the outlined
            // report button is disabled during a load.
            QPalette palette = button->palette();
            palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::mutedText());
            button->setPalette(palette);
        }
        return button;
    };
    QPushButton *payout = make(u"newPayoutButton"_s, tr("صرف راتب جديد"), u"credit_card"_s, true);
    connect(payout, &QPushButton::clicked, this, &EmployeeFinancialProfilePage::openNewPayout);
    QPushButton *report = make(u"monthlyReportButton"_s, tr("عرض التقرير الشهري"), u"clipboard_list"_s, false);
    // Covers every load, including a reload while older figures are on show. The flag is read as
    // the button is built, so it is the next build after the load that enables it.
    report->setEnabled(!_controller->state.get().loading);
    connect(report, &QPushButton::clicked, this, &EmployeeFinancialProfilePage::openMonthlyReport);
    // Wide: the new payout at the right; narrow: the report above it.
    if (_wide) {
        layout->addWidget(payout, 1);
        layout->addWidget(report, 1);
    } else {
        layout->addWidget(report);
        layout->addWidget(payout);
    }
    return box;
}

// Chooses between the loading, failed, empty and filled views, and the order of the tests matters.
// The ring and the full failure view appear only while there are no figures. Once figures exist, a
// reload leaves the cards in place and a failed one only adds a bar above them.
QWidget *EmployeeFinancialProfilePage::_movementsPanel(QWidget *parent)
{
    const EmployeeFinancialProfileState &s = _controller->state.get();
    QFrame *box = panel(u"movementsPanel"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(10), px(14), px(12));
    column->setSpacing(px(8));
    auto *head = new QHBoxLayout;
    //: A text of the employee financial profile page.
    head->addWidget(new MyText(tr("الخصومات والمكافآت"), 15, styled(AppColors::titleText(), QFont::ExtraBold), box), 1);
    //: A button of the employee financial profile page.
    QPushButton *all = textButton(u"showAllMovementsButton"_s, tr("عرض الكل"), box);
    connect(all, &QPushButton::clicked, this, &EmployeeFinancialProfilePage::openMovementsLog);
    head->addWidget(all);
    column->addLayout(head);
    // The figures come with the movements: without them nothing was loaded yet.
    const bool shown = s.figures.has_value();
    if (s.loading && !shown) {
        auto *ring = new platform::ProgressRing(box);
        ring->setObjectName(u"movementsLoading"_s);
        ring->setFixedSize(px(28), px(28));
        column->addWidget(ring, 0, Qt::AlignCenter);
        return box;
    }
    // Shared by the failure view and the bar for figures that are not current. The load is a
    // coroutine, and detach lets a plain click callback start it without awaiting it.
    const auto retry = [this] { platform::detach(_controller, _controller->load()); };
    if (s.error && !shown) {
        QWidget *failure = loadFailure(*s.error, retry, box);
        failure->setObjectName(u"financialProfileLoadFailure"_s);
        column->addWidget(failure);
        return box;
    }
    // A reload that failed keeps the movements and figures shown, marked as not current.
    if (s.error)
        column->addWidget(notCurrentBar(*s.error, retry, box));
    if (s.movements.isEmpty()) {
        auto *text = new MyText(tr("لا توجد مكافآت أو خصومات مسجّلة بعد."), 14, styled(kGrey, {}, Qt::AlignCenter), box);
        text->setObjectName(u"movementsEmpty"_s);
        column->addWidget(text);
        return box;
    }
    // Made once and passed to each card, so that a card can ask for the whole page to be loaded
    // again, figures included, not just its own movement.
    const platform::RefreshAction reload = payroll_view_parts::reloadOf(_controller);
    for (const FinanceMovement &movement : s.movements)
        column->addWidget(new FinanceMovementCard(movement, reload, std::nullopt, box));
    return box;
}

// Opens the log at the salaries tab and does nothing without a current navigator. The task is
// dropped on purpose: a QCoro task starts at once and runs on without its handle, and nothing here
// needs the page's result.
void EmployeeFinancialProfilePage::openSalaryLog()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)SalarySummaryLogPage::open(*navigator,
            SalarySummaryLogRequest {_request.employeeId, _request.name, _request.role, SalarySummaryTab::salaries,
                _controller->state.peek().loadedImageUrl});
}

// Opens the same log page as openSalaryLog, but at the deductions tab. It returns early when the
// controller has no employee id, as there would be nobody to list movements for.
void EmployeeFinancialProfilePage::openMovementsLog()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || _controller->employeeId().isEmpty())
        return;
    (void)SalarySummaryLogPage::open(*navigator,
        SalarySummaryLogRequest {_controller->employeeId(), _request.name, _request.role, SalarySummaryTab::deductions,
            _controller->state.peek().loadedImageUrl});
}

void EmployeeFinancialProfilePage::openNewPayout()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || _controller->employeeId().isEmpty())
        return;
    // The payout page can stay open for long, and this page with its controller may be destroyed
    // meanwhile. The QPointer turns null then, which the coroutine checks before it loads.
    QPointer<EmployeeFinancialProfileController> controller(_controller);
    // The lambda captures nothing and receives all it needs as parameters. A coroutine copies its
    // parameters into its frame, but captures would stay in the lambda object, which is gone when
    // this statement ends. The navigator is passed by reference, so it has to outlive the wait.
    platform::detach(this,
        [](platform::Navigator &nav, QString id, QString name,
            QPointer<EmployeeFinancialProfileController> into) -> QCoro::Task<> {
            const QVariant result = co_await NewSalaryPayoutPage::open(nav, std::move(id), std::move(name));
            // Only a real bool that is true leads to a reload. The type is tested because toBool
            // converts other types as well: an integer 1 would also give true. A page closed
            // without a result yields an invalid value and leaves the figures as they are.
            if (into && result.typeId() == QMetaType::Bool && result.toBool())
                co_await into->load();
        }(*navigator, _controller->employeeId(), _request.name, controller));
}

// Passes the id from the controller and the name and role from the request; the choice of month is
// left to the report page.
void EmployeeFinancialProfilePage::openMonthlyReport()
{
    EmployeeFinancialReportDetailPage::openForCurrentMonth(_controller->employeeId(), _request.name, _request.role);
}

} // namespace corvantile

#include "moc_employee_financial_profile_page.cpp"
