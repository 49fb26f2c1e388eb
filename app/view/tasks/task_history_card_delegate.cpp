/*
 * Paints an employee card straight onto the list's viewport, without child widgets. The texts and
 * the picture address come from the model's roles, while the picture itself and its opacity come
 * from the picture store the model owns. The picture and the pill are placed first, at the two
 * ends, and the name and job title share the width left between them.
 */
#include "view/tasks/task_history_card_delegate.h"

#include "utils/app_colors.h"
#include "view/tasks/task_history_list_model.h"
#include "view/tasks/task_reading_card_painter.h"
#include "view/tasks/task_reading_pictures.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using platform::px;

// The model is held by reference and used in each paint, so it must outlive the delegate.
TaskHistoryCardDelegate::TaskHistoryCardDelegate(TaskHistoryListModel &model, QObject *parent)
    : QStyledItemDelegate(parent)
    , _model(model)
{ }

TaskHistoryCardDelegate::~TaskHistoryCardDelegate() = default;

void TaskHistoryCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view uses the same painter for other rows, so the changed render hint is undone by the
    // restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The gap belongs to the row: of its 98 units the card takes the upper 88 and the last 10 stay
    // empty.
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -px(kGap));
    taskreading::paintCardFrame(*painter, card);
    const double pad = px(12);
    const double side = px(64);
    const QRectF picture(card.right() - pad - side, card.center().y() - side / 2, side, side);
    const QString url = index.data(TaskHistoryListModel::PictureUrlRole).toString();
    TaskReadingPictures &pictures = _model.pictures();
    taskreading::paintPicture(*painter, picture, px(12), pictures.picture(url), pictures.opacity(url));

    const int open = index.data(TaskHistoryListModel::OpenTasksRole).toInt();
    const QString pill = index.data(TaskHistoryListModel::PillTextRole).toString();
    const double pillTop = card.center().y() - px(13);
    // The pill painter takes a right edge, but this pill belongs at the left one, so its width is
    // measured first. With the card starting at 0 and a pill 90 wide, the right edge is 12 + 90 =
    // 102.
    const double pillWidth = taskreading::pillWidth(pill);
    if (open > 0)
        taskreading::paintPillFromRight(
            *painter, card.left() + pad + pillWidth, pillTop, pill, AppColors::primary(), AppColors::primaryTint());
    else
        taskreading::paintPillFromRight(*painter, card.left() + pad + pillWidth, pillTop, pill,
            AppColors::neutralText(), Qt::white, AppColors::neutralLine());

    const double textRight = picture.left() - px(12);
    const double textLeft = card.left() + pad + pillWidth + px(12);
    // In units from the card's top, the name runs from 18 to 42 and the title from 46 to 66.
    // AlignAbsolute keeps AlignRight on the physical right in a right-to-left layout.
    const QRectF nameBox(textLeft, card.top() + pad + px(6), textRight - textLeft, px(24));
    taskreading::paintText(*painter, nameBox, index.data(Qt::DisplayRole).toString(), 15, QFont::Bold,
        AppColors::appBarTitle(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    const QRectF titleBox(textLeft, nameBox.bottom() + px(4), textRight - textLeft, px(20));
    taskreading::paintText(*painter, titleBox, index.data(TaskHistoryListModel::JobTitleRole).toString(), 13,
        QFont::Normal, AppColors::neutralText(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    painter->restore();
}

QSize TaskHistoryCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), px(kCardHeight + kGap)};
}

} // namespace corvantile

#include "moc_task_history_card_delegate.cpp"
