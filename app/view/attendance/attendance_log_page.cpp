/*
 * Shows a searchable list of people as painted cards with their absent workdays, and opens one
 * person's log on a click. The constructor makes what has to last across rebuilds (controller, row
 * model, scroll place, refresh runner) and starts the first load, while build makes the widgets.
 * Changes of the query, the rows, the loading flag or the load state all end in _show, which
 * filters the rows into the model and then picks one of four stacked views. Until build has run,
 * _show updates just the model.
 */
#include "view/attendance/attendance_log_page.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/row_text.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "widget/asset_picture.h"
#include "widget/list_load_marks.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/painted_photos.h"
#include "widget/scroll_place.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::AttendanceLogPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

// The filtered rows the list shows.
class BranchAttendanceLogModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<BranchAttendanceLogRow> rows)
    {
        // The swap has to sit between the begin and end calls, so that attached views drop their
        // old indexes before they read the new rows.
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }
    [[nodiscard]] const QList<BranchAttendanceLogRow> &rows() const { return _rows; }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat, so a valid parent has no children.
        return parent.isValid() ? 0 : int(_rows.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= _rows.size())
            return {};
        const BranchAttendanceLogRow &row = _rows.at(index.row());
        if (role == Qt::DisplayRole)
            return row.displayName;
        // The cards are painted by hand, so this role gives a screen reader the same three texts:
        // name, role label and absence pill.
        if (role == Qt::AccessibleTextRole)
            return rowText({row.displayName, row.roleLabel, AttendanceLogPage::absencePill(row.absentWorkdays).text});
        return {};
    }

private:
    QList<BranchAttendanceLogRow> _rows;
};

namespace {

constexpr int kCardHeight = 88;
constexpr int kGap = 10;

// One card per row: photo square, name over role label, the absence pill at the end.
class CardDelegate final : public QStyledItemDelegate
{
public:
    // The view becomes the parent of both the delegate and, through the initialiser, the photo
    // painter's owner argument, so each list built gets its own pair.
    CardDelegate(const BranchAttendanceLogModel *model, QAbstractItemView *view)
        : QStyledItemDelegate(view)
        , _model(model)
        , _photos(new PaintedPhotos(view))
    { }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The row includes the gap below the card: 88 + 10 = 98 design units. paint takes the gap
        // off again, so the two must use the same constants.
        return {option.rect.width(), platform::px(kCardHeight + kGap)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row is looked up in the model itself and not through data(), so the view must show
        // this very model: with a sorting or filtering proxy between them the row numbers would no
        // longer match.
        const BranchAttendanceLogRow &row = _model->rows().at(index.row());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(option.rect).adjusted(1, 0, -1, -platform::px(kGap));
        painter->setPen(QPen(AppColors::neutralLine(), 1));
        painter->setBrush(option.state & QStyle::State_MouseOver ? AppColors::pageBackground() : QColor(Qt::white));
        painter->drawRoundedRect(card, 14, 14);
        const double photo = platform::px(64);
        // The photo sits 12 inside the card's right edge and the text ends 12 to the left of the
        // photo. With a scale of 1 and a card ending at x = 400, the photo spans 324 to 388 and
        // the text ends at 312.
        const QRectF square(card.right() - 12 - photo, card.center().y() - photo / 2, photo, photo);
        QPainterPath rounded;
        rounded.addRoundedRect(square, 12, 12);
        _photos->paint(*painter, square, rounded, row.profileImageUrl,
            [this, &square](QPainter &under, PaintedPhotos::State state) { _paintPlaceholder(under, square, state); });
        QFont font(appFontFamily());
        const double textRight = square.left() - 12;
        font.setPixelSize(platform::pxFont(15));
        font.setWeight(QFont::Bold);
        painter->setFont(font);
        painter->setPen(AppColors::appBarTitle());
        // The first 140 on the left are kept free for the pill. The name is aligned to the bottom
        // of the upper half and the role to the top of the lower half, so the two lines meet
        // around the card's centre.
        const QRectF nameBox(card.left() + 140, card.top() + 14, textRight - card.left() - 140, card.height() / 2 - 14);
        // AlignAbsolute keeps the text at the physical right. Without it Qt mirrors AlignRight to
        // the left in a right-to-left layout.
        painter->drawText(nameBox, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignBottom, row.displayName);
        font.setPixelSize(platform::pxFont(13));
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        painter->setPen(AppColors::neutralText());
        const QRectF roleBox(nameBox.left(), card.center().y() + 2, nameBox.width(), card.height() / 2 - 14);
        painter->drawText(roleBox, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop, row.roleLabel);
        const AttendanceLogPage::Pill pill = AttendanceLogPage::absencePill(row.absentWorkdays);
        font.setPixelSize(platform::pxFont(12));
        font.setWeight(QFont::Bold);
        painter->setFont(font);
        // The extra 24 leaves 12 on each side of the text. The font must be set first, because
        // fontMetrics measures with the painter's current font.
        const double pillWidth = painter->fontMetrics().horizontalAdvance(pill.text) + 24;
        const QRectF pillBox(card.left() + 14, card.center().y() - 14, pillWidth, 28);
        // A transparent border has alpha 0 and is drawn with no pen at all.
        painter->setPen(pill.border.alpha() ? QPen(pill.border, 1) : QPen(Qt::NoPen));
        painter->setBrush(pill.fill);
        painter->drawRoundedRect(pillBox, 14, 14);
        painter->setPen(pill.textColor);
        painter->drawText(pillBox, Qt::AlignCenter, pill.text);
        painter->restore();
    }

private:
    // A person on a light grey square; a ring while the picture loads.
    void _paintPlaceholder(QPainter &painter, const QRectF &square, PaintedPhotos::State state) const
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColors::subtleBorder());
        painter.drawRoundedRect(square, 12, 12);
        const double photo = square.width();
        if (state == PaintedPhotos::State::loading) {
            const double ring = platform::px(20);
            _photos->paintLoadingRing(painter,
                QRectF(square.center() - QPointF(ring / 2, ring / 2), QSizeF(ring, ring)), AppColors::primary());
            return;
        }
        painter.setBrush(AppColors::mutedText());
        const QPointF centre = square.center();
        // The head is a circle centred 12 % of the side above the middle with a radius of 14 %, so
        // it ends 2 % below the middle. The shoulders start at 8 %, which leaves a small gap
        // between them.
        painter.drawEllipse(centre - QPointF(0, photo * 0.12), photo * 0.14, photo * 0.14);
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn: just the upper
        // half of the ellipse is filled.
        painter.drawChord(
            QRectF(centre.x() - photo * 0.26, centre.y() + photo * 0.08, photo * 0.52, photo * 0.44), 0, 180 * 16);
    }

    const BranchAttendanceLogModel *_model;
    PaintedPhotos *_photos;
};

} // namespace

AttendanceLogPage::AttendanceLogPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new BranchAttendanceLogController(this))
    , _model(new BranchAttendanceLogModel(this))
    , _place(new ScrollPlace(this))
{
    setObjectName(u"attendanceLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    QPointer<BranchAttendanceLogController> controller(_controller);
    _pull = new platform::RefreshRunner(
        [controller]() -> QCoro::Task<> {
            // The QPointer is null once the controller is destroyed, and a refresh started then
            // ends without loading.
            if (controller)
                co_await controller->load();
        },
        this);
    // The search filters on every keystroke: the list's rows and the count follow at once, without a rebuild.
    connect(&_controller->query, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->rows, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->loading, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->listLoad, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    // The first load starts with the page, not with build. Signals that arrive before the widgets
    // exist stop at the _areaHolder check in _show.
    _reload();
}

AttendanceLogPage::~AttendanceLogPage() = default;

// Can run again for a new content widget: the widget pointers are then set to the new widgets,
// while the query, rows and runner carry over from the constructor's objects.
void AttendanceLogPage::build(QWidget *content)
{
    PageFrame::Options options;
    //: A title of the attendance log page.
    options.title = tr("سجل الحضور");
    options.background = AppColors::workspaceBackground();
    // The list scrolls by itself, so the frame must not add a second scroll area around it.
    options.scrolls = false;
    options.margins = QMargins(platform::px(16), platform::px(14), platform::px(16), platform::px(8));
    options.spacing = platform::px(12);
    const PageFrame frame(content, options);
    QWidget *body = frame.body();
    QVBoxLayout *column = frame.column();

    auto *search = new QLineEdit(body);
    search->setObjectName(u"attendanceSearch"_s);
    search->setPlaceholderText(tr("بحث عن موظف أو مدير فرع"));
    kit::makeField(search, {AppColors::surface(), AppColors::border(), platform::px(12), 1},
        QMargins(platform::px(14), platform::px(10), platform::px(14), platform::px(10)));
    kit::setTextFont(search, platform::pxFont(14));
    // The kept query is put back before textChanged is connected, so a rebuild does not write it
    // to the controller again.
    search->setText(_controller->query.peek());
    connect(search, &QLineEdit::textChanged, this, [this](const QString &text) { _controller->query.set(text); });
    column->addWidget(search);
    column->addLayout(_headingRow(body));
    _notCurrent = new QWidget(body);
    _notCurrent->setObjectName(u"attendanceNotCurrent"_s);
    auto *barLine = new QVBoxLayout(_notCurrent);
    barLine->setContentsMargins(0, 0, 0, 0);
    _notCurrent->hide();
    column->addWidget(_notCurrent);
    column->addWidget(_listArea(body), 1);
    // Comes after _listArea, which creates _failureBox, and after _notCurrent, since both are
    // passed in here. It must also exist before _show, which dereferences _marks.
    _marks = std::make_unique<ListLoadMarks>(
        _failureBox, _notCurrent, u"attendanceLoadFailure"_s, [self = QPointer(this)] {
            if (self)
                self->_reload();
        });
    // Nothing may change after a rebuild, so the new widgets are filled from the current state
    // here and do not wait for a signal.
    _show();
}

QLayout *AttendanceLogPage::_headingRow(QWidget *parent)
{
    auto *row = new QHBoxLayout;
    _heading = new QLabel(parent);
    _heading->setObjectName(u"attendanceHeading"_s);
    kit::setTextColour(_heading, AppColors::titleText());
    kit::setTextFont(_heading, platform::pxFont(15), QFont::ExtraBold);
    _refresh = new QPushButton(parent);
    _refresh->setObjectName(u"attendanceRefresh"_s);
    _refresh->setIcon(QIcon(assetIcon(u"sync"_s, AppColors::primary(), 20, devicePixelRatioF())));
    //: A tooltip of the attendance log page.
    _refresh->setToolTip(tr("تحديث"));
    // The button has an icon and no text, so assistive tools get the tooltip as its name.
    _refresh->setAccessibleName(_refresh->toolTip());
    _refresh->setFlat(true);
    _refresh->setCursor(Qt::PointingHandCursor);
    connect(_refresh, &QPushButton::clicked, this, &AttendanceLogPage::_reload);
    auto *ring = new platform::ProgressRing(parent);
    ring->setObjectName(u"attendanceBusy"_s);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(2);
    ring->setFixedSize(20, 20);
    _busy = ring;
    row->addWidget(_heading, 1);
    // The ring and the button sit side by side in the row, but _show makes one visible and hides
    // the other, so a refresh cannot be clicked while a load is running.
    row->addWidget(_busy);
    row->addWidget(_refresh);
    return row;
}

// The first load's ring, the list with its pull-to-refresh, the message, or the failure view: one at a time.
QWidget *AttendanceLogPage::_listArea(QWidget *parent)
{
    auto *list = new QListView;
    list->setObjectName(u"attendanceList"_s);
    list->setFrameShape(QFrame::NoFrame);
    kit::seeThrough(list);
    list->setModel(_model);
    list->setItemDelegate(new CardDelegate(_model, list));
    // Lets the view measure one row and reuse the result. It holds because sizeHint gives the same
    // height for all rows, and would have to go if cards could differ in height.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Hover on the viewport makes the view repaint the row under the mouse with State_MouseOver,
    // which the delegate uses for the card's background.
    list->viewport()->setAttribute(Qt::WA_Hover);
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // The row is checked against the model's present size before at(), which asserts on an
        // index out of range.
        if (index.isValid() && index.row() < _model->rows().size())
            _open(_model->rows().at(index.row()));
    });
    _place->follow(list);
    auto *pull = new platform::PullToRefresh(list, _pull);

    auto *loadingRing = new platform::ProgressRing;
    loadingRing->setObjectName(u"attendanceFirstLoad"_s);
    loadingRing->setColor(AppColors::primary());
    loadingRing->setFixedSize(36, 36);
    auto *loadingBox = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingBox);
    loadingLayout->addWidget(loadingRing, 0, Qt::AlignCenter);

    auto *holder = new QWidget(parent);
    _area = new QStackedLayout(holder);
    _area->setContentsMargins(0, 0, 0, 0);
    // The order of these addWidget calls fixes the indexes used in _show: 0 is the first load's
    // ring, 1 the list, 2 the message, 3 the failure view. Insert a new view at the end or change
    // the numbers there too.
    _area->addWidget(loadingBox);
    _area->addWidget(pull);
    _area->addWidget(_messageBox(holder));
    _failureBox = new QWidget(holder);
    auto *failureColumn = new QVBoxLayout(_failureBox);
    failureColumn->setContentsMargins(0, 0, 0, 0);
    _area->addWidget(_failureBox);
    _areaHolder = holder;
    return holder;
}

QWidget *AttendanceLogPage::_messageBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    _message = new QLabel(box);
    _message->setObjectName(u"attendanceMessage"_s);
    kit::setTextColour(_message, AppColors::bodyText());
    kit::setTextFont(_message, platform::pxFont(15));
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    column->addStretch(1);
    column->addWidget(_message);
    column->addStretch(1);
    return box;
}

// Shared by the constructor, the refresh button and the retry in the failure view. The pull
// gesture goes through the runner instead, and both call the same load().
void AttendanceLogPage::_reload()
{
    platform::detach(this, _controller->load());
}

// Picks the text and colours by count: 0 or less gives the green "no absence" pill, 1 a singular
// text without a number, and 5 the counted text with the number 5 on a rose fill and no border.
AttendanceLogPage::Pill AttendanceLogPage::absencePill(qint64 absentWorkdays)
{
    const QColor grey = AppColors::neutralLine();
    if (absentWorkdays <= 0)
        //: A text of the attendance log page.
        return {tr("لا غياب"), AppColors::success(), QColor(Qt::white), grey};
    if (absentWorkdays == 1)
        //: A text of the attendance log page.
        return {tr("يوم غياب"), AppColors::neutralText(), QColor(Qt::white), grey};
    return {tr("%1 أيام غياب").arg(absentWorkdays), AppColors::failureText(), AppColors::roseWash(),
        QColor(Qt::transparent)};
}

void AttendanceLogPage::_show()
{
    const QList<BranchAttendanceLogRow> shown
        = BranchAttendanceLogController::filtered(_controller->rows.peek(), _controller->query.peek());
    // A model reset makes the view start over, so it is skipped when the filtered rows are equal,
    // for instance when just the loading flag changed.
    if (shown != _model->rows())
        _model->setRows(shown);
    // Null before the first build and again after the holder is destroyed. _area is a raw pointer
    // to the holder's layout and dies with it, so this check covers _area too.
    if (!_areaHolder)
        return;
    const bool loading = _controller->loading.peek();
    const LoadState &state = _controller->listLoad.peek();
    // No count before the first answer: "(0)" would read as an empty branch.
    //: The attendance log's heading before its first answer, without the count.
    const QString uncounted = tr("قائمة الحضور");
    _heading->setText(state.isShown() ? tr("قائمة الحضور (%1)").arg(shown.size()) : uncounted);
    _busy->setVisible(loading);
    _refresh->setVisible(!loading);
    // The order of the tests matters: a failure wins over the first load's ring, and "no results"
    // appears only once an answer is shown, so an empty list is not mistaken for one still
    // loading.
    if (_marks->sync(state))
        _area->setCurrentIndex(3);
    else if (!state.isShown())
        _area->setCurrentIndex(0);
    else if (shown.isEmpty()) {
        _message->setText(tr("لا توجد نتائج"));
        _area->setCurrentIndex(2);
    } else {
        _area->setCurrentIndex(1);
    }
}

// The fields are copied into a subject that the page factory captures by value, because row refers
// into the model and ends with the next reset.
void AttendanceLogPage::_open(const BranchAttendanceLogRow &row)
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Without a current navigator there is nowhere to push the page, and the click does nothing.
    if (!navigator)
        return;
    EmployeeAttendanceLogSubject subject;
    subject.employeeId = row.id;
    subject.name = row.displayName;
    subject.role = row.roleLabel;
    subject.employeeCreatedAtUtc = row.createdAtUtc;
    subject.effectiveWorkStartTime = row.workStart;
    subject.profileImageUrl = row.profileImageUrl;
    (void)navigator->pushPage([subject](const QVariant &) { return new EmployeeAttendanceLogPage(subject); });
}

} // namespace corvantile

#include "moc_attendance_log_page.cpp"
