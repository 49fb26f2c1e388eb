/*
 * A plain widget that acts as a button in the shape of an input field. The constructor fills the
 * widget with one framed box holding the icon and the text, and a left release inside the widget
 * runs the stored action.
 */
#include "view/tasks/task_tap_field.h"

#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace corvantile {

TaskTapField::TaskTapField(const QString &text, const QString &iconName, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _text(text)
    , _onTap(std::move(onTap))
{
    // Puts the icon, which is added first, at the right end with the text to its left.
    setLayoutDirection(Qt::RightToLeft);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(platform::px(52));
    auto *box = new QFrame(this);
    box->setObjectName(u"tapFieldBox"_s);
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), platform::pxRadius(12)});
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(platform::px(6), 0, platform::px(6), 0);
    row->setSpacing(platform::px(4));
    auto *icon = new QLabel(box);
    icon->setPixmap(assetIcon(iconName, AuthInputField::hintGrey(), platform::px(20), devicePixelRatioF()));
    row->addWidget(icon);
    MyTextStyle style;
    style.color = AppColors::appBarTitle();
    style.maxLines = 1;
    style.overflow = MyTextStyle::Overflow::Ellipsis;
    // The stretch gives the text all the width the icon leaves; a longer text ends in an ellipsis
    // on its single line.
    row->addWidget(new MyText(text, 16, style, box), 1);
}

TaskTapField::~TaskTapField() = default;

void TaskTapField::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on release, so sliding off the field before letting go cancels the tap. An empty action
    // is skipped. The action runs before the base handler, so it must not delete this widget
    // directly; deleteLater is fine.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_task_tap_field.cpp"
