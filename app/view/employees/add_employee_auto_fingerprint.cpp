/*
 * Builds the card for automatic instant fingerprint requests: a header with a status pill and a
 * switch, an optional bulk-apply chip, and a body that depends on the switch. The state lives in
 * the controller; this code reads it while building and sends changes back through callbacks. When
 * off, the body is one explanatory note; when on, it holds the send time, the weekdays, the
 * response minutes and the optional deduction. Which body appears is decided during the build, so
 * switching between them takes another build.
 */
#include "view/employees/add_employee_page.h"

#include "utils/app_colors.h"
#include "view/employees/add_employee_form_parts.h"
#include "view/employees/employee_bulk_apply_marks.h"
#include "view/employees/employee_working_weekdays_picker.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace marks = employee_bulk_apply_marks;
using Field = EmployeeBulkApplyField;
using add_employee_form::column;
using add_employee_form::divider;
using add_employee_form::glyph;
using add_employee_form::makeBold;
using add_employee_form::note;
using add_employee_form::textStyle;
using add_employee_form::timeFieldTile;

// The third tab's automatic instant fingerprint section.
void AddEmployeePage::_buildAutoInstantFingerprint(QWidget *content)
{
    // A plain pointer lets the lambdas below capture the controller without capturing the page.
    // The controller must therefore live as long as the widgets that call them.
    AddEmployeeController *c = &_c();
    auto *layout = column(content);
    auto *box = new QWidget(content);
    box->setObjectName(u"autoInstantFingerprintCard"_s);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.35F);
    kit::paintCard(box, {AppColors::surface(), tint, px(16), 1});
    auto *inner = column(box, 0, 0);
    // Read once, so the pill, the switch and the body of one build agree.
    const bool on = c->autoIfpEnabled.get();
    const QString description = tr("عند التفعيل: تُرسل بصمة فورية تلقائياً للموظف في الوقت والأيام المحددة.");

    auto *header = new QWidget(box);
    header->setObjectName(u"autoIfpHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    // The selector must match the object name set above, and it keeps the gradient off the
    // header's children. Only the top corners are rounded, with the same radius of 16 as the card,
    // so the header follows the card's outline. The gradient runs from the top right to the bottom
    // left. The first arg call fills both %1 marks.
    header->setStyleSheet(u"#autoIfpHeader { border-top-left-radius: %1px; border-top-right-radius: %1px; background: "
                          u"qlineargradient(x1:1, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }"_s.arg(px(16))
                              .arg(AppColors::illustrationBg().name(), AppColors::surface().name()));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(px(14), px(14), px(14), px(14));
    row->setSpacing(px(12));
    auto *iconTile = glyph(u"center_focus"_s, Qt::white, 22, header);
    iconTile->setFixedSize(px(44), px(44));
    kit::paintCard(iconTile, {AppColors::primary(), QColor(), px(12), 0});
    row->addWidget(iconTile, 0, Qt::AlignTop);
    // Made without a parent; addLayout below hands it to the row.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(3));
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(px(8));
    titleLine->addWidget(new MyText(
        //: A text of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        tr("بصمة فورية"), 15, textStyle(AppColors::titleText(), QFont::ExtraBold), header));
    // The alpha of 12 % goes on a copy of the colour, so the pill's text stays at full strength.
    QColor pillTint = AppColors::primary();
    pillTint.setAlphaF(0.12F);
    //: The pill of the new employee form's instant fingerprint section when it is on.
    const QString onText = tr("مفعّل");
    //: The pill of the new employee form's instant fingerprint section when it is off.
    const QString offText = tr("غير مفعّل");
    auto *status = new QLabel(on ? onText : offText, header);
    status->setObjectName(u"autoIfpStatusPill"_s);
    makeBold(status);
    kit::setTextColour(status, on ? AppColors::primary() : AppColors::bodyText());
    kit::paintBadge(status, {on ? pillTint : AppColors::subtleBorder(), QColor(), px(10), 0}, QSize(8, 2));
    titleLine->addWidget(status);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    texts->addWidget(new MyText(tr("بصمة فورية تلقائية"), 13, textStyle(AppColors::primary(), QFont::Bold), header));
    texts->addWidget(note(description, header));
    // The stretch gives the texts the spare width and pushes the switch to the far end of the row.
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(header);
    toggle->setObjectName(u"autoIfpSwitch"_s);
    toggle->setLabel(tr("بصمة فورية تلقائية"));
    // Set before the connection below, so the initial state is not written back to the controller.
    toggle->setChecked(on);
    // The controller is the context object, so the connection ends when either it or the switch is
    // destroyed.
    connect(toggle, &ToggleSwitch::toggled, c, [c](bool value) { c->autoIfpEnabled.set(value); });
    row->addWidget(toggle, 0, Qt::AlignTop);
    inner->addWidget(header);

    // Without a chip the divider is left out as well, so no empty row remains.
    if (QWidget *chip = marks::iconChip(c, Field::autoInstantFingerprint, box)) {
        inner->addWidget(divider(box));
        auto *chipRow = new QHBoxLayout;
        chipRow->setContentsMargins(px(14), px(8), px(14), px(8));
        chipRow->addWidget(chip, 0, Qt::AlignLeading);
        chipRow->addStretch(1);
        inner->addLayout(chipRow);
    }

    auto *body = new QWidget(box);
    auto *bodyLayout = column(body, 14, 8);
    // With the section off the inputs are not created at all, rather than shown disabled. The
    // fields they edit belong to the controller, not to these widgets.
    if (!on) {
        auto *offNote = new QWidget(body);
        offNote->setObjectName(u"autoIfpOffNote"_s);
        kit::paintCard(offNote, {AppColors::pageBackground(), AppColors::border(), px(12), 1});
        auto *line = new QHBoxLayout(offNote);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        line->addWidget(glyph(u"clock"_s, AppColors::mutedText(), 18, offNote), 0, Qt::AlignTop);
        line->addWidget(note(description, offNote), 1);
        bodyLayout->addWidget(offNote);
    } else {
        // Makes a heading with a 4 by 16 accent bar and returns it unplaced, so the caller has to
        // add it to the layout. The body pointer is captured to serve as the parent.
        const auto caption = [body](const QString &text) {
            auto *line = new QWidget(body);
            auto *r = new QHBoxLayout(line);
            r->setContentsMargins(0, px(4), 0, 0);
            r->setSpacing(px(8));
            auto *bar = new QWidget(line);
            bar->setFixedSize(px(4), px(16));
            kit::paintCard(bar, {AppColors::primary(), QColor(), 2, 0});
            r->addWidget(bar);
            r->addWidget(new MyText(text, 14, textStyle(AppColors::titleText(), QFont::Bold), line), 1);
            return line;
        };
        //: A text of the add employee page.
        const QString sendTime = tr("وقت الإرسال");
        bodyLayout->addWidget(caption(sendTime));
        // false picks the bordered look of the tile. The time label is the text at build time, and
        // a tap starts the controller's picking task detached, with the controller as its context.
        bodyLayout->addWidget(timeFieldTile(
            u"autoIfpTimeTile"_s, sendTime, c->autoIfpTimeLabel(), false,
            [c] { platform::detach(c, c->pickAutoIfpTime()); }, body));
        //: A text of the add employee page.
        bodyLayout->addWidget(caption(tr("أيام الإرسال")));
        // The picker gets the toggles as they are now and passes a change on to the controller. It
        // is created without a parent and handed to fieldWrap together with body.
        auto *days = new EmployeeWorkingWeekdaysPicker(
            c->autoIfpWeekdayToggles.get(), [c](int r, bool value) { c->toggleAutoIfpWeekday(r, value); });
        days->setObjectName(u"autoIfpWeekdaysPicker"_s);
        days->setProperty("formField", u"autoIfpWeekdaysPicker"_s);
        // The same field key as for the chip above, so both refer to one bulk-apply entry.
        bodyLayout->addWidget(marks::fieldWrap(nullptr, Field::autoInstantFingerprint, days, body));
        bodyLayout->addWidget(caption(tr("مدة الاستجابة (دقائق)")));
        auto *hint = new QWidget(body);
        hint->setObjectName(u"autoIfpHintBox"_s);
        kit::paintCard(hint, {AppColors::selectedBackground(), QColor(), px(10), 0});
        auto *hintLine = new QHBoxLayout(hint);
        hintLine->setContentsMargins(px(10), px(8), px(10), px(8));
        hintLine->addWidget(glyph(u"info"_s, AppColors::primary(), 16, hint), 0, Qt::AlignTop);
        hintLine->addWidget(new MyText(tr("مهلة استجابة الموظف للبصمة؛ عند انتهائها دون تسجيل البصمة يُطبَّق الخصم حسب "
                                          "إعداد «مبلغ الخصم» أدناه."),
                                12, textStyle(AppColors::secondaryText()), hint),
            1);
        bodyLayout->addWidget(hint);
        // The digits-only value is a hint for the input method; no lower or upper limit for the
        // minutes is set here.
        AuthInputField::Options numeric;
        numeric.keyboardType = Qt::ImhDigitsOnly;
        auto *duration = new AuthInputField(c->autoIfpDurationField, u"5"_s, numeric, body);
        // The property repeats the name of the controller's member, as it does for the deduction
        // below; keep the two in step when renaming.
        duration->setProperty("formField", u"autoIfpDurationField"_s);
        bodyLayout->addWidget(duration);
        bodyLayout->addWidget(caption(tr("مبلغ الخصم (اختياري)")));
        auto *rules = new QWidget(body);
        rules->setObjectName(u"autoIfpDeductionRules"_s);
        kit::paintCard(rules, {AppColors::pageBackground(), AppColors::border(), px(12), 1});
        auto *rulesColumn = column(rules, 10, 8);
        const QColor teal = AppColors::tealBright();
        // These rows only explain the deduction field; no amount is computed here. By their text,
        // 0 takes nothing, a number is taken once when the time runs out, and an empty field takes
        // the per-minute attendance deduction times the response minutes, for example 100 x 5 =
        // 500 in one sum. Empty and 0 therefore mean different things and must not be folded into
        // one value.
        const struct
        {
            QString icon;
            QColor color;
            QString text;
        } ruleRows[] {{u"remove_circle"_s, AppColors::mutedText(), tr("0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة.")},
            {u"credit_card"_s, AppColors::primary(), tr("مبلغ محدد — يُخصم هذا المبلغ مرة واحدة عند انتهاء المهلة.")},
            {u"clock"_s, teal, tr("فارغ — عند انتهاء المهلة: (خصم الحضور/الدقيقة × مدة الاستجابة) دفعة واحدة.")}};
        for (const auto &rule : ruleRows) {
            auto *line = new QHBoxLayout;
            line->setSpacing(px(8));
            // Only this copy gets the alpha; rule.color still paints the icon at full strength.
            QColor tile = rule.color;
            tile.setAlphaF(0.12F);
            auto *icon = glyph(rule.icon, rule.color, 16, rules);
            icon->setFixedSize(px(28), px(28));
            kit::paintCard(icon, {tile, QColor(), px(8), 0});
            line->addWidget(icon, 0, Qt::AlignTop);
            line->addWidget(new MyText(rule.text, 12, textStyle(AppColors::secondaryText()), rules), 1);
            rulesColumn->addLayout(line);
        }
        bodyLayout->addWidget(rules);
        AuthInputField::Options deductionOptions;
        // Unlike the digits-only hint of the minutes, this one also admits a decimal point and a
        // minus sign.
        deductionOptions.keyboardType = Qt::ImhFormattedNumbersOnly;
        deductionOptions.groupsThousands = true;
        auto *deduction = new AuthInputField(c->autoIfpDeductionField,
            //: A text of the add employee page.
            //: Stays Arabic in the Kurdish interface too.
            tr("مثال: 5000"), deductionOptions, body);
        deduction->setProperty("formField", u"autoIfpDeductionField"_s);
        bodyLayout->addWidget(deduction);
    }
    // Both branches fill the same body, so it is added once here.
    inner->addWidget(body);
    layout->addWidget(box);
}

} // namespace corvantile
