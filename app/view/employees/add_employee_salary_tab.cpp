/*
 * Builds the salary tab of the employee form as one card: salary kind, leave quotas, per-minute
 * deductions, the full-day absence toggle and the flexible hours block. The input fields are bound
 * to observables of the controller, so the values live there and the widgets can be thrown away.
 * Blocks whose shape depends on a value are passed to section() as a builder that reads the value
 * with get() and is run again when it changes. Chips and toggles therefore just call set() on the
 * controller, and the new look follows from the next build.
 */
#include "view/employees/add_employee_page.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/add_employee_form_parts.h"
#include "view/employees/desktop_form_row.h"
#include "view/employees/employee_bulk_apply_marks.h"
#include "widget/auth_input_field.h"
#include "widget/number_field_validator.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace marks = employee_bulk_apply_marks;
using Field = EmployeeBulkApplyField;
using add_employee_form::card;
using add_employee_form::column;
using add_employee_form::divider;
using add_employee_form::fieldLabel;
using add_employee_form::glyph;
using add_employee_form::labelled;
using add_employee_form::makeBold;
using add_employee_form::note;
using add_employee_form::section;

namespace {

// Has no parent by default, because the callers here hand the label on to marks::fieldSuffix(),
// which makes it part of the suffix of an input field.
QLabel *currencyText(QWidget *parent = nullptr)
{
    auto *label = new QLabel(
        //: A label of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        AddEmployeePage::tr("د.ع"), parent);
    makeBold(label);
    kit::setTextColour(label, AppColors::bodyText());
    kit::paintBadge(label, {QColor(Qt::transparent), QColor(), 0, 0}, QSize(6, 0));
    return label;
}

// One half of the salary-type switch; the selection blends over 180 ms.
class SegmentChip final : public QWidget
{
public:
    // The selected state is fixed for the life of the chip. A change of salary type leads to a new
    // pair of chips, so there is no setter.
    SegmentChip(QString label, bool selected, std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , _label(std::move(label))
        , _onTap(std::move(onTap))
        , _blend(new QVariantAnimation(this))
    {
        setCursor(Qt::PointingHandCursor);
        // Tab only: a click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
        setMinimumHeight(px(40));
        setProperty("selected", selected);
        _blend->setDuration(180);
        // The blend runs from the opposite state into the chip's own: 0 to 1 for a selected chip,
        // 1 to 0 for the other. The start value stays unseen until animateIn() is called.
        _blend->setStartValue(selected ? 0.0 : 1.0);
        _blend->setEndValue(selected ? 1.0 : 0.0);
        // Starts at the end state, so a chip that is not animated is painted correctly from its
        // first paint.
        _selection = selected ? 1.0 : 0.0;
        connect(_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            _selection = v.toDouble();
            update();
        });
    }

    // Plays the change into the state given to the constructor; meant for the chip that has just
    // become selected.
    void animateIn() { _blend->start(); }

protected:
    // Both the fill and the text colour follow _selection. At 0 the white pill has alpha 0 and the
    // track shows through; halfway, at 0.5, the pill is half opaque and the text is midway between
    // the body and primary colours.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill(Qt::white);
        fill.setAlphaF(static_cast<float>(_selection));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), px(10), px(10));
        painter.setFont(appFontFor(_label, px(14), QFont::Bold));
        painter.setPen(AppColors::mix(AppColors::bodyText(), AppColors::primary(), _selection));
        painter.drawText(rect(), Qt::AlignCenter, _label);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // The event is accepted before the callback runs and the chip is not touched after it,
        // because the callback changes the value from which the chip's own section is built. Other
        // keys go on to QWidget.
        if (TapTile::isTapKey(event) && _onTap) {
            event->accept();
            _onTap();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    // A tap counts on release and needs the pointer to be still inside the chip, so dragging off
    // before letting go cancels it.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }

private:
    QString _label;
    std::function<void()> _onTap;
    QVariantAnimation *_blend;
    // 0 is unselected, 1 is selected; values in between occur while the blend runs.
    double _selection = 0;
};

} // namespace

// The second tab: the financial details.
QWidget *AddEmployeePage::_salaryTab(QWidget *parent)
{
    // A pointer, so that the lambdas below can keep a copy of it. They do not own the controller,
    // which has to outlive the handlers.
    AddEmployeeController *c = &_c();
    auto *box = card(u"salarySection"_s, parent);
    auto *layout = column(box, 18, 10);
    layout->addWidget(section([this](QWidget *content) { _buildSalaryKind(content); }, box));
    layout->addWidget(divider(box));
    layout->addWidget(note(tr("اختياري — ضمن دورة الراتب. ما يتجاوز العدد يُحسب بدون راتب تلقائياً عند الموافقة."), box));
    // Makes one leave quota field. An empty text is a proper value here and means that no limit is
    // set, as the hint tells the user.
    const auto quota = [c](platform::Observable<QString> &value, Field field, const QString &name) {
        AuthInputField::Options options;
        options.keyboardType = Qt::ImhDigitsOnly;
        options.suffix = marks::fieldSuffix(c, field, nullptr, nullptr);
        auto *input = new AuthInputField(value, tr("اتركه فارغاً لعدم التحديد"), options);
        input->setProperty("formField", name);
        return input;
    };
    // The two labelled columns get no parent because DesktopFormRow takes both over. They stand
    // side by side from a row width of 520 on and are stacked below it.
    layout->addWidget(new DesktopFormRow(
        labelled(tr("عدد الإجازات اليومية (شهرياً)"),
            quota(c->dailyLeaveQuotaField, Field::dailyLeaveQuota, u"dailyLeaveQuotaField"_s), nullptr),
        labelled(tr("عدد الإجازات الزمنية (شهرياً)"),
            quota(c->timedLeaveQuotaField, Field::timedLeaveQuota, u"timedLeaveQuotaField"_s), nullptr),
        DesktopFormRow::kFormRowBreakpoint, box));
    layout->addWidget(divider(box));
    layout->addWidget(note(tr("اختياري (د.ع) — يُخصم كل نوع على حدة حسب دقائق التأخر أو المغادرة المبكرة؛ عند تعبئة أي "
                              "حقل لا تُطبَّق قواعد الإجراءات لذلك النوع"),
        box));
    // Rates may carry a decimal point; the salary may not.
    const auto amount
        = [c](platform::Observable<QString> &value, Field field, const QString &name, const QString &allowed) {
              AuthInputField::Options options;
              options.keyboardType = Qt::ImhFormattedNumbersOnly;
              // The comma must be in the allowed pattern beside the thousands grouping, so that a
              // text such as 1,250 passes; the dot is what the two rates add, as in 1,250.5.
              options.validator = new NumberFieldValidator(allowed, NumberFieldValidator::Grouping::thousands);
              options.suffix = marks::fieldSuffix(c, field, currencyText(), nullptr);
              auto *input = new AuthInputField(value, u"0"_s, options);
              input->setProperty("formField", name);
              // AlignAbsolute keeps the amount at the physical right edge. Without it Qt mirrors
              // AlignRight to the left in a right-to-left widget.
              input->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
              return input;
          };
    layout->addWidget(labelled(tr("خصم التأخير بالدقيقة (حضور)"),
        amount(c->checkInDeductionField, Field::checkInDeduction, u"checkInDeductionField"_s, u"[0-9,.]"_s), box));
    layout->addWidget(labelled(tr("خصم المغادرة بالدقيقة (انصراف)"),
        amount(c->checkOutDeductionField, Field::checkOutDeduction, u"checkOutDeductionField"_s, u"[0-9,.]"_s), box));
    layout->addWidget(divider(box));
    layout->addWidget(section(
        [c](QWidget *content) {
            // The get() in this builder ties the toggle to fullDayAbsenceDeduction, so it also
            // follows a change made somewhere else than in its own callback.
            auto *inner = column(content);
            inner->addWidget(marks::toggleField(
                c, Field::fullDayAbsenceDeduction,
                {u"calendar"_s, tr("خصم الغياب الكامل (راتب اليوم)"),
                    tr("عند الغياب بدون حضور: يُخصم راتب يوم كامل تلقائياً بعد نهاية الدوام. إيقافه يوقف الخصم التلقائي "
                       "لهذا الموظف فقط.")},
                c->fullDayAbsenceDeduction.get(), [c](bool on) { c->fullDayAbsenceDeduction.set(on); }, content));
        },
        box));
    layout->addWidget(section([this](QWidget *content) { _buildFlexibleHours(content); }, box));
    return box;
}

// Runs again on the same content when isMonthlySalary changes. A monthly salary ends with the
// first payout date; a daily wage returns before that field is made.
void AddEmployeePage::_buildSalaryKind(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    //: A label of the add employee page.
    layout->addWidget(fieldLabel(tr("نوع الراتب"), content));
    const bool monthly = c->isMonthlySalary.get();
    auto *track = new QWidget(content);
    track->setObjectName(u"salaryTypeTrack"_s);
    kit::paintCard(track, {segmentTrack(), QColor(), px(12), 0});
    auto *row = new QHBoxLayout(track);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    // The chips write a fixed value instead of flipping the current one, so a tap on the selected
    // chip asks for the state that is already there.
    auto *monthlyChip = new SegmentChip(
        //: A chip of the add employee page.
        tr("شهري"), monthly, [c] { c->isMonthlySalary.set(true); }, track);
    monthlyChip->setObjectName(u"salaryMonthlyChip"_s);
    auto *dailyChip = new SegmentChip(
        //: A chip of the add employee page.
        tr("يومي"), !monthly, [c] { c->isMonthlySalary.set(false); }, track);
    dailyChip->setObjectName(u"salaryDailyChip"_s);
    row->addWidget(monthlyChip, 1);
    row->addWidget(dailyChip, 1);
    // Only a change animates: the first build shows the state at once.
    if (content->property("builtOnce").toBool() && content->property("monthly").toBool() != monthly)
        (monthly ? monthlyChip : dailyChip)->animateIn();
    // Kept on content because it outlives the chips, and written after the comparison above, which
    // needs the previous value. Example: built with monthly true, then the daily chip is tapped;
    // the stored true differs from false, so the daily chip blends in.
    content->setProperty("builtOnce", true);
    content->setProperty("monthly", monthly);
    layout->addWidget(track);

    AuthInputField::Options options;
    options.keyboardType = Qt::ImhDigitsOnly;
    options.validator = new NumberFieldValidator(u"[0-9,]"_s, NumberFieldValidator::Grouping::thousands);
    options.suffix = marks::fieldSuffix(c, Field::salary, currencyText(), nullptr);
    auto *salary = new AuthInputField(c->salaryField, u"0"_s, options, nullptr);
    salary->setProperty("formField", u"salaryAmountField"_s);
    salary->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // Both kinds edit the same salaryField; switching changes the label above it and not the value
    // it is bound to.
    layout->addWidget(labelled(monthly ? tr("مقدار الراتب الشهري") : tr("مقدار الأجر اليومي"), salary, content));
    if (!monthly)
        return;
    AuthInputField::Options payOptions;
    // The text cannot be typed: a tap opens the date picker, and the field shows what
    // firstPaymentField holds.
    payOptions.readOnly = true;
    payOptions.onTap = [c] { platform::detach(c, c->pickFirstPayment()); };
    payOptions.suffix
        = marks::fieldSuffix(c, Field::firstSalaryPayout, glyph(u"calendar"_s, AppColors::bodyText(), 20), nullptr);
    auto *payment = new AuthInputField(c->firstPaymentField, tr("اضغط لاختيار التاريخ"), payOptions, nullptr);
    payment->setProperty("formField", u"firstPaymentField"_s);
    layout->addWidget(labelled(tr("تاريخ اول صرف"), payment, content));
}

// When the toggle is off the hours field is not created at all, rather than hidden. Its text
// belongs to flexibleHoursField in the controller, so removing the widget does not by itself clear
// it.
void AddEmployeePage::_buildFlexibleHours(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    const bool flexible = c->flexibleWorkHours.get();
    layout->addWidget(marks::toggleField(
        c, Field::flexibleWorkHours,
        {u"clock"_s, tr("دوام بمرونة الساعات"),
            tr("عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص "
               "الساعات فقط عند الانصراف.")},
        flexible, [c](bool on) { c->flexibleWorkHours.set(on); }, content));
    if (!flexible)
        return;
    AuthInputField::Options options;
    // The formatted number hint leaves room for part hours such as 7.5, unlike the digits-only
    // hint of the leave quotas.
    options.keyboardType = Qt::ImhFormattedNumbersOnly;
    //: A text of the add employee page.
    auto *hours = new AuthInputField(c->flexibleHoursField, tr("مثال: 8"), options, nullptr);
    hours->setProperty("formField", u"flexibleHoursField"_s);
    layout->addWidget(labelled(tr("عدد ساعات الدوام"), hours, content));
}

} // namespace corvantile
