/*
 * Paints a task of an employee's log as a card, directly with the painter. One effective status
 * from the model decides the pill's colour, its tint and the icon, while its label comes ready
 * from the model. The upper part is laid out from the card's top and the executor and due time
 * from its bottom, so a change of card height moves the space between them. The executor's picture
 * is taken from the model's store at each paint.
 */
#include "view/tasks/task_log_card_delegate.h"

#include "utils/app_colors.h"
#include "view/tasks/task_log_list_model.h"
#include "view/tasks/task_reading_card_painter.h"
#include "view/tasks/task_reading_pictures.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using platform::px;

/* TRANSLATOR corvantile::TaskLogCardDelegate

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

// Kept by reference for the picture store, so the model must outlive the delegate.
TaskLogCardDelegate::TaskLogCardDelegate(TaskLogListModel &model, QObject *parent)
    : QStyledItemDelegate(parent)
    , _model(model)
{ }

TaskLogCardDelegate::~TaskLogCardDelegate() = default;

// The same three keys are tested in statusIcon and in the model's statusLabel. Any other status
// takes the last return in all three, so a new status has to be added to each of them.
QColor TaskLogCardDelegate::statusColour(const QString &status)
{
    if (status == u"completed"_s)
        return AppColors::greenDark();
    if (status == u"overdue"_s)
        return AppColors::redDark();
    if (status == u"in_progress"_s)
        return AppColors::primary();
    return AppColors::bodyText();
}

QString TaskLogCardDelegate::statusIcon(const QString &status)
{
    if (status == u"completed"_s)
        return u"check_circle"_s;
    if (status == u"overdue"_s)
        return u"warning_amber"_s;
    if (status == u"in_progress"_s)
        return u"play_circle"_s;
    return u"bell"_s;
}

void TaskLogCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row is 150 units high: 140 for the card and 10 left empty below it.
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -px(kGap));
    taskreading::paintCardFrame(*painter, card);
    const double pad = px(14);
    const QString status = index.data(TaskLogListModel::StatusRole).toString();
    const QColor colour = statusColour(status);
    // The pill's background is the status colour at 12 percent opacity, so it follows the status
    // without a second table.
    QColor tint = colour;
    tint.setAlphaF(0.12F);
    double right = card.right() - pad;
    const double top = card.top() + pad;
    // The returned width moves the edge on for the next pill. On a card 360 wide starting at 0,
    // the edge is 346; after a pill of 80 it is 266, and the late pill ends at 258.
    right -= taskreading::paintPillFromRight(
        *painter, right, top, index.data(TaskLogListModel::StatusLabelRole).toString(), colour, tint);
    if (index.data(TaskLogListModel::LateRole).toBool())
        //: The pill of a task log card whose task was handed in late.
        taskreading::paintPillFromRight(
            *painter, right - px(8), top, tr("تسليم متأخر"), AppColors::late(), AppColors::lateBackground());
    const int icon = px(22);
    painter->drawPixmap(
        QRect(int(card.left() + pad), int(top), icon, icon), assetIcon(statusIcon(status), colour, icon, 2.0));

    // Spans 48 to 72 units below the card's top. The picture block begins at 140 - 14 - 38 = 88,
    // which leaves 16 between them.
    const QRectF titleBox(card.left() + pad, top + px(34), card.width() - 2 * pad, px(24));
    taskreading::paintText(*painter, titleBox, index.data(Qt::DisplayRole).toString(), 15, QFont::Bold,
        AppColors::appBarTitle(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);

    const double avatar = px(38);
    const double bottom = card.bottom() - pad;
    const QRectF picture(card.right() - pad - avatar, bottom - avatar, avatar, avatar);
    const QString url = index.data(TaskLogListModel::PictureUrlRole).toString();
    TaskReadingPictures &pictures = _model.pictures();
    taskreading::paintPicture(*painter, picture, -1, pictures.picture(url), pictures.opacity(url));
    // The two text columns share what the picture and the padding leave. At a width of 360, half
    // is (360 - 28 - 38) / 2 = 147: the executor runs from 151 to 298 and the due time from 14 to
    // 151, so they meet without overlapping.
    const double half = (card.width() - 2 * pad - avatar) / 2;
    const QRectF executor(picture.left() - px(10) - half, bottom - avatar, half, avatar / 2);
    const QColor grey = AppColors::mutedText();
    taskreading::paintText(*painter, executor, tr("تنفذ من قبل"), 11, QFont::Normal, grey,
        Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // The picture's height is split into two lines of 19 units, the caption in the upper and the
    // value in the lower.
    taskreading::paintText(*painter, executor.translated(0, avatar / 2),
        index.data(TaskLogListModel::ExecutorRole).toString(), 13, QFont::DemiBold, AppColors::appBarTitle(),
        Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    const QRectF end(card.left() + pad, bottom - avatar, half - px(10), avatar / 2);
    //: The words of a task log card before the time its task ends.
    taskreading::paintText(
        *painter, end, tr("ينتهي عند"), 11, QFont::Normal, grey, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    taskreading::paintText(*painter, end.translated(0, avatar / 2),
        index.data(TaskLogListModel::EndTextRole).toString(), 13, QFont::DemiBold, AppColors::appBarTitle(),
        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    painter->restore();
}

QSize TaskLogCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Must use the same two constants as paint, which cuts the gap off again.
    return {option.rect.width(), px(kCardHeight + kGap)};
}

} // namespace corvantile

#include "moc_task_log_card_delegate.cpp"
