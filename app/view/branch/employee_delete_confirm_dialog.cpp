/*
 * Builds a right-to-left card with a heading, a question and two buttons, and reports the choice
 * through one signal. Both constructors end in the same layout code, the shorter one only
 * supplying the texts for a single employee. A click emits answered() and does nothing more: the
 * widget neither deletes anything nor closes itself, so its listener has to do both.
 */
#include "view/branch/employee_delete_confirm_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

// Delegates to the general constructor. tr() is static, so it can be called here before the object
// exists. The name replaces %1 between the quotation marks.
EmployeeDeleteConfirmDialog::EmployeeDeleteConfirmDialog(const QString &employeeName, QWidget *parent)
    : EmployeeDeleteConfirmDialog(
        //: The title of the prompt that deletes one employee.
        EmployeeDeleteConfirmDialog::tr("تأكيد الحذف"),
        EmployeeDeleteConfirmDialog::tr("هل أنت متأكد من حذف «%1»؟").arg(employeeName), parent)
{ }

EmployeeDeleteConfirmDialog::EmployeeDeleteConfirmDialog(
    const QString &heading, const QString &message, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"employeeDeleteDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(14), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(22), px(20), px(22), px(16));
    column->setSpacing(px(12));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    auto *title = new MyText(heading, 17, titleStyle, this);
    title->setObjectName(u"employeeDeleteTitle"_s);
    column->addWidget(title);
    MyText::Style questionStyle;
    questionStyle.color = AppColors::bodyText();
    auto *question = new MyText(message, 14, questionStyle, this);
    question->setObjectName(u"employeeDeleteQuestion"_s);
    column->addWidget(question);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(8));
    //: A button of the employee delete confirm dialog.
    const QString cancelText = tr("إلغاء");
    _cancel = new QPushButton(cancelText, this);
    _cancel->setObjectName(u"employeeDeleteCancel"_s);
    // Enter keeps the employee: deleting takes a press of its own.
    _cancel->setDefault(true);
    // The font is chosen from the button's own text, which is why each label is kept in a variable
    // and used twice.
    _cancel->setFont(appFontFor(cancelText, platform::pxFont(14), QFont::DemiBold));
    kit::makeTextButton(_cancel, AppColors::primary(), {px(14), px(8)});
    //: A text of the employee delete confirm dialog.
    const QString deleteText = tr("حذف");
    _delete = new QPushButton(deleteText, this);
    _delete->setObjectName(u"employeeDeleteConfirm"_s);
    _delete->setFont(appFontFor(deleteText, platform::pxFont(14), QFont::Bold));
    kit::makeFilled(_delete, AppColors::failureText(), px(10));
    kit::setPadding(_delete, QSize(px(18), px(8)));
    // Right-to-left order puts cancel at the right edge with delete to its left. The stretch added
    // last takes the remaining width on the left.
    buttons->addWidget(_cancel);
    buttons->addWidget(_delete);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // Each button gives a fixed answer, so a listener needs only the flag and not the button.
    connect(_cancel, &QPushButton::clicked, this, [this] { Q_EMIT answered(false); });
    connect(_delete, &QPushButton::clicked, this, [this] { Q_EMIT answered(true); });
}

EmployeeDeleteConfirmDialog::~EmployeeDeleteConfirmDialog() = default;

} // namespace corvantile

#include "moc_employee_delete_confirm_dialog.cpp"
