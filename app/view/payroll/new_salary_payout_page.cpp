/*
 * Draws the form that records a payout for one employee and one month. The payroll figures and
 * states come from the controller: build() chooses between a loading ring, a page-wide failure and
 * the form, and the section helpers fill the form from the same state. Input runs the other way,
 * as signal handlers hand the month step, the deductions switch, the amount and the note to the
 * controller. The two text fields are filled from the controller when they are made and write back
 * on edits, so the widgets are not the only holders of an entry. Confirming starts submit(), and
 * the controller's recorded signal pops the page with true.
 */
#include "view/payroll/new_salary_payout_page.h"

#include "controller/payroll/new_salary_payout_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/number_field_validator.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::NewSalaryPayoutPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// Constants at namespace scope are initialised once, so these four keep the colour AppColors
// returned at that time, while the AppColors calls inside the functions ask again on each build.
const QColor kBaseBlue = AppColors::blueDark();
const QColor kSlate = AppColors::secondaryText();
const QColor kRowLabel = AppColors::grayText();
const QColor kBoxBackground = AppColors::primaryWash();
// Takes the place of an amount while the month has no figures, so the rows keep their position
// whether the month is loading or has failed.
const QString kUnknown = u"—"_s;

// A weight or alignment left out stays empty in the style instead of being given a value here.
MyTextStyle styled(
    std::optional<QColor> color, std::optional<QFont::Weight> weight = {}, std::optional<Qt::Alignment> align = {})
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.textAlign = align;
    return style;
}

// The caller passes size already scaled by px(). The pixmap is requested for the label's device
// pixel ratio, while the label is fixed to the logical size, so the layout does not depend on the
// screen's density.
QLabel *icon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, size, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

// A grey label taking the free width, then the value in its colour.
QWidget *summaryRow(
    const QString &name, const QString &label, const QString &value, const QColor &color, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, px(4), 0, px(4));
    line->addWidget(new MyText(label, 14, styled(kRowLabel), row), 1);
    auto *shown = new MyText(value, 15, styled(color, QFont::ExtraBold), row);
    // The name goes on the value's label and not on the row, so a lookup by object name reaches
    // the text of the figure itself.
    shown->setObjectName(name);
    line->addWidget(shown);
    return row;
}

MyText *greyLine(const QString &name, const QString &text, QWidget *parent)
{
    auto *line = new MyText(text, 12, styled(AppColors::bodyText()), parent);
    line->setObjectName(name);
    return line;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    // One logical pixel at every design scale, as the height does not go through px().
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::sectionDivider(), QColor(), 0, 0});
    return line;
}

// An empty value means that the net is not known and shows the dash. Both object names are fixed
// here, so a second box on the same page would share them.
QWidget *dataBox(const QString &title, const QString &value, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(u"suggestedNetBox"_s);
    kit::paintCard(box, {kBoxBackground, QColor(), platform::pxRadius(12), 0});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    auto *head = new QHBoxLayout;
    head->addWidget(icon(u"fact_check"_s, AppColors::primary(), px(18), box));
    head->addWidget(new MyText(title, 13, styled(kRowLabel), box), 1);
    column->addLayout(head);
    auto *amount
        = new MyText(value.isEmpty() ? kUnknown : value, 18, styled(AppColors::primary(), QFont::ExtraBold), box);
    amount->setObjectName(u"suggestedNet"_s);
    column->addWidget(amount);
    return box;
}

// Inside this function icon is the asset's name and hides the icon() helper above. The button has
// no text, so the tip also serves as its accessible name for screen readers.
QToolButton *arrow(const QString &name, const QString &icon, const QString &tip, bool enabled, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    const int size = platform::px(24);
    button->setIcon(QIcon(assetIcon(icon, AppColors::titleText(), size, button->devicePixelRatioF())));
    button->setIconSize(QSize(size, size));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setEnabled(enabled);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The controller is a child of the page and is deleted with it, so the raw pointer stays valid for
// as long as the page's own handlers can run.
NewSalaryPayoutPage::NewSalaryPayoutPage(const QString &employeeId, std::optional<QString> name, QWidget *parent)
    : platform::View(parent)
    , _controller(new NewSalaryPayoutController(employeeId, std::move(name), this))
{
    setObjectName(u"newSalaryPayoutPage"_s);
    // Set on the page itself, whatever direction the application uses, and inherited by the child
    // widgets. The order of the widgets in the rows relies on it.
    setLayoutDirection(Qt::RightToLeft);
    // A QWidget subclass needs this attribute to paint a background that comes from a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    // Without a current navigator the signal closes nothing and the page stays open.
    connect(_controller, &NewSalaryPayoutController::recorded, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop(QVariant(true));
    });
    // Comes last, so that anything the controller does from here on finds the recorded handler
    // already connected.
    _controller->start();
}

NewSalaryPayoutPage::~NewSalaryPayoutPage() = default;

// This is a plain function that returns the navigator's task, not a coroutine. The builder holds
// its own id and name instead of references to the parameters, so a copy of it stays usable after
// open() has returned. Its captures are not moved out when it runs, so a second run would give a
// page for the same employee.
QCoro::Task<QVariant> NewSalaryPayoutPage::open(
    platform::Navigator &navigator, QString employeeId, std::optional<QString> name)
{
    const platform::PageBuilder builder
        = [employeeId = std::move(employeeId), name = std::move(name)](
              const QVariant &) -> QWidget * { return new NewSalaryPayoutPage(employeeId, name); };
    return navigator.pushPage(builder);
}

// content must come without a layout, as Qt does not replace one that is already set. The app bar
// is added before the state is tested, so the way back is there while loading and after a failure
// too. Loading is tested before the error, so a reload shows the ring even if an earlier error is
// still in the state.
void NewSalaryPayoutPage::build(QWidget *content)
{
    const NewSalaryPayoutState &s = _controller->state.get();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    column->addWidget(new CorvantileAppBar(_controller->title(), bar, content));
    if (s.loading) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"payoutLoading"_s);
        ring->setFixedSize(px(36), px(36));
        column->addStretch(1);
        column->addWidget(ring, 0, Qt::AlignCenter);
        column->addStretch(1);
        return;
    }
    // Only a failure of the whole page ends here. A failed month is drawn inside the figures card,
    // which leaves the month arrows in place to try another one.
    if (s.error) {
        column->addStretch(1);
        column->addWidget(_failure(u"payoutError"_s, *s.error, content));
        column->addStretch(1);
        return;
    }
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"payoutScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent and filled first; setSeeThroughWidget() below joins it to the scroll
    // area when its sections are complete.
    auto *inner = new QWidget;
    inner->setObjectName(u"payoutBody"_s);
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(px(16), px(16), px(16), px(16));
    list->setSpacing(px(12));
    auto *period = new MyText(
        tr("فترة الراتب: %1").arg(_controller->monthLabel()), 16, styled(AppColors::titleText(), QFont::Bold), inner);
    period->setObjectName(u"payoutPeriodTitle"_s);
    list->addWidget(period);
    list->addWidget(_monthRow(inner));
    list->addWidget(_figuresCard(inner));
    list->addWidget(_confirmButton(inner));
    // Takes up the spare height, so the sections stay together at the top when the window is
    // taller than the form.
    list->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    column->addWidget(scroll, 1);
}

// The name has three uses: it is the object name of the message, with "Retry" added it names the
// button, and it decides what a retry loads. The name payoutError runs load() for the whole page;
// another name, such as payoutMonthError, runs reloadMonth(). Renaming one therefore changes
// behaviour too.
QWidget *NewSalaryPayoutPage::_failure(const QString &name, const QString &message, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    auto *text = new MyText(message, 14, styled(AppColors::error(), {}, Qt::AlignCenter), box);
    text->setObjectName(name);
    column->addWidget(text);
    //: A button of the new salary payout page.
    auto *retry = new QPushButton(tr("إعادة المحاولة"), box);
    retry->setObjectName(name + u"Retry"_s);
    retry->setFont(appFontFor(retry->text(), platform::pxFont(14), QFont::Bold));
    // Worked out now and captured as a bool, because the name is a reference that may no longer be
    // valid when the button is pressed.
    const bool wholePage = name == u"payoutError";
    connect(retry, &QPushButton::clicked, this,
        [this, wholePage] { platform::detach(this, wholePage ? _controller->load() : _controller->reloadMonth()); });
    column->addWidget(retry, 0, Qt::AlignCenter);
    return box;
}

// Both arrows are disabled during a submission, so the month cannot be stepped from here while its
// payout is being sent.
QWidget *NewSalaryPayoutPage::_monthRow(QWidget *parent)
{
    const bool enabled = !_controller->state.get().submitting;
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // Right to left: the next month at the right edge, the previous one at the left.
    //: A text of the new salary payout page.
    QToolButton *next = arrow(u"nextMonthButton"_s, u"chevron_right"_s, tr("الشهر التالي"), enabled, row);
    connect(next, &QToolButton::clicked, this, [this] { _controller->shiftMonth(1); });
    line->addWidget(next);
    auto *label
        = new MyText(_controller->monthLabel(), 16, styled(AppColors::titleText(), QFont::Bold, Qt::AlignCenter), row);
    label->setObjectName(u"payoutMonthLabel"_s);
    line->addWidget(label, 1);
    //: A text of the new salary payout page.
    QToolButton *previous = arrow(u"previousMonthButton"_s, u"chevron_left"_s, tr("الشهر السابق"), enabled, row);
    connect(previous, &QToolButton::clicked, this, [this] { _controller->shiftMonth(-1); });
    line->addWidget(previous);
    return row;
}

// The figures are optional. Base, deductions, bonuses and net are laid out with or without them,
// showing the dash when they are absent, while the daily line and the paid row need them and are
// left out.
QWidget *NewSalaryPayoutPage::_figuresCard(QWidget *parent)
{
    const NewSalaryPayoutState &s = _controller->state.get();
    const std::optional<PayoutMonthFigures> &f = s.figures;
    const bool daily = isDailySalaryType(s.salaryType);
    auto *card = new QFrame(parent);
    card->setObjectName(u"payoutCard"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(14), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(12), px(16), px(14));
    column->setSpacing(px(6));
    // The error is tested before the missing figures, so a month that failed shows its message and
    // retry without a ring beside them.
    if (s.monthError) {
        column->addWidget(_failure(u"payoutMonthError"_s, *s.monthError, card));
    } else if (!f) {
        auto *ring = new platform::ProgressRing(card);
        ring->setObjectName(u"payoutMonthLoading"_s);
        ring->setFixedSize(px(24), px(24));
        column->addWidget(ring, 0, Qt::AlignCenter);
    }
    //: The row of the new salary payout's month figures that shows the base salary.
    const QString baseSalary = tr("الراتب الاساسي");
    const QString baseLabel = daily ? tr("أجر اليوميات (أيام بإكمال الدخول والخروج)") : baseSalary;
    // The base comes from the month's rule for both salary types; only its label changes for daily
    // pay.
    column->addWidget(
        summaryRow(u"payoutBase"_s, baseLabel, f ? formatMoney(f->rule.base) : kUnknown, kBaseBlue, card));
    // For daily pay the salary is the rate of one day: 22 complete days at 25000 show as 22 × the
    // formatted 25000. The product is not worked out here, as the base above is taken ready from
    // the figures.
    if (daily && f)
        column->addWidget(greyLine(u"payoutDailyLine"_s,
            tr("%1 يوم × %2").arg(QString::number(f->completeDays), formatMoney(s.salary)), card));
    //: A text of the new salary payout page.
    column->addWidget(summaryRow(u"payoutDeductions"_s, tr("اجمالي الخصومات"),
        f ? formatSignedMoney(false, f->rule.deductions) : kUnknown, AppColors::error(), card));
    //: A text of the new salary payout page.
    column->addWidget(summaryRow(u"payoutBonuses"_s, tr("اجمالي المكافآت"),
        f ? formatSignedMoney(true, f->rule.bonuses) : kUnknown, AppColors::success(), card));
    // Depends on hasPayout and not on the amount, so a month with a recorded payout of zero would
    // still show the row.
    if (f && f->hasPayout)
        //: A text of the new salary payout page.
        column->addWidget(summaryRow(u"payoutPaid"_s, tr("المدفوع"), formatMoney(f->rule.paid), kSlate, card));
    column->addWidget(divider(card));

    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(icon(u"credit_card"_s, AppColors::primary(), px(20), card));
    //: A text of the new salary payout page.
    switchRow->addWidget(new MyText(tr("تطبيق الخصومات"), 14, styled(AppColors::titleText(), QFont::Bold), card), 1);
    auto *toggle = new ToggleSwitch(card);
    toggle->setObjectName(u"applyDeductionsSwitch"_s);
    //: A label of the new salary payout page.
    toggle->setLabel(tr("تطبيق الخصومات"));
    // Set before toggled is connected, so showing the stored choice does not call
    // setApplyDeductions().
    toggle->setChecked(s.applyDeductions);
    toggle->setEnabled(!s.submitting);
    connect(toggle, &ToggleSwitch::toggled, this, [this](bool on) { _controller->setApplyDeductions(on); });
    switchRow->addWidget(toggle);
    column->addLayout(switchRow);
    // The amount named here is the unsettled part of the deductions, a separate field from the
    // total in the deductions row, so the two numbers may differ.
    column->addWidget(greyLine(u"applyDeductionsLine"_s,
        s.applyDeductions ? tr("يُخصم من الصافي مبلغ %1").arg(f ? formatMoney(f->unsettledDeductions) : kUnknown)
                          : tr("لا يُخصم من الصافي مبلغ الخصومات لهذا الشهر"),
        card));
    column->addWidget(_entryFields(card));
    // The net follows the switch's stored state. It goes through the formatter that keeps a minus,
    // since deductions can exceed what is due. It is a suggestion only: nothing here copies it
    // into the amount field.
    column->addWidget(dataBox(tr("المبلغ المقترح (صافي)"),
        f ? formatMoneyKeepingMinus(f->suggestedNet(s.applyDeductions)) : QString(), card));
    column->addWidget(greyLine(u"payoutTodayLine"_s,
        tr("يُسجَّل الصرف في الخادم بتاريخ %1 (توقيت المنظمة)").arg(NewSalaryPayoutController::todayLabel()), card));
    return card;
}

// Both fields start from the controller's text and report edits back to it, so fields made anew by
// a later build still show what was typed. Both are disabled during a submission.
QWidget *NewSalaryPayoutPage::_entryFields(QWidget *parent)
{
    const bool enabled = !_controller->state.get().submitting;
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, px(4), 0, px(4));
    column->addWidget(new MyText(tr("مبلغ الصرف (د.ع)"), 13, styled(AppColors::secondaryText(), QFont::Bold), box));
    auto *amount = new QLineEdit(_controller->amountText(), box);
    amount->setObjectName(u"payoutAmountField"_s);
    // In a right-to-left widget Qt mirrors AlignRight to the left edge; AlignAbsolute keeps it at
    // the physical right.
    amount->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    amount->setValidator(new NumberFieldValidator(u"[0-9.,]"_s, NumberFieldValidator::Grouping::thousands, amount));
    // The constructor's text was set before there was a validator. QLineEdit runs a newly set text
    // through its validator, so this second call lets the thousands grouping act on the stored
    // amount.
    amount->setText(_controller->amountText());
    amount->setEnabled(enabled);
    // The font is chosen for the given text, so this follows the last setText().
    amount->setFont(appFontFor(amount->text(), platform::pxFont(15)));
    // textEdited is emitted for the user's edits and not for setText(), so filling the field does
    // not write to the controller.
    connect(amount, &QLineEdit::textEdited, this, [this](const QString &text) { _controller->setAmountText(text); });
    column->addWidget(amount);
    auto *note = new QPlainTextEdit(box);
    note->setObjectName(u"payoutNoteField"_s);
    //: A field's placeholder of the new salary payout page.
    note->setPlaceholderText(tr("ملاحظة (اختياري)"));
    note->setPlainText(_controller->noteText());
    // defaultTextOption() returns a copy, so the changed option has to be set on the document
    // again to take effect.
    QTextOption option = note->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    note->document()->setDefaultTextOption(option);
    note->setEnabled(enabled);
    note->setFont(appFontFor(note->placeholderText(), platform::pxFont(14)));
    // Two lines of text plus room for the frame, measured after the font is set: a line spacing of
    // 20 with px(18) equal to 18 gives 58.
    note->setFixedHeight(note->fontMetrics().lineSpacing() * 2 + px(18));
    // Unlike textEdited, textChanged also fires for text set by code, so it is connected after the
    // note is filled. It carries no text, hence the read from the widget.
    connect(note, &QPlainTextEdit::textChanged, this, [this, note] { _controller->setNoteText(note->toPlainText()); });
    column->addWidget(note);
    return box;
}

// During a submission the caption gives way to a ring. The font is still chosen from the caption
// and not from the button's text, which is empty then.
QWidget *NewSalaryPayoutPage::_confirmButton(QWidget *parent)
{
    const bool submitting = _controller->state.get().submitting;
    //: A button of the new salary payout page.
    auto *button = new QPushButton(submitting ? QString() : tr("تأكيد الصرف"), parent);
    button->setObjectName(u"confirmPayoutButton"_s);
    button->setEnabled(_controller->canConfirm());
    // Keeps the button from shrinking when its caption is replaced by the ring.
    button->setMinimumHeight(px(48));
    //: A text of the new salary payout page.
    button->setFont(appFontFor(tr("تأكيد الصرف"), platform::pxFont(15), QFont::Bold));
    kit::makePrimary(button, 12);
    if (submitting) {
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(u"payoutSubmitting"_s);
        ring->setColor(Qt::white);
        ring->setFixedSize(px(20), px(20));
        // The layout belongs to the button itself, so the ring stays centred when the button is
        // resized.
        auto *centre = new QHBoxLayout(button);
        centre->addWidget(ring, 0, Qt::AlignCenter);
    }
    // Nothing is awaited here; success comes back through the recorded signal, whose handler in
    // the constructor closes the page.
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->submit()); });
    kit::submitOnEnter(parent, button);
    return button;
}

} // namespace corvantile

#include "moc_new_salary_payout_page.cpp"
