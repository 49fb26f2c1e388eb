/*
 * Builds the controls that let the employee form start a bulk apply from a field. The chip is the
 * shared piece: iconChip returns null unless the form is editing, and the suffix and wrapper
 * builders use that null to leave it out. The toggle card makes the same check itself and shows a
 * strip instead. Chip and strip clicks both end in openDialog, which checks the form again because
 * it may have gone or left edit mode since the control was built.
 */
#include "view/employees/employee_bulk_apply_marks.h"

#include "controller/employees/add_employee_controller.h"
#include "utils/app_colors.h"
#include "view/employees/employee_bulk_apply_dialog.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile::employee_bulk_apply_marks {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

QString applyText()
{
    //: A text of the employee bulk apply marks.
    return QCoreApplication::translate("EmployeeBulkApplyMarks", "تطبيق التعديل");
}

// Appends the field's enum number to the prefix, so a field with value 3 gets "bulkApplyChip3".
// Reordering the enum therefore changes the object names.
QString objectNameFor(const char *prefix, EmployeeBulkApplyField field)
{
    return QString::fromLatin1(prefix) + QString::number(static_cast<int>(field));
}

// Text and colours are chosen once, from the value passed when the label is built.
QWidget *pill(bool on, QWidget *parent)
{
    QColor tint = AppColors::primary();
    // The tint is the primary colour at 12 % opacity, used as the background of the "on" pill
    // only.
    tint.setAlphaF(0.12F);
    //: The pill of a setting that is on, in the summary of a bulk change to the chosen employees.
    const QString onText = QCoreApplication::translate("EmployeeBulkApplyMarks", "مفعّل");
    //: The pill of a setting that is off, in the summary of a bulk change to the chosen employees.
    const QString offText = QCoreApplication::translate("EmployeeBulkApplyMarks", "غير مفعّل");
    auto *label = new QLabel(on ? onText : offText, parent);
    label->setObjectName(u"onOffPill"_s);
    QFont font = label->font();
    font.setPixelSize(px(11));
    font.setWeight(QFont::Bold);
    label->setFont(font);
    kit::setTextColour(label, on ? AppColors::primary() : AppColors::bodyText());
    kit::paintBadge(label, {on ? tint : AppColors::subtleBorder(), QColor(), px(10), 0}, QSize(8, 2));
    return label;
}

} // namespace

void openDialog(AddEmployeeController *form, EmployeeBulkApplyField field)
{
    // Nothing here waits for the dialog to close: its task is handed to detach together with the
    // form, and the click handler returns.
    if (form && form->isEditing())
        platform::detach(form, EmployeeBulkApplyDialog::open(form, field));
}

QWidget *iconChip(AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *parent)
{
    if (!form || !form->isEditing())
        return nullptr;
    auto *chip = new QToolButton(parent);
    chip->setObjectName(objectNameFor("bulkApplyChip", field));
    chip->setToolTip(applyText());
    chip->setAccessibleName(applyText());
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedSize(px(30), px(30));
    chip->setIcon(QIcon(assetIcon(u"content_copy"_s, AppColors::primary(), px(16), 2.0)));
    chip->setIconSize(QSize(px(16), px(16)));
    kit::makeIconButton(chip, {AppColors::selectedBackground(), QColor(), px(8), 0});
    // The form can be destroyed while the button still exists. The guard then turns null, and
    // openDialog does nothing instead of using a dangling pointer.
    QPointer guard(form);
    QObject::connect(chip, &QToolButton::clicked, chip, [guard, field] { openDialog(guard, field); });
    return chip;
}

QWidget *fieldSuffix(AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *trailing, QWidget *parent)
{
    // The chip is built without a parent because the suffix widget is created only if there is a
    // chip to put in it. It must be given to the suffix below, or nothing would own it.
    QWidget *chip = iconChip(form, field, nullptr);
    if (!chip)
        return trailing;
    // From here on the result is a new widget that owns both the chip and the trailing element, so
    // the caller should place the suffix, not the trailing element.
    auto *suffix = new QWidget(parent);
    auto *row = new QHBoxLayout(suffix);
    row->setContentsMargins(px(6), 0, px(6), 0);
    row->setSpacing(px(6));
    chip->setParent(suffix);
    row->addWidget(chip);
    if (trailing) {
        auto *separator = new QWidget(suffix);
        // The separator is one unscaled pixel wide; only its height follows the design scale.
        separator->setFixedSize(1, px(22));
        kit::paintCard(separator, {AuthInputField::fieldBorder(), QColor(), 0, 0});
        row->addWidget(separator);
        trailing->setParent(suffix);
        row->addWidget(trailing);
    }
    return suffix;
}

// The wrapped widget must not be null, and it moves into the frame, which then owns it. The frame
// is built in either mode; outside edit mode just the chip above it is absent.
QWidget *fieldWrap(AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *wrapped, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(6));
    // Leading alignment follows the layout direction, so the chip sits at the right edge in a
    // right-to-left form. It also keeps the chip from being centred across the column.
    if (QWidget *chip = iconChip(form, field, holder))
        column->addWidget(chip, 0, Qt::AlignLeading);
    auto *frame = new QWidget(holder);
    frame->setObjectName(objectNameFor("bulkApplyWrap", field));
    kit::paintCard(frame, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1});
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(px(10), px(10), px(10), px(10));
    wrapped->setParent(frame);
    inside->addWidget(wrapped);
    column->addWidget(frame);
    return holder;
}

QWidget *toggleField(AddEmployeeController *form, EmployeeBulkApplyField field, const ToggleTexts &texts, bool value,
    std::function<void(bool)> onChanged, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(objectNameFor("bulkApplyToggle", field));
    kit::paintCard(card, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(12), px(10), px(12), px(12));
    column->setSpacing(px(8));
    // The strip and its divider are added before the title row, so they head the card. Outside
    // edit mode, or with a null form, the card starts directly with the title row.
    if (form && form->isEditing()) {
        auto *strip = new TapTile(card);
        strip->setObjectName(objectNameFor("bulkApplyStrip", field));
        auto *line = new QHBoxLayout(strip);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(px(6));
        auto *copy = new QLabel(strip);
        copy->setPixmap(assetIcon(u"content_copy"_s, AppColors::primary(), px(16), card->devicePixelRatioF()));
        line->addWidget(copy);
        MyText::Style stripStyle;
        stripStyle.color = AppColors::primary();
        stripStyle.fontWeight = QFont::Bold;
        // The stretch factor of 1 gives the text the spare width and pushes the chevron to the far
        // end.
        line->addWidget(new MyText(applyText(), 13, stripStyle, strip), 1);
        auto *chevron = new QLabel(strip);
        chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::primary(), px(16), card->devicePixelRatioF()));
        line->addWidget(chevron);
        // As with the chip, the handler holds a guarded pointer because the strip may outlive the
        // form.
        QPointer guard(form);
        QObject::connect(strip, &TapTile::tapped, strip, [guard, field] { openDialog(guard, field); });
        column->addWidget(strip);
        auto *divider = new QWidget(card);
        divider->setFixedHeight(1);
        kit::paintCard(divider, {AuthInputField::fieldBorder(), QColor(), 0, 0});
        column->addWidget(divider);
    }
    // The row layout starts without a parent and is owned by the column once addLayout takes it;
    // its widgets already belong to the card.
    auto *head = new QHBoxLayout;
    head->setSpacing(px(10));
    auto *iconTile = new QLabel(card);
    iconTile->setFixedSize(px(36), px(36));
    iconTile->setAlignment(Qt::AlignCenter);
    iconTile->setPixmap(assetIcon(texts.icon, AppColors::primary(), px(18), card->devicePixelRatioF()));
    kit::paintCard(iconTile, {AppColors::selectedBackground(), QColor(), px(10), 0});
    head->addWidget(iconTile, 0, Qt::AlignTop);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::titleText();
    titleStyle.fontWeight = QFont::Bold;
    head->addWidget(new MyText(texts.title, 14, titleStyle, card), 1);
    head->addWidget(pill(value, card), 0, Qt::AlignVCenter);
    auto *toggle = new ToggleSwitch(card);
    toggle->setObjectName(objectNameFor("bulkApplySwitch", field));
    toggle->setLabel(texts.title);
    // The initial value is set before the signal is connected, so building the card never reports
    // a change to the caller.
    toggle->setChecked(value);
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [onChanged = std::move(onChanged)](bool on) {
        // Calling an empty std::function would throw, so a card without a handler just ignores the
        // change.
        if (onChanged)
            onChanged(on);
    });
    head->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addLayout(head);
    MyText::Style descriptionStyle;
    descriptionStyle.color = AuthInputField::hintGrey();
    column->addWidget(new MyText(texts.description, 12, descriptionStyle, card));
    return card;
}

} // namespace corvantile::employee_bulk_apply_marks
