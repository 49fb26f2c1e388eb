/*
 * Lets the user change a recorded payout's amount, dues month and note. The constructor fills the
 * widgets from a PayoutEditInput, the arrows step the stored year and month, and entries() gathers
 * both into a new PayoutEditInput. Nothing is saved here: _close() gives the navigator either
 * those entries or false, and show() turns that into an optional for its caller.
 */
#include "view/payroll/payout_edit_dialog.h"

#include "utils/app_colors.h"
#include "utils/salary_log_period_labels.h"
#include "widget/number_field_validator.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::PayoutEditDialog

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    kit::setTextColour(label, AppColors::bodyText());
    kit::setTextFont(label, 0, QFont::Bold);
    return label;
}

} // namespace

// The year and month are taken over before the body runs, as the month label is made from the
// members. From then on the members hold the month and the label only shows it.
PayoutEditDialog::PayoutEditDialog(const PayoutEditInput &input, QWidget *parent)
    : QWidget(parent)
    , _year(input.year)
    , _month(input.month)
{
    setObjectName(u"payoutEditDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), platform::pxRadius(16), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(platform::px(20), platform::px(18), platform::px(20), platform::px(14));
    column->setSpacing(platform::px(10));
    auto *title = new QLabel(tr("تعديل عملية الصرف"), this);
    kit::setTextColour(title, AppColors::titleText());
    kit::setTextFont(title, platform::pxFont(17), QFont::Bold);
    column->addWidget(title);

    // Only the fields scroll. The title and the buttons sit in the outer column, so they stay in
    // view when the height is short.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget;
    body->setObjectName(u"payoutEditBody"_s);
    fillBackground(body, AppColors::surface());
    auto *fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(platform::px(8));
    fields->addWidget(caption(tr("المبلغ المدفوع (د.ع)"), body));
    _amount = new QLineEdit(input.amountText, body);
    _amount->setObjectName(u"payoutAmountField"_s);
    // AlignAbsolute keeps the amount at the physical right, where the right-to-left layout would
    // otherwise mirror it to the left.
    _amount->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    _amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _amount->setValidator(new NumberFieldValidator(u"[0-9.,]"_s, NumberFieldValidator::Grouping::thousands, _amount));
    // Repeats the constructor's text now that the validator exists, since QLineEdit runs a set
    // text through it and the grouping can then act on the amount.
    _amount->setText(input.amountText);
    fields->addWidget(_amount);
    fields->addWidget(caption(tr("شهر المستحقات (الفترة)"), body));
    auto *stepper = new QHBoxLayout;
    // Right to left: the previous month on the right, pointing right.
    auto *previous = new QToolButton(body);
    previous->setObjectName(u"previousMonthButton"_s);
    previous->setArrowType(Qt::RightArrow);
    //: A tooltip of the payout edit dialog.
    previous->setToolTip(tr("الشهر السابق"));
    _monthLabel = new QLabel(salary_log_labels::monthYear(_year, _month), body);
    _monthLabel->setObjectName(u"payoutMonthLabel"_s);
    _monthLabel->setAlignment(Qt::AlignCenter);
    kit::setTextFont(_monthLabel, platform::pxFont(15), QFont::Bold);
    auto *next = new QToolButton(body);
    next->setObjectName(u"nextMonthButton"_s);
    next->setArrowType(Qt::LeftArrow);
    //: A tooltip of the payout edit dialog.
    next->setToolTip(tr("الشهر التالي"));
    connect(previous, &QToolButton::clicked, this, [this] { shiftMonth(-1); });
    connect(next, &QToolButton::clicked, this, [this] { shiftMonth(1); });
    stepper->addWidget(previous);
    stepper->addWidget(_monthLabel, 1);
    stepper->addWidget(next);
    fields->addLayout(stepper);
    auto *hint = new QLabel(tr("يحدد الشهر الذي يُحتسب عليه الصرف في التقرير المالي."), body);
    hint->setWordWrap(true);
    kit::setTextColour(hint, AppColors::bodyText());
    kit::setTextFont(hint, platform::pxFont(12));
    fields->addWidget(hint);
    //: A text of the payout edit dialog.
    fields->addWidget(caption(tr("ملاحظة (اختياري)"), body));
    _note = new QPlainTextEdit(input.note, body);
    _note->setObjectName(u"payoutNoteField"_s);
    // Room for three lines at the field's current font; longer notes scroll.
    _note->setFixedHeight(_note->fontMetrics().lineSpacing() * 3 + platform::px(14));
    fields->addWidget(_note);
    // Done after the layout is filled, as QScrollArea needs the layout in place to show the
    // widget. The scroll area owns body from here on.
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    auto *actions = new QHBoxLayout;
    //: A button of the payout edit dialog.
    auto *cancel = new QPushButton(tr("إلغاء"), this);
    cancel->setObjectName(u"payoutEditCancel"_s);
    cancel->setFlat(true);
    //: A button of the payout edit dialog.
    auto *save = new QPushButton(tr("حفظ"), this);
    save->setObjectName(u"payoutEditSave"_s);
    kit::makeFilled(save, AppColors::primary(), platform::px(8));
    kit::setPadding(save, QSize(platform::px(22), platform::px(8)));
    kit::setTextFont(save, 0, QFont::Bold);
    connect(cancel, &QPushButton::clicked, this, [this] { _close(false); });
    connect(save, &QPushButton::clicked, this, [this] { _close(true); });
    actions->addStretch(1);
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);
}

PayoutEditDialog::~PayoutEditDialog() = default;

QCoro::Task<std::optional<PayoutEditInput>> PayoutEditDialog::show(
    platform::Navigator &navigator, PayoutEditInput input)
{
    auto *dialog = new PayoutEditDialog(input);
    platform::OverlayOptions options;
    options.dialogMaxWidth = 460;
    const QVariant answer = co_await navigator.showDialog(dialog, options);
    // A plain false from the cancel button, or an invalid result, does not convert to
    // PayoutEditInput and so ends as none.
    if (!answer.canConvert<PayoutEditInput>())
        co_return std::nullopt;
    co_return answer.value<PayoutEditInput>();
}

// The amount is passed on as the field's text, separators included, and is not parsed here. The
// month comes from the members, not from the label.
PayoutEditInput PayoutEditDialog::entries() const
{
    return PayoutEditInput {_amount->text(), _note->toPlainText(), _year, _month};
}

// Counts months from year zero, with January as 0, so that a step carries over into the year.
// December 2024 plus one is 2024 * 12 + 11 + 1 = 24300, which gives year 2025 and remainder 0, so
// month 1. One step back gives 24299: year 2024, remainder 11, month 12. Larger steps work too, as
// long as the index stays non-negative, because C++ division rounds toward zero.
void PayoutEditDialog::shiftMonth(int step)
{
    const int index = _year * 12 + (_month - 1) + step;
    _year = index / 12;
    _month = index % 12 + 1;
    _monthLabel->setText(salary_log_labels::monthYear(_year, _month));
}

// The entries are read before the overlay is closed, while the widgets still exist, and only when
// saving. Without a current navigator the dialog stays open.
void PayoutEditDialog::_close(bool saved)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeOverlay(this, saved ? QVariant::fromValue(entries()) : QVariant(false));
}

} // namespace corvantile

#include "moc_payout_edit_dialog.cpp"
