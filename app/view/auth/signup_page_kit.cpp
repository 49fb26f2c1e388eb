/*
 * Supplies the shared building blocks of the sign-up steps: texts, icons, input fields, the main
 * button and the page frame. A step calls runningWizard() first and stops on null, then passes its
 * bar and button to scaffold() and fills the returned column with intro() and labelledInput(). The
 * column helpers take their parent widget from the column, so that column must already be set on a
 * widget. Nothing is stored between calls except what the widgets and the controller hold.
 */
#include "view/auth/signup_page_kit.h"
#include "routes.h"
#include "widget/page_frame.h"

#include "controller/auth/register_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/signup_setup_app_bar.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::signup {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

QWidget *text(
    const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent, Qt::Alignment align)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    // An empty alignment leaves MyText's own default in place instead of overwriting it with no
    // alignment.
    if (align)
        style.textAlign = align;
    return new MyText(text, size, style, parent);
}

QWidget *fieldLabel(const QString &label, QWidget *parent)
{
    return text(label, 14, AppColors::appBarTitle(), QFont::DemiBold, parent);
}

// The parent must not be null, since its pixel ratio decides how sharply the icon is drawn. The
// size is used as given, so callers scale it with px() first. The name "building" makes the object
// name "buildingIcon".
QWidget *icon(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, size, parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(name + u"Icon"_s);
    return label;
}

AuthInputField *inputField(platform::Observable<QString> &value, const QString &hint, const QString &iconName,
    const QString &objectName, QWidget *parent, Qt::InputMethodHints keyboard, int maxLength)
{
    AuthInputField::Options options;
    options.keyboardType = keyboard;
    options.maxLength = maxLength;
    options.prefix = icon(iconName, AuthInputField::hintGrey(), px(20), parent);
    auto *field = new AuthInputField(value, hint, options, parent);
    // The name goes on the inner line edit, not on the AuthInputField around it, so a lookup by
    // this name finds the editor itself.
    field->lineEdit()->setObjectName(objectName);
    return field;
}

// The height is a design value and is scaled here, so pass 52 and not pxHeight(52). Busy is fixed
// for the life of the button: to change it, build a new one, as the location page does in a
// LiveSection.
QPushButton *primaryButton(const QString &label, int height, bool busy, QWidget *parent)
{
    auto *button = new QPushButton(busy ? QString() : label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(pxHeight(height));
    button->setEnabled(!busy);
    // The font is chosen from the label even when busy, although the button then shows no text.
    button->setFont(appFontFor(label, pxFont(16), QFont::Bold));
    kit::makeFilled(button, AppColors::primary(), pxRadius(14));
    if (busy)
        platform::ProgressRing::centreIn(button, Qt::white, qMax(16, px(22)))
            ->setObjectName(u"primaryButtonProgress"_s);
    return button;
}

// Content must not have a layout yet, as the outer one is installed on it here. The footer sits
// outside the scroll area, so the button stays in view while the fields scroll.
QVBoxLayout *scaffold(QWidget *content, QWidget *bar, QWidget *bottomButton)
{
    content->setObjectName(u"viewContent"_s);
    fillBackground(content, AppColors::surface());
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (bar)
        outer->addWidget(bar);
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::seeThrough(scroll);
    outer->addWidget(scroll, 1);
    auto *body = new QWidget();
    body->setObjectName(u"signupScrollBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, AppColors::surface());
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(px(24), pxHeight(20), px(24), pxHeight(20));
    auto *columnWidget = new QWidget(body);
    // On a wide window the column stops at this width and the layout centres it; the footer button
    // gets the same limit so that their edges line up.
    columnWidget->setMaximumWidth(px(520));
    centre->addWidget(columnWidget);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The scroll area takes ownership of body, which was made without a parent, and the layouts
    // are in place before it is handed over.
    scroll->setWidget(body);
    if (bottomButton) {
        auto *footer = new QWidget(content);
        auto *row = new QHBoxLayout(footer);
        row->setContentsMargins(px(24), pxHeight(10), px(24), pxHeight(18));
        bottomButton->setParent(footer);
        bottomButton->setMaximumWidth(px(520));
        row->addWidget(bottomButton);
        outer->addWidget(footer);
    }
    return column;
}

RegisterController *runningWizard(QWidget *content)
{
    if (auto *controller = platform::ControllerRegistry::instance().find<RegisterController>())
        return controller;
    content->setObjectName(u"viewContent"_s);
    fillBackground(content, AppColors::surface());
    QPointer<QWidget> alive(content);
    // The redirect waits for the event loop, because replacing the pages now would happen while
    // this one is still being built. With content as context the timer does nothing if content is
    // destroyed first.
    QTimer::singleShot(0, content, [alive] {
        if (!alive)
            return;
        if (auto *navigator = platform::Navigator::current())
            (void)navigator->replaceAll(routes::login);
    });
    return nullptr;
}

QWidget *stepBar(int step, QWidget *parent)
{
    return new SignupSetupAppBar(
        step,
        [] {
            // With no current navigator the back button simply does nothing.
            if (auto *navigator = platform::Navigator::current())
                navigator->pop();
        },
        Qt::white, parent);
}

void intro(QVBoxLayout *column, const QString &heading, const QString &subtitle, double headingSize)
{
    QWidget *parent = column->parentWidget();
    auto *title = text(heading, headingSize, AppColors::primary(), QFont::Bold, parent);
    title->setObjectName(u"signupHeading"_s);
    column->addWidget(title);
    column->addSpacing(pxHeight(6));
    auto *line = text(subtitle, 14, AppColors::bodyText(), QFont::Normal, parent);
    line->setObjectName(u"signupSubtitle"_s);
    column->addWidget(line);
    column->addSpacing(pxHeight(22));
}

void labelledField(QVBoxLayout *column, QWidget *label, QWidget *field)
{
    column->addWidget(label);
    column->addSpacing(pxHeight(8));
    column->addWidget(field);
}

void labelledInput(QVBoxLayout *column, const QString &label, platform::Observable<QString> &value, const QString &hint,
    const QString &iconName, const QString &objectName, Qt::InputMethodHints keyboard)
{
    QWidget *parent = column->parentWidget();
    QWidget *title = fieldLabel(label, parent);
    title->setObjectName(objectName + u"Label"_s);
    labelledField(column, title, inputField(value, hint, iconName, objectName, parent, keyboard));
}

} // namespace corvantile::signup
