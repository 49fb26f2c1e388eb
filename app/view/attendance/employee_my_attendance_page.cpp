/*
 * Shows the controller's attendance state as a range bar over a body that holds a spinner, an
 * error or the list. User input goes to the controller as a call or a detached task, and the
 * result comes back through its signals to the _sync methods, which read the current values and
 * redraw their part. Rows take their own path: a reset replaces the model's content, an append
 * copies just the new slice. The app bar, day line, error content, failure bar and empty label are
 * rebuilt when needed, so QPointers track most of them.
 */
#include "view/attendance/employee_my_attendance_page.h"

#include "controller/attendance/employee_my_attendance_controller.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/attendance/employee_my_attendance_model.h"
#include "view/attendance/employee_my_attendance_row_delegate.h"
#include "view/attendance/my_attendance_range_switch.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// These are indexes into _body, so their order must match the addWidget calls in the constructor.
// There a local widget called listPage hides the enumerator of that name.
enum BodyPage { spinnerPage, errorPage, listPage };

} // namespace

EmployeeMyAttendancePage::EmployeeMyAttendancePage(QWidget *parent)
    : QWidget(parent)
    , _controller(new EmployeeMyAttendanceController(this))
    , _model(new EmployeeMyAttendanceModel(this))
{
    setObjectName(u"employeeMyAttendancePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(u"rangeBar"_s);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(px(16), px(14), px(16), px(8));
    barRow->setSpacing(px(10));
    _switch = new MyAttendanceRangeSwitch(bar);
    barRow->addWidget(_switch, 1);
    _calendar = new QToolButton(bar);
    _calendar->setObjectName(u"pickDayButton"_s);
    _calendar->setFixedSize(px(44), px(44));
    _calendar->setCursor(Qt::PointingHandCursor);
    barRow->addWidget(_calendar);

    _body = new QStackedWidget(this);
    _body->setObjectName(u"myAttendanceBody"_s);
    auto *spinnerHolder = new QWidget;
    auto *spinnerColumn = new QVBoxLayout(spinnerHolder);
    auto *spinner = new platform::ProgressRing(spinnerHolder);
    spinner->setObjectName(u"myAttendanceLoading"_s);
    spinner->setColor(AppColors::primary());
    spinner->setFixedSize(px(36), px(36));
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);
    _body->addWidget(spinnerHolder);
    // Left empty here; _syncBody fills it when there is an error to show.
    _errorPage = new QWidget;
    _errorPage->setObjectName(u"myAttendanceErrorPage"_s);
    _body->addWidget(_errorPage);

    _list = new QListView;
    _list->setObjectName(u"myAttendanceList"_s);
    _list->setModel(_model);
    _list->setItemDelegate(new EmployeeMyAttendanceRowDelegate(_list));
    _list->setFrameShape(QFrame::NoFrame);
    // Makes the scroll bar count pixels instead of rows, which the distance test in _onScroll
    // relies on.
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(_list->viewport(), AppColors::pageBackground());
    // The empty label lies on the viewport outside any layout, so eventFilter has to pass width
    // changes on to it.
    _list->viewport()->installEventFilter(this);
    // The callback returns the refresh task itself instead of detaching it, so the pull widget
    // receives the running work.
    _pull = new platform::PullToRefresh(
        _list, [this] { return _controller->refresh(); }, nullptr);
    _pull->setColor(AppColors::primary());
    auto *listPage = new QWidget;
    _listColumn = new QVBoxLayout(listPage);
    _listColumn->setContentsMargins(0, 0, 0, 0);
    _listColumn->setSpacing(0);
    _listColumn->addWidget(_pull, 1);
    _body->addWidget(listPage);

    _column->addWidget(bar);
    _column->addWidget(_body, 1);

    EmployeeMyAttendanceController &c = *_controller;
    connect(_switch, &MyAttendanceRangeSwitch::segmentTapped, this, [this](int segment) {
        _controller->setRangeMode(segment == 0 ? MyAttendanceRange::week : MyAttendanceRange::month);
    });
    connect(_calendar, &QToolButton::clicked, this, [this] { platform::detach(this, _controller->pickDay()); });
    // The mode and the picked day both feed the calendar button and the day line, so a change of
    // either redraws the whole top.
    connect(&c.rangeMode, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncTop);
    connect(&c.pickedDay, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncTop);
    connect(&c.loading, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncBody);
    connect(&c.errorText, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncBody);
    connect(&c.notCurrentText, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncNotCurrent);
    connect(&c.loadingMore, &platform::ObservableBase::changed, this, &EmployeeMyAttendancePage::_syncLoadingMore);
    connect(&c, &EmployeeMyAttendanceController::rowsReset, this, &EmployeeMyAttendancePage::_syncRows);
    // Only the slice from first with count rows is copied, which leaves the rows already shown and
    // the scroll position alone.
    connect(&c, &EmployeeMyAttendanceController::rowsAppended, this,
        [this](int first, int count) { _model->appendRows(_controller->rows().mid(first, count)); });
    connect(_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &EmployeeMyAttendancePage::_onScroll);
    // The top and the body are built again for their new texts. The chips need just a repaint,
    // because the delegate asks for the translated label while painting.
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        _syncTop();
        _syncBody();
        _list->viewport()->update();
    });
    // The signals report changes only, so the starting state is drawn by hand. The load starts
    // last, when the connections that carry its results are in place.
    _syncTop();
    _syncBody();
    platform::detach(this, c.syncTerminalThenLoad());
}

EmployeeMyAttendancePage::~EmployeeMyAttendancePage() = default;

void EmployeeMyAttendancePage::_syncTop()
{
    const MyAttendanceRange mode = _controller->rangeMode.peek();
    const std::optional<CivilDate> picked = _controller->pickedDay.peek();

    CorvantileAppBar::Options options;
    options.leading = CorvantileAppBar::leadingBack();
    //: A text of the employee my attendance page.
    auto *appBar = new CorvantileAppBar(tr("سجل حضوري"), options, this);
    appBar->setObjectName(u"myAttendanceAppBar"_s);
    if (_appBar) {
        // replaceWidget hands back the old layout item, which the caller owns, hence the delete.
        // The old bar itself is a separate object and goes with deleteLater.
        delete _column->replaceWidget(_appBar, appBar);
        _appBar->deleteLater();
    } else {
        _column->insertWidget(0, appBar);
    }
    _appBar = appBar;

    //: A label of the employee my attendance page.
    _switch->setLabels(tr("هذا الأسبوع"),
        //: The side of the switch of the employee's own attendance page that shows this month.
        tr("هذا الشهر"));
    // In day mode neither half applies and -1 is passed; week is 0 and month is 1.
    _switch->setSelected(mode == MyAttendanceRange::week ? 0 : (mode == MyAttendanceRange::month ? 1 : -1));

    const bool dayMode = mode == MyAttendanceRange::day;
    QString pickedText;
    // The day becomes midnight UTC only because the formatter takes a date and time; the hour does
    // not show.
    if (picked)
        pickedText = AppTimeFormat::ymdSlash(QDateTime(picked->toQDate(), QTime(0, 0), QTimeZone::utc()), false);
    //: A tooltip of the employee my attendance page.
    _calendar->setToolTip(dayMode ? pickedText : tr("اختيار يوم"));
    _calendar->setAccessibleName(_calendar->toolTip());
    const QColor iconColour = dayMode ? AppColors::primary() : AppColors::bodyText();
    _calendar->setIcon(QIcon(assetIcon(u"calendar_today"_s, iconColour, px(22), devicePixelRatioF())));
    _calendar->setIconSize(QSize(px(22), px(22)));
    // A picked day fills the button with the primary colour at 12 percent opacity, so the active
    // filter is visible on the button too.
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.12F);
    kit::makeIconButton(_calendar, {dayMode ? tint : AppColors::surface(), AppColors::border(), px(12), 1});

    // Taken out of the layout at once, so that index 2 below is counted without the old line even
    // though its deletion comes later.
    if (_dayLine) {
        _column->removeWidget(_dayLine);
        _dayLine->deleteLater();
    }
    // The app bar is at 0 and the range bar at 1, so index 2 puts the line between the range bar
    // and the body. Both conditions are needed, since the mode and the day are separate values
    // that change one after the other.
    if (dayMode && picked) {
        MyText::Style style;
        style.color = AppColors::bodyText();
        style.textAlign = Qt::AlignRight;
        auto *holder = new QWidget(this);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(px(20), 0, px(20), px(6));
        //: A text of the employee my attendance page.
        auto *line = new MyText(tr("عرض يوم: ") + pickedText, 13, style, holder);
        line->setObjectName(u"pickedDayLine"_s);
        row->addWidget(line);
        _column->insertWidget(2, holder);
        _dayLine = holder;
    }
}

void EmployeeMyAttendancePage::_syncBody()
{
    const EmployeeMyAttendanceController &c = *_controller;
    // Loading wins over an error: a text left from an earlier attempt stays hidden behind the
    // spinner while a new one runs.
    if (c.loading.peek()) {
        _body->setCurrentIndex(spinnerPage);
        return;
    }
    if (const std::optional<QString> &error = c.errorText.peek()) {
        // The old content goes first and its layout after it, because a widget that still has a
        // layout does not accept a new one.
        qDeleteAll(_errorPage->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        delete _errorPage->layout();
        auto *column = new QVBoxLayout(_errorPage);
        // A retry here loads the first page, whereas the bar above a filled list calls refresh.
        QWidget *failure = loadFailure(
            *error, [this] { platform::detach(this, _controller->loadFirstPage()); }, _errorPage);
        failure->setObjectName(u"myAttendanceLoadFailure"_s);
        column->addStretch(1);
        column->addWidget(failure);
        column->addStretch(1);
        _body->setCurrentIndex(errorPage);
        return;
    }
    _body->setCurrentIndex(listPage);
    _placeEmpty();
}

void EmployeeMyAttendancePage::_syncRows()
{
    // The model is filled before scrolling, so the view returns to the top of the new rows. The
    // empty label is checked here as well, since a reset may come without a change of loading or
    // error.
    _model->setRows(_controller->rows());
    _list->scrollToTop();
    _placeEmpty();
}

void EmployeeMyAttendancePage::_syncLoadingMore()
{
    const bool on = _controller->loadingMore.peek();
    // This has to come before the index is taken, because switching it on is what adds the row
    // that will carry the ring.
    _model->setLoadingMore(on);
    if (!on)
        return;
    // With loading on, the last row is the loading row: 25 records make 26 rows, and the ring sits
    // on row 25.
    const QModelIndex last = _model->index(_model->rowCount() - 1);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto *ring = new platform::ProgressRing(holder);
    ring->setObjectName(u"myAttendanceMoreRing"_s);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(24), px(24));
    row->addWidget(ring, 0, Qt::AlignCenter);
    // The view takes ownership of the holder, so it needs no parent and no member here.
    _list->setIndexWidget(last, holder);
}

void EmployeeMyAttendancePage::_syncNotCurrent()
{
    // Its own retry may have cleared it: it goes once that click is over.
    if (_notCurrent) {
        // Hidden at once so that the layout gives its space back before the deferred deletion.
        _notCurrent->hide();
        _notCurrent->deleteLater();
    }
    const std::optional<QString> &failure = _controller->notCurrentText.peek();
    if (!failure)
        return;
    QWidget *bar = notCurrentBar(
        *failure, [this] { platform::detach(this, _controller->refresh()); }, nullptr);
    // The bar shares the list's column and stands above it, so the older rows stay readable under
    // the message. Inserting it gives it its parent.
    _listColumn->insertWidget(0, bar);
    _notCurrent = bar;
}

void EmployeeMyAttendancePage::_placeEmpty()
{
    // No rows while loading or after an error does not mean an empty range, so all three
    // conditions are asked.
    const bool empty = !_controller->loading.peek() && !_controller->errorText.peek() && _controller->rows().isEmpty();
    // The label is made anew on each call. Deleting a null QPointer does nothing, and after a real
    // delete it reads as null, which eventFilter depends on.
    delete _empty;
    if (!empty)
        return;
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    auto *label = new MyText(tr("لا توجد تسجيلات في هذا النطاق"), 15, style, _list->viewport());
    label->setObjectName(u"myAttendanceEmpty"_s);
    // Lets a drag that starts on the text reach the viewport, so an empty list can still be
    // pulled.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->move(0, px(120));
    label->setFixedSize(_list->viewport()->width(), px(40));
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    _empty = label;
}

bool EmployeeMyAttendancePage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the width follows the viewport, which keeps the text centred. The event is passed on,
    // so the list handles its own resize too.
    if (_empty && watched == _list->viewport() && event->type() == QEvent::Resize)
        _empty->setFixedWidth(_list->viewport()->width());
    return QWidget::eventFilter(watched, event);
}

void EmployeeMyAttendancePage::_onScroll()
{
    // Scrolling sends this signal many times, so the controller is asked first whether a further
    // page may be loaded.
    if (!_controller->canLoadNextPage())
        return;
    const QScrollBar *bar = _list->verticalScrollBar();
    // With a maximum of 1000 the next page is asked for from 760 on. If the maximum is below 240,
    // any position passes.
    if (bar->value() >= bar->maximum() - kNextPageDistance)
        platform::detach(this, _controller->loadNextPage());
}

} // namespace corvantile

#include "moc_employee_my_attendance_page.cpp"
