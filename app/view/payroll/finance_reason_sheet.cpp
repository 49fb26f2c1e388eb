/*
 * Builds a right-to-left column of tappable rows, one for each string in choices and in the same
 * order, below a small handle and a heading. A tap emits chosen with that row's text. The sheet
 * neither closes itself nor remembers the choice, so its owner has to react to the signal.
 */
#include "view/payroll/finance_reason_sheet.h"

#include "utils/app_colors.h"
#include "widget/choice_arrows.h"
#include "widget/my_text.h"
#include "widget/opening_focus.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

FinanceReasonSheet::FinanceReasonSheet(const QString &title, const QStringList &choices, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"financeReasonSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(this, {AppColors::surface(), QColor(), px(20), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(8), px(16), px(12));
    column->setSpacing(0);
    auto *handle = new QWidget(this);
    handle->setFixedSize(px(40), px(4));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(2), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(px(10));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    auto *heading = new MyText(title, 18, titleStyle, this);
    heading->setObjectName(u"reasonSheetTitle"_s);
    column->addWidget(heading);
    column->addSpacing(px(6));
    // Collected in display order, because the arrow handling and the opening focus below work on
    // this list.
    QList<QWidget *> rows;
    for (const QString &choice : choices) {
        auto *row = new TapTile(this);
        row->setObjectName(u"reasonChoice"_s);
        row->setCursor(Qt::PointingHandCursor);
        kit::paintHover(row, AppColors::blueWhite());
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(4), px(12), px(4), px(12));
        MyText::Style style;
        style.color = AppColors::appBarTitle();
        style.fontWeight = QFont::DemiBold;
        line->addWidget(new MyText(choice, 15, style, row), 1);
        // The text is copied into the lambda, since choice refers to an element of the caller's
        // list, which may be gone by the time of the tap.
        connect(row, &TapTile::tapped, this, [this, choice] { Q_EMIT chosen(choice); });
        column->addWidget(row);
        rows.append(row);
    }
    ChoiceArrows::attach(rows);
    // With no choices the sheet shows only its handle and title, and constFirst must not be called
    // on an empty list.
    if (!rows.isEmpty())
        focusOnOpen(rows.constFirst());
}

FinanceReasonSheet::~FinanceReasonSheet() = default;

} // namespace corvantile

#include "moc_finance_reason_sheet.cpp"
