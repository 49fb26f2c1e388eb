#include "view/tasks/employee_task_card_delegate.h"

#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "rules/employee_task_sections.h"
#include "rules/task_status_rules.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/employee_tasks_list_model.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 16;
constexpr int kHeaderHeight = 48;
constexpr int kCardHeight = 104;
constexpr int kGap = 10;
constexpr int kTile = 44;

} // namespace

EmployeeTaskCardDelegate::EmployeeTaskCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

EmployeeTaskCardDelegate::~EmployeeTaskCardDelegate() = default;

std::pair<QColor, QColor> EmployeeTaskCardDelegate::statusStyle(const QString &status)
{
    if (status == u"completed"_s)
        return {QColor(0xEA, 0xFB, 0xF2), QColor(0x16, 0xA3, 0x4A)};
    if (status == u"overdue"_s)
        return {QColor(0xFF, 0xE4, 0xE6), QColor(0xDC, 0x26, 0x26)};
    if (status == u"in_progress"_s)
        return {QColor(0xE9, 0xF4, 0xFF), AppColors::primary()};
    return {QColor(0xF1, 0xF5, 0xF9), QColor(0x64, 0x74, 0x8B)};
}

QSize EmployeeTaskCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool header = index.data(EmployeeTasksListModel::IsHeaderRole).toBool();
    return {option.rect.width(), px(header ? kHeaderHeight : kCardHeight + kGap)};
}

void EmployeeTaskCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(EmployeeTasksListModel::IsHeaderRole).toBool())
        _paintHeader(painter, option.rect, index);
    else
        _paintCard(painter, option.rect, index);
    painter->restore();
}

void EmployeeTaskCardDelegate::_paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const AppLocalizations &l10n = viewL10n();
    const QRectF row = QRectF(rect).adjusted(px(kSide), px(8), -px(kSide), -px(4));
    // Right to left: the bar at the right edge, then the title; the count pill at the far (left) end.
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::primary());
    painter->drawRoundedRect(QRectF(row.right() - px(4), row.center().y() - px(10), px(4), px(20)), 2, 2);
    const QString title = taskSectionTitle(l10n.isCkb(), index.data(EmployeeTasksListModel::SectionKeyRole).toString());
    painter->setFont(appFontFor(title, pxFont(18), QFont::Bold));
    painter->setPen(AppColors::titleText());
    painter->drawText(row.adjusted(0, 0, -px(12), 0), Qt::AlignRight | Qt::AlignVCenter, title);
    const QString count
        = QString::number(index.data(EmployeeTasksListModel::CountRole).toInt()) + l10n.pick(u" مهام"_s, u" ئەرک"_s);
    const QFont countFont = appFontFor(count, pxFont(13), QFont::DemiBold);
    const double width = QFontMetricsF(countFont).horizontalAdvance(count) + px(20);
    const QRectF pill(row.left(), row.center().y() - px(13), width, px(26));
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::selectedBackground());
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setFont(countFont);
    painter->setPen(AppColors::primary());
    painter->drawText(pill, Qt::AlignCenter, count);
}

void EmployeeTaskCardDelegate::_paintCard(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const AppLocalizations &l10n = viewL10n();
    const QString status = index.data(EmployeeTasksListModel::StatusRole).toString();
    const bool completed = status == u"completed"_s;
    const QRectF card = QRectF(rect).adjusted(px(kSide) + 0.5, 0.5, -px(kSide) - 0.5, -px(kGap) - 0.5);
    painter->setPen(QPen(AppColors::cardBorder(), 1));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(card, px(14), px(14));
    const QRectF inner = card.adjusted(px(14), px(12), -px(14), -px(12));

    const QRectF tile(inner.right() - px(kTile), inner.top(), px(kTile), px(kTile));
    painter->setPen(Qt::NoPen);
    painter->setBrush(completed ? AppColors::successBackground() : AppColors::selectedBackground());
    painter->drawRoundedRect(tile, px(12), px(12));
    // The status mark: a dot in the tile's accent.
    painter->setBrush(completed ? AppColors::success() : AppColors::primary());
    painter->drawEllipse(tile.center(), px(6), px(6));

    const double textRight = tile.left() - px(12);
    const QString label = taskStatusLabel(l10n.isCkb(), status);
    const QFont pillFont = appFontFor(label, pxFont(12), QFont::Bold);
    const double pillWidth = QFontMetricsF(pillFont).horizontalAdvance(label) + px(20);
    const QRectF pill(textRight - pillWidth, inner.top(), pillWidth, px(24));
    const auto [pillBackground, pillText] = statusStyle(status);
    painter->setBrush(pillBackground);
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setFont(pillFont);
    painter->setPen(pillText);
    painter->drawText(pill, Qt::AlignCenter, label);

    const QString title = index.data(EmployeeTasksListModel::TitleRole).toString();
    QFont titleFont = appFontFor(title, pxFont(16), QFont::Bold);
    titleFont.setStrikeOut(completed);
    painter->setFont(titleFont);
    painter->setPen(AppColors::titleText());
    const QRectF titleRect(inner.left(), pill.bottom() + px(6), textRight - inner.left(), px(26));
    painter->drawText(titleRect, Qt::AlignRight | Qt::AlignVCenter,
        QFontMetricsF(titleFont).elidedText(title, Qt::ElideLeft, titleRect.width()));

    const QString due = index.data(EmployeeTasksListModel::DueLineRole).toString();
    painter->setFont(appFontFor(due, pxFont(13), QFont::Medium));
    painter->setPen(AppColors::primary());
    painter->drawText(QRectF(inner.left(), titleRect.bottom() + px(2), textRight - inner.left(), px(22)),
        Qt::AlignRight | Qt::AlignVCenter, due);
}

} // namespace corvantile
