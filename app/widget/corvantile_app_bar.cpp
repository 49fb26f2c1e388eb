/*
 * Lays out a fixed-height bar as a toolbar over a thin line, and makes a back button that a caller
 * may pass in as the leading element. The constructor places the leading widget, the actions and
 * the title in one grid row. The widgets in the options become children of the toolbar, so they
 * are deleted with the bar.
 */
#include "widget/corvantile_app_bar.h"

#include "utils/app_colors.h"
#include "widget/app_icon.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

CorvantileAppBar::CorvantileAppBar(const QString &title, Options options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"corvantileAppBar"_s);
    setLayoutDirection(Qt::RightToLeft);
    setFixedHeight(kPreferredHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fillBackground(this, options.backgroundColor.value_or(AppColors::surface()));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *toolbar = new QWidget(this);
    toolbar->setFixedHeight(kToolbarHeight);
    auto *grid = new QGridLayout(toolbar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    if (options.leading) {
        if (options.leadingWidth)
            options.leading->setFixedWidth(px(*options.leadingWidth));
        grid->addWidget(options.leading, 0, 0, Qt::AlignLeading | Qt::AlignVCenter);
    }
    // The middle column alone stretches, which pushes the leading widget and the actions to
    // opposite ends.
    grid->setColumnStretch(1, 1);
    // This layout has no parent until addLayout below, and that call is what moves the action
    // widgets into the toolbar.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(0);
    for (QWidget *action : std::as_const(options.actions))
        actions->addWidget(action);
    grid->addLayout(actions, 0, 2, Qt::AlignTrailing | Qt::AlignVCenter);
    if (!title.trimmed().isEmpty()) {
        MyText::Style style;
        style.color = AppColors::appBarTitle();
        style.fontWeight = QFont::DemiBold;
        style.textAlign = Qt::AlignHCenter;
        style.maxLines = 1;
        style.overflow = MyText::Overflow::Ellipsis;
        auto *titleText = new MyText(title, options.titleSize, style, toolbar);
        titleText->setObjectName(u"appBarTitle"_s);
        titleText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Spanning columns 0 to 2 centres the title on the whole bar; in column 1 alone it would
        // shift with the widths of its neighbours.
        grid->addWidget(titleText, 0, 0, 1, 3, Qt::AlignCenter);
    }
    column->addWidget(toolbar);

    auto *line = new QWidget(this);
    line->setObjectName(u"appBarBottomLine"_s);
    line->setFixedHeight(1);
    kit::paintCard(line, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    column->addWidget(line);
}

// Keeps the layout's width but reports the height that the constructor fixes, 56 + 1 = 57.
QSize CorvantileAppBar::sizeHint() const
{
    return {QWidget::sizeHint().width(), kPreferredHeight};
}

QAbstractButton *CorvantileAppBar::leadingBack(std::function<void()> onPressed, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"backButton"_s);
    //: A text of the corvantile app bar.
    const QString back = tr("رجوع");
    button->setAccessibleName(back);
    button->setToolTip(back);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(AppIcon::icon(AppIcon::Glyph::BackChevron, QColor(0, 0, 0, qRound(255 * 0.87)), 22));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(kToolbarHeight, kToolbarHeight);
    // The button is the connection's context, so the handler goes away with it. A given onPressed
    // replaces the pop, so it has to close the route itself if that is wanted; with no current
    // navigator the click does nothing.
    QObject::connect(button, &QToolButton::clicked, button, [onPressed = std::move(onPressed)] {
        if (onPressed) {
            onPressed();
            return;
        }
        if (auto *navigator = platform::Navigator::current())
            navigator->pop();
    });
    return button;
}

} // namespace corvantile

#include "moc_corvantile_app_bar.cpp"
