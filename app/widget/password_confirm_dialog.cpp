/*
 * Builds a right-to-left card with a heading, a label, a masked line edit and a row of two
 * buttons. It neither closes itself nor checks the input: a click becomes confirmed() with the
 * field's text, which may be empty, or cancelled(), and the receiver of these signals does the
 * rest.
 */
#include "widget/password_confirm_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Read once during static initialisation, so the colour stays the same for the whole run.
const QColor kDanger = AppColors::failureText();

} // namespace

PasswordConfirmDialog::PasswordConfirmDialog(const QString &title, const QString &fieldLabel,
    const QString &cancelLabel, const QString &confirmLabel, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"passwordConfirmDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(16), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(20), px(20), px(20), px(16));
    column->setSpacing(px(12));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    auto *heading = new MyText(title, 18, titleStyle, this);
    heading->setObjectName(u"passwordDialogTitle"_s);
    column->addWidget(heading);
    MyText::Style labelStyle;
    labelStyle.color = AppColors::bodyText();
    column->addWidget(new MyText(fieldLabel, 13, labelStyle, this));
    _field = new QLineEdit(this);
    _field->setObjectName(u"currentPasswordField"_s);
    _field->setEchoMode(QLineEdit::Password);
    _field->setLayoutDirection(Qt::RightToLeft);
    _field->setMinimumHeight(px(44));
    kit::makeField(_field, {AppColors::surface(), AppColors::border(), px(10), 1}, QMargins(px(10), 0, px(10), 0));
    column->addWidget(_field);

    // Created without a parent; addLayout() below hands it to the column, which owns it from then
    // on.
    auto *buttons = new QHBoxLayout;
    // In the right-to-left direction the stretch fills the right side and pushes the buttons to
    // the left end, with confirm outermost.
    buttons->addStretch(1);
    auto *cancel = new QPushButton(cancelLabel, this);
    cancel->setObjectName(u"passwordDialogCancel"_s);
    cancel->setFlat(true);
    auto *confirm = new QPushButton(confirmLabel, this);
    confirm->setObjectName(u"passwordDialogConfirm"_s);
    confirm->setDefault(true);
    confirm->setFlat(true);
    cancel->setFont(appFontFor(cancelLabel, px(14), QFont::DemiBold));
    confirm->setFont(appFontFor(confirmLabel, px(14), QFont::Bold));
    kit::setTextColour(confirm, kDanger);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &PasswordConfirmDialog::cancelled);
    // The text is read at the moment of the click, so edits made up to then count. The field keeps
    // its text afterwards.
    connect(confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(_field->text()); });
}

PasswordConfirmDialog::~PasswordConfirmDialog() = default;

} // namespace corvantile

#include "moc_password_confirm_dialog.cpp"
