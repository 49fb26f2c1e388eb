#include "view/attendance/attendance_log_page.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/painted_photos.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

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
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }
    [[nodiscard]] const QList<BranchAttendanceLogRow> &rows() const { return _rows; }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_rows.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= _rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return _rows.at(index.row()).displayName;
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
    CardDelegate(const BranchAttendanceLogModel *model, QAbstractItemView *view)
        : QStyledItemDelegate(view)
        , _model(model)
        , _photos(new PaintedPhotos(view))
    { }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), platform::px(kCardHeight + kGap)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const BranchAttendanceLogRow &row = _model->rows().at(index.row());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(option.rect).adjusted(1, 0, -1, -platform::px(kGap));
        painter->setPen(QPen(AppColors::neutralLine(), 1));
        painter->setBrush(option.state & QStyle::State_MouseOver ? AppColors::pageBackground() : QColor(Qt::white));
        painter->drawRoundedRect(card, 14, 14);
        const double photo = platform::px(64);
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
        const QRectF nameBox(card.left() + 140, card.top() + 14, textRight - card.left() - 140, card.height() / 2 - 14);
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
        const double pillWidth = painter->fontMetrics().horizontalAdvance(pill.text) + 24;
        const QRectF pillBox(card.left() + 14, card.center().y() - 14, pillWidth, 28);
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
        painter.drawEllipse(centre - QPointF(0, photo * 0.12), photo * 0.14, photo * 0.14);
        painter.drawChord(
            QRectF(centre.x() - photo * 0.26, centre.y() + photo * 0.08, photo * 0.52, photo * 0.44), 0, 180 * 16);
    }

    const BranchAttendanceLogModel *_model;
    PaintedPhotos *_photos;
};

} // namespace

AttendanceLogPage::AttendanceLogPage(QWidget *parent)
    : QWidget(parent)
    , _controller(new BranchAttendanceLogController(this))
    , _model(new BranchAttendanceLogModel(this))
{
    setObjectName(u"attendanceLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#attendanceLogPage { background: %1; }"
                  u"#attendanceSearch { background: white; border: 1px solid %2;"
                  u" border-radius: 12px; padding: 10px 14px; font-size: 14px; }"
                  u"#attendanceHeading { color: %3; font-size: 15px; font-weight: 800; }"
                  u"#attendanceMessage { color: %4; font-size: 15px; }"
                  u"#attendanceRetry { background: %5; color: white; border-radius: 10px;"
                  u" padding: 8px 18px; }"
                  u"#attendanceList { background: transparent; border: none; }"_s.arg(
                      AppColors::workspaceBackground().name(), AppColors::border().name(),
                      AppColors::titleText().name(), AppColors::bodyText().name(), AppColors::primary().name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    column->addWidget(new CorvantileAppBar(tr("سجل الحضور"), bar, this));
    auto *body = new QVBoxLayout;
    body->setContentsMargins(platform::px(16), platform::px(14), platform::px(16), platform::px(8));
    body->setSpacing(platform::px(12));
    column->addLayout(body, 1);

    _search = new QLineEdit(this);
    _search->setObjectName(u"attendanceSearch"_s);
    _search->setPlaceholderText(tr("بحث عن موظف أو مدير فرع"));
    body->addWidget(_search);

    auto *headingRow = new QHBoxLayout;
    _heading = new QLabel(this);
    _heading->setObjectName(u"attendanceHeading"_s);
    _refresh = new QPushButton(this);
    _refresh->setObjectName(u"attendanceRefresh"_s);
    _refresh->setIcon(QIcon(assetIcon(u"sync"_s, AppColors::primary(), 20, devicePixelRatioF())));
    _refresh->setToolTip(tr("تحديث"));
    _refresh->setAccessibleName(_refresh->toolTip());
    _refresh->setFlat(true);
    _refresh->setCursor(Qt::PointingHandCursor);
    auto *ring = new platform::ProgressRing(this);
    ring->setObjectName(u"attendanceBusy"_s);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(2);
    ring->setFixedSize(20, 20);
    _busy = ring;
    headingRow->addWidget(_heading, 1);
    headingRow->addWidget(_busy);
    headingRow->addWidget(_refresh);
    body->addLayout(headingRow);

    _list = new QListView;
    _list->setObjectName(u"attendanceList"_s);
    _list->setModel(_model);
    _list->setItemDelegate(new CardDelegate(_model, _list));
    _list->setUniformItemSizes(true);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setMouseTracking(true);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->viewport()->setAttribute(Qt::WA_Hover);
    QPointer<BranchAttendanceLogController> controller(_controller);
    auto *pull = new platform::PullToRefresh(_list, [controller]() -> QCoro::Task<> {
        if (controller)
            co_await controller->load();
    });

    auto *messageBox = new QWidget;
    auto *messageColumn = new QVBoxLayout(messageBox);
    _message = new QLabel(messageBox);
    _message->setObjectName(u"attendanceMessage"_s);
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    _retry = new QPushButton(tr("إعادة المحاولة"), messageBox);
    _retry->setObjectName(u"attendanceRetry"_s);
    messageColumn->addStretch(1);
    messageColumn->addWidget(_message);
    messageColumn->addWidget(_retry, 0, Qt::AlignCenter);
    messageColumn->addStretch(1);
    auto *loadingRing = new platform::ProgressRing;
    loadingRing->setObjectName(u"attendanceFirstLoad"_s);
    loadingRing->setColor(AppColors::primary());
    auto *loadingBox = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingBox);
    loadingRing->setFixedSize(36, 36);
    loadingLayout->addWidget(loadingRing, 0, Qt::AlignCenter);

    _area = new QStackedLayout;
    _area->addWidget(loadingBox);
    _area->addWidget(pull);
    _area->addWidget(messageBox);
    body->addLayout(_area, 1);

    connect(_search, &QLineEdit::textChanged, this, [this](const QString &text) { _controller->query.set(text); });
    connect(&_controller->query, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->rows, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->loading, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    connect(&_controller->error, &platform::ObservableBase::changed, this, &AttendanceLogPage::_show);
    const auto reload = [this] { platform::detach(this, _controller->load()); };
    connect(_refresh, &QPushButton::clicked, this, reload);
    connect(_retry, &QPushButton::clicked, this, reload);
    connect(_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < _model->rows().size())
            _open(_model->rows().at(index.row()));
    });
    _show();
    reload();
}

AttendanceLogPage::~AttendanceLogPage() = default;

AttendanceLogPage::Pill AttendanceLogPage::absencePill(qint64 absentWorkdays)
{
    const QColor grey = AppColors::neutralLine();
    if (absentWorkdays <= 0)
        return {tr("لا غياب"), AppColors::success(), QColor(Qt::white), grey};
    if (absentWorkdays == 1)
        return {tr("يوم غياب"), AppColors::neutralText(), QColor(Qt::white), grey};
    return {tr("%1 أيام غياب").arg(absentWorkdays), AppColors::failureText(), AppColors::roseWash(),
        QColor(Qt::transparent)};
}

void AttendanceLogPage::_show()
{
    const QList<BranchAttendanceLogRow> shown
        = BranchAttendanceLogController::filtered(_controller->rows.peek(), _controller->query.peek());
    if (shown != _model->rows())
        _model->setRows(shown);
    const bool loading = _controller->loading.peek();
    _heading->setText(tr("قائمة الحضور (%1)").arg(shown.size()));
    _busy->setVisible(loading);
    _refresh->setVisible(!loading);
    if (const std::optional<QString> error = _controller->error.peek()) {
        _message->setText(*error);
        _retry->show();
        _area->setCurrentIndex(2);
    } else if (loading && _controller->rows.peek().isEmpty()) {
        _area->setCurrentIndex(0);
    } else if (shown.isEmpty()) {
        _message->setText(tr("لا توجد نتائج"));
        _retry->hide();
        _area->setCurrentIndex(2);
    } else {
        _area->setCurrentIndex(1);
    }
}

void AttendanceLogPage::_open(const BranchAttendanceLogRow &row)
{
    platform::Navigator *navigator = platform::Navigator::current();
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
