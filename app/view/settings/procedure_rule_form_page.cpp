/*
 * Builds the page on which a procedure rule is created or edited. The constructor makes the
 * controller from the route argument; build then asks it whether the rule is for arrival or
 * departure and whether it is new, and picks the title, labels, hints and button text accordingly.
 * The fields are handed the controller's text values to work on, so the page keeps no input of its
 * own, and the save button only starts the controller's submit.
 */
#include "view/settings/procedure_rule_form_page.h"

#include "controller/settings/procedure_rule_form_controller.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "view/settings/procedure_rule_reason_field.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/page_frame.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::ProcedureRuleFormPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;
using W = AttendanceSettingsWidgets;

namespace {

const QColor kHint = AppColors::grayMuted();

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    return W::text(text, 14, 800, AppColors::bodyText().name(), parent);
}

// The first call sets the font and colour, then the text is replaced by HTML, since QLabel has no
// line-height setting of its own. Escaping keeps the text literal: "a < b" goes in as "a &lt; b"
// and is not read as a tag.
QLabel *hintLine(const QString &text, QWidget *parent)
{
    QLabel *label = W::text(text, 12, 500, kHint.name(), parent);
    label->setText(u"<div style=\"line-height:135%\">%1</div>"_s.arg(text.toHtmlEscaped()));
    return label;
}

QLabel *affix(const QString &text, QWidget *parent)
{
    QLabel *label = W::text(text, 14, 700, AppColors::bodyText().name(), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The controller is created here and not in build, so the form's texts live outside the widgets
// that build makes. As a child of the page it is deleted with it.
ProcedureRuleFormPage::ProcedureRuleFormPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new ProcedureRuleFormController(argument, this))
{
    setObjectName(u"procedureRuleFormPage"_s);
    setLayoutDirection(Qt::RightToLeft);
}

ProcedureRuleFormPage::~ProcedureRuleFormPage() = default;

void ProcedureRuleFormPage::build(QWidget *content)
{
    ProcedureRuleFormController &c = *_controller;
    const bool arrival = c.isArrival();
    PageFrame::Options options;
    //: A title of the procedure rule form page.
    options.title = c.isEditing() ? tr("تعديل القاعدة") : tr("اضافة قاعدة جديدة");
    options.margins = QMargins(px(16), px(14), px(16), px(24));
    options.spacing = px(8);
    const PageFrame frame(content, options);
    QWidget *body = frame.body();
    QVBoxLayout *list = frame.column();
    QLabel *kind = W::text(
        arrival ? tr("نوع القاعدة: الوصول") : tr("نوع القاعدة: المغادرة"), 12, 600, AppColors::bodyText().name(), body);
    kind->setObjectName(u"kindText"_s);
    list->addWidget(kind);
    //: A label of the procedure rule form page.
    list->addWidget(fieldLabel(tr("سبب الخصم"), body));
    // The field writes each edit straight into reasonText. Only the sample hint depends on the
    // kind of rule.
    list->addWidget(new ProcedureRuleReasonField(
        c.reasonText, arrival ? tr("مثال: تأخر الوصول") : tr("مثال: مغادرة مبكرة"), kHint, body));
    // Comes on top of the column's own spacing, so that the groups stand further apart than the
    // label, hint and field inside one.
    list->addSpacing(px(8));
    _buildMinutes(list, body);
    list->addSpacing(px(8));
    _buildAmount(list, body);
    list->addSpacing(px(16));
    const bool editing = c.isEditing();
    //: The button of the procedure rule form that saves an edited rule.
    const QString saveText = tr("حفظ التعديلات");
    //: The button of the procedure rule form that makes the new rule.
    const QString createText = tr("انشاء القاعدة");
    // The label depends on whether a rule is being edited, and the saving state is read here,
    // while the button is being made.
    QPushButton *save = W::busyButton(u"saveRuleButton"_s, editing ? saveText : createText, c.saving.get(), body);
    // submit returns a task, which a slot can't await, so detach takes it over.
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->submit()); });
    list->addWidget(save);
    // Takes up the height left over, so the form stays at the top of a tall page.
    list->addStretch(1);
}

// One number field serves both kinds, but its meaning differs, as the hints say. For arrival it
// counts the minutes after the start of work; for departure, the minutes left until the saved end.
// With an end at 16:00, leaving at 15:45 is a difference of 15.
void ProcedureRuleFormPage::_buildMinutes(QVBoxLayout *list, QWidget *parent)
{
    const bool arrival = _controller->isArrival();
    list->addWidget(fieldLabel(arrival ? tr("الحد الأدنى للتأخير") : tr("الحد الأدنى للمغادرة المبكرة"), parent));
    list->addWidget(hintLine(arrival ? tr("عدد الدقائق بعد بداية الدوام يُعد تأخراً يخضع لهذا الخصم.")
                                     : tr("الفرق بالدقائق بين وقت انتهاء الدوام المحفوظ ووقت مغادرة الموظف الفعلي "
                                          "(مغادرة قبل الوقت المعتمد)."),
        parent));
    AuthInputField::Options options;
    // This steers an on-screen keyboard towards digits. It does not filter a hardware keyboard, so
    // the page makes no promise about what minutesText holds.
    options.keyboardType = Qt::ImhDigitsOnly;
    auto *clock = new QLabel(parent);
    clock->setPixmap(assetIcon(u"clock"_s, kHint, px(20), parent->devicePixelRatioF()));
    clock->setAlignment(Qt::AlignCenter);
    options.prefix = clock;
    //: A text of the procedure rule form page.
    options.suffix = affix(tr("دقيقة"), parent);
    auto *field = new AuthInputField(_controller->minutesText, u"10"_s, options, parent);
    // The name goes on the inner line edit, so a lookup by name finds the editor and not the frame
    // around it.
    field->lineEdit()->setObjectName(u"minutesEdit"_s);
    list->addWidget(field);
}

// Built like the minutes field, with the currency as suffix and no prefix. Thousands grouping is
// switched on only here, since amounts run into the thousands.
void ProcedureRuleFormPage::_buildAmount(QVBoxLayout *list, QWidget *parent)
{
    //: A label of the procedure rule form page.
    list->addWidget(fieldLabel(tr("مقدار الخصم"), parent));
    list->addWidget(hintLine(tr("المبلغ بالدينار العراقي."), parent));
    AuthInputField::Options options;
    options.keyboardType = Qt::ImhDigitsOnly;
    options.groupsThousands = true;
    //: A text of the procedure rule form page.
    options.suffix = affix(tr("د.ع"), parent);
    auto *field = new AuthInputField(_controller->amountText, u"5000"_s, options, parent);
    field->lineEdit()->setObjectName(u"amountEdit"_s);
    list->addWidget(field);
}

} // namespace corvantile

#include "moc_procedure_rule_form_page.cpp"
