/*
 * Moves an employee to another branch in one bottom sheet with three steps: pick a branch,
 * confirm, wait. Every step change goes through _setStep(), which rebuilds the content from _step,
 * _selected and _error, so the last two must be set before the call. submitTransfer() starts the
 * coroutine _submit(), which awaits the callback given by the caller. Success emits transferred(),
 * on which showEmployeeTransferBranchSheet() closes the sheet with true; an exception leads back
 * to the confirm step with its message.
 */
#include "widget/employee_transfer_branch_sheet.h"

#include "core/display_message.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/confirm_info_row.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// The small line drawings of the sheet.
class SheetGlyph final : public QWidget
{
public:
    enum class Shape { building, chevronLeft, swap };

    // The side is in real pixels, so callers scale it with px() first. The glyph lets the mouse
    // through, which keeps the row under it tappable.
    SheetGlyph(Shape shape, int side, QColor color, QWidget *parent)
        : QWidget(parent)
        , _shape(shape)
        , _color(color)
    {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // All points are fractions of the side, so a drawing scales with its widget.
        const double s = width();
        // The line is a twelfth of the side but at least 1.5: a side of 24 gives 2.0, while a side
        // of 12 would give 1.0 and is raised to 1.5. The floor applies below a side of 18.
        painter.setPen(QPen(_color, qMax(1.5, s / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (_shape) {
        case Shape::building:
            painter.drawRect(QRectF(s * 0.22, s * 0.15, s * 0.56, s * 0.72));
            painter.drawLine(QPointF(s * 0.38, s * 0.32), QPointF(s * 0.44, s * 0.32));
            painter.drawLine(QPointF(s * 0.56, s * 0.32), QPointF(s * 0.62, s * 0.32));
            painter.drawLine(QPointF(s * 0.38, s * 0.5), QPointF(s * 0.44, s * 0.5));
            painter.drawLine(QPointF(s * 0.56, s * 0.5), QPointF(s * 0.62, s * 0.5));
            // The door ends at 0.68 + 0.19 = 0.87 of the side, exactly where the outline ends with
            // 0.15 + 0.72.
            painter.drawRect(QRectF(s * 0.44, s * 0.68, s * 0.12, s * 0.19));
            break;
        case Shape::chevronLeft: {
            // One path instead of two lines, so the round join applies at the tip. Right-to-left
            // layout does not mirror these coordinates; the tip at 0.38 points left in either
            // direction.
            QPainterPath path;
            path.moveTo(s * 0.6, s * 0.25);
            path.lineTo(s * 0.38, s * 0.5);
            path.lineTo(s * 0.6, s * 0.75);
            painter.drawPath(path);
            break;
        }
        case Shape::swap:
            // The upper arrow has its head on the right and the lower one on the left, each drawn
            // with a single barb.
            painter.drawLine(QPointF(s * 0.2, s * 0.35), QPointF(s * 0.8, s * 0.35));
            painter.drawLine(QPointF(s * 0.65, s * 0.2), QPointF(s * 0.8, s * 0.35));
            painter.drawLine(QPointF(s * 0.2, s * 0.65), QPointF(s * 0.8, s * 0.65));
            painter.drawLine(QPointF(s * 0.35, s * 0.8), QPointF(s * 0.2, s * 0.65));
            break;
        }
    }

private:
    Shape _shape;
    QColor _color;
};

// An empty align leaves the style's own default in place. The text lets the mouse through, so a
// label inside a branch row does not swallow the tap.
MyText *label(QWidget *parent, const QString &name, const QString &text, double size, QColor color,
    QFont::Weight weight = QFont::Normal, Qt::Alignment align = {})
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    if (align)
        style.textAlign = align;
    auto *widget = new MyText(text, size, style, parent);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

} // namespace

EmployeeTransferSheet::EmployeeTransferSheet(
    QString employeeName, QList<BranchItem> branches, Move move, QWidget *parent)
    : QWidget(parent)
    , _employeeName(std::move(employeeName))
    , _branches(std::move(branches))
    , _move(std::move(move))
{
    setObjectName(u"employeeTransferSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(this, {AppColors::surface(), QColor(), px(20), 0});
    // This layout lives as long as the sheet and must exist before _build(), which adds each
    // step's content to it.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _build();
}

EmployeeTransferSheet::~EmployeeTransferSheet() = default;

// The old error is cleared so that a failure for one branch is not shown on the confirm step of
// another. The branch is copied first, since the row it came from is discarded by the rebuild.
void EmployeeTransferSheet::chooseBranch(const BranchItem &branch)
{
    _selected = branch;
    _error.reset();
    _setStep(Step::confirm);
}

// _selected keeps its value, but the pick step does not read it and the next tap overwrites it.
void EmployeeTransferSheet::cancelConfirmation()
{
    _error.reset();
    _setStep(Step::pickBranch);
}

void EmployeeTransferSheet::submitTransfer()
{
    // Ignores a call without a chosen branch and a second call while a move is running, so one
    // confirmation starts one move.
    if (!_selected || _step == Step::loading)
        return;
    _error.reset();
    // The loading step must come before the coroutine starts. A QCoro task runs at once up to its
    // first suspension, so a move that fails immediately would otherwise have its confirm step
    // replaced by the loading ring.
    _setStep(Step::loading);
    platform::detach(this, _submit(*_selected));
}

// The branch is taken by value, so the coroutine owns it for as long as it runs, independent of
// _selected.
QCoro::Task<> EmployeeTransferSheet::_submit(BranchItem branch)
{
    // The sheet can be destroyed during the await. Until the check below, only locals of the
    // coroutine may be used, which is why the failure is first kept in a local and not in _error.
    QPointer self(this);
    // The callback is copied into the coroutine too: if it is a lambda coroutine, its captures
    // live in the callable, and _move is destroyed together with the sheet.
    const Move move = _move;
    std::optional<QString> failure;
    try {
        co_await move(std::move(branch));
    } catch (const std::exception &e) {
        failure = displayMessage(e);
    }
    // Dismissed meanwhile: the sheet has already answered false.
    if (!self)
        co_return;
    // After a success the step stays on loading; closing the sheet is left to whoever listens to
    // transferred().
    if (!failure) {
        Q_EMIT transferred();
        co_return;
    }
    // Set before the rebuild, which reads it for the error box. _selected is still the same
    // branch, so pressing the submit button again retries the same move.
    _error = withoutExceptionPrefix(*failure);
    _setStep(Step::confirm);
}

void EmployeeTransferSheet::_setStep(Step step)
{
    _step = step;
    _build();
    // Emitted last, so a listener already finds the new step's content in place.
    Q_EMIT stepChanged(step);
}

// The handle has no parent here; adding it to the column's layout makes it a child of the step's
// content.
QWidget *EmployeeTransferSheet::_handle()
{
    auto *handle = new QWidget;
    handle->setObjectName(u"transferSheetHandle"_s);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(3), 0});
    return handle;
}

void EmployeeTransferSheet::_build()
{
    // Deletion is deferred because a rebuild often starts from a tap on a widget inside the old
    // content, and that widget must outlive its own signal.
    if (_content)
        _content->deleteLater();
    auto *content = new QWidget(this);
    content->setObjectName(u"transferSheetContent"_s);
    _content = content;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(18), px(10), px(18), px(20));
    column->setSpacing(px(10));
    switch (_step) {
    case Step::pickBranch:
        _buildPick(column);
        break;
    case Step::confirm:
        _buildConfirm(column);
        break;
    case Step::loading:
        _buildLoading(column);
        break;
    }
    layout()->addWidget(content);
    // A child created after its parent has become visible starts hidden, so the new step is shown
    // explicitly.
    content->show();
}

void EmployeeTransferSheet::_buildPick(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget();
    column->addWidget(_handle(), 0, Qt::AlignHCenter);
    column->addWidget(
        //: A label of the employee transfer branch sheet.
        label(parent, u"transferSheetTitle"_s, tr("نقل الموظف"), 18, AppColors::appBarTitle(), QFont::ExtraBold));
    column->addWidget(label(parent, u"transferSheetEmployee"_s, _employeeName, 15, kAccent, QFont::Bold));
    column->addWidget(label(parent, u"transferSheetHint"_s, tr("اختر الفرع الجديد"), 13, AppColors::bodyText()));

    auto *list = new QWidget;
    list->setObjectName(u"transferBranchList"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < _branches.size(); ++i) {
        // Dividers go between rows only: three branches get two, a single branch none.
        if (i > 0) {
            auto *divider = new QFrame(list);
            divider->setObjectName(u"transferBranchDivider"_s);
            divider->setFixedHeight(1);
            kit::paintCard(divider, {AppColors::sectionDivider(), QColor(), 0, 0});
            rows->addWidget(divider);
        }
        // A copy for the lambda below, so the tap does not depend on an index or a reference into
        // _branches.
        const BranchItem branch = _branches.at(i);
        auto *row = new TapTile(list);
        row->setObjectName(u"transferBranchRow"_s);
        row->setProperty("branchId", branch.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(6), px(12), px(6), px(12));
        line->setSpacing(px(12));
        line->addWidget(new SheetGlyph(SheetGlyph::Shape::building, px(24), kAccent, row), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(px(2));
        texts->addWidget(label(row, u"transferBranchName"_s, branch.name, 15, AppColors::appBarTitle(), QFont::Bold));
        const QString address = branch.address.trimmed();
        // An address that is blank after trimming gets no line, and the row holds just the name.
        if (!address.isEmpty()) {
            MyText::Style style;
            style.color = AppColors::bodyText();
            style.maxLines = 2;
            style.overflow = MyText::Overflow::Ellipsis;
            auto *addressText = new MyText(address, 12, style, row);
            addressText->setObjectName(u"transferBranchAddress"_s);
            addressText->setAttribute(Qt::WA_TransparentForMouseEvents);
            texts->addWidget(addressText);
        }
        line->addLayout(texts, 1);
        line->addWidget(new SheetGlyph(SheetGlyph::Shape::chevronLeft, px(20), AppColors::bodyText(), row));
        connect(row, &TapTile::tapped, this, [this, branch] { chooseBranch(branch); });
        rows->addWidget(row);
    }
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(u"transferBranchScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The list is handed over after its layout and rows are in place; its size hint is read below
    // for the same reason.
    scroll->setWidget(list);
    scroll->setMaximumHeight(px(kListMaxDesignHeight));
    // A short list gets its natural height and a long one scrolls. With a cap of 300 pixels, a
    // list of 180 has a minimum of 180, and one of 900 is held at 300.
    scroll->setMinimumHeight(qMin(px(kListMaxDesignHeight), list->sizeHint().height()));
    column->addWidget(scroll);
}

void EmployeeTransferSheet::_buildConfirm(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget();
    // Without a selection the step still builds, with an empty branch name.
    const QString branchName = _selected ? _selected->name : QString();
    column->addWidget(_handle(), 0, Qt::AlignHCenter);
    auto *header = new QHBoxLayout;
    header->setSpacing(px(10));
    header->addWidget(new SheetGlyph(SheetGlyph::Shape::swap, px(24), kAccent, parent));
    header->addWidget(
        //: A label of the employee transfer branch sheet.
        label(parent, u"transferSheetTitle"_s, tr("نقل الموظف"), 18, AppColors::appBarTitle(), QFont::ExtraBold), 1);
    column->addLayout(header);

    auto *block = new QFrame(parent);
    block->setObjectName(u"transferConfirmBlock"_s);
    kit::paintCard(block, {AppColors::pageBackground(), QColor(), px(12), 0});
    auto *blockRows = new QVBoxLayout(block);
    blockRows->setContentsMargins(px(14), px(12), px(14), px(12));
    blockRows->setSpacing(px(8));
    //: A text of the employee transfer branch sheet.
    blockRows->addWidget(new ConfirmInfoRow(tr("الموظف"), _employeeName, {}, block));
    //: A text of the employee transfer branch sheet.
    blockRows->addWidget(new ConfirmInfoRow(tr("الفرع الجديد"), branchName, kAccent, block));
    column->addWidget(block);

    // Passing both names to one arg() call fills the places in a single pass, so a name that
    // itself contains "%2" is not replaced by the branch.
    const QString question = tr("نقل %1 إلى فرع %2؟").arg(_employeeName, branchName);
    column->addWidget(label(parent, u"transferSheetQuestion"_s, question, 14, AppColors::bodyText()));

    // Present only when the previous attempt failed; the methods that leave this step reset _error
    // first.
    if (_error) {
        auto *box = new QFrame(parent);
        box->setObjectName(u"transferErrorBox"_s);
        kit::paintCard(box, {AppColors::redBackground(), AppColors::redBorder(), px(10), 1});
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(px(12), px(10), px(12), px(10));
        boxLayout->addWidget(label(box, u"transferErrorText"_s, *_error, 13, AppColors::errorText()));
        column->addWidget(box);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(10));
    // Creates a button and adds it to the row with stretch 1, so both get the same share of the
    // width. Capturing by reference is fine because the lambda is used only inside this method.
    const auto button = [&](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(appFontFor(text, platform::pxFont(15), QFont::Bold));
        buttons->addWidget(b, 1);
        return b;
    };
    //: A button of the employee transfer branch sheet.
    QPushButton *cancel = button(tr("إلغاء"), u"transferCancelButton"_s);
    kit::makeOutlined(cancel, {AppColors::subtleBorder(), QColor(), px(12), 0}, AppColors::titleText());
    kit::setPadding(cancel, QSize(0, px(12)));
    //: A button of the employee transfer branch sheet.
    QPushButton *submit = button(tr("نقل"), u"transferSubmitButton"_s);
    kit::makeFilled(submit, kAccent, px(12));
    kit::setPadding(submit, QSize(0, px(12)));
    connect(cancel, &QPushButton::clicked, this, &EmployeeTransferSheet::cancelConfirmation);
    connect(submit, &QPushButton::clicked, this, &EmployeeTransferSheet::submitTransfer);
    column->addLayout(buttons);
}

// Unlike the other two steps this one has no buttons or rows, so nothing in it can start or cancel
// a move.
void EmployeeTransferSheet::_buildLoading(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget();
    column->addSpacing(px(24));
    auto *ring = new platform::ProgressRing(parent);
    ring->setObjectName(u"transferProgress"_s);
    ring->setColor(kAccent);
    ring->setFixedSize(px(36), px(36));
    column->addWidget(ring, 0, Qt::AlignHCenter);
    column->addWidget(label(parent, u"transferLoadingText"_s, tr("جاري نقل الموظف…"), 14, AppColors::appBarTitle(),
        QFont::Bold, Qt::AlignHCenter));
    column->addSpacing(px(24));
}

// The name, callback and branches are taken by value and moved into the sheet before the wait, so
// the caller's own objects need not outlive the call.
QCoro::Task<bool> showEmployeeTransferBranchSheet(platform::Navigator &navigator, QString employeeName,
    std::function<QCoro::Task<>(BranchItem)> onTransfer, QList<BranchItem> branches)
{
    auto *sheet = new EmployeeTransferSheet(std::move(employeeName), std::move(branches), std::move(onTransfer));
    QPointer<platform::Navigator> nav(&navigator);
    // Only a finished move closes the sheet from here; a failed one keeps it open for another try.
    QObject::connect(sheet, &EmployeeTransferSheet::transferred, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet, true);
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    // The answer must be a real bool. A sheet closed with no value, or with one that merely
    // converts to true, counts as not transferred.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace corvantile

#include "moc_employee_transfer_branch_sheet.cpp"
