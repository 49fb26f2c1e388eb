/*
 * Lists the given rows as buttons under a title and reports the index of the one clicked. Sheet
 * mode picks another card shape and bottom margin and leaves out the cancel button. The finished
 * buttons go to ChoiceArrows together, in row order. The chooser neither closes itself nor
 * remembers a choice; that is up to the receiver of its signals. With no rows, the title stands
 * alone or, in a dialog, above the cancel button.
 */
#include "widget/row_chooser.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/choice_arrows.h"
#include "widget/forward_chevron.h"
#include "widget/page_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

RowChooser::RowChooser(
    const QString &title, const QStringList &rows, const QString &cancelLabel, bool asSheet, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"rowChooser"_s);
    setLayoutDirection(Qt::RightToLeft);
    if (asSheet)
        kit::paintTopCard(this, {AppColors::surface(), QColor(), 18, 0});
    else
        kit::paintCard(this, {AppColors::surface(), QColor(), 16, 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, asSheet ? 20 : 10);
    column->setSpacing(4);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(u"chooserTitle"_s);
    // AlignAbsolute is needed because Qt mirrors a plain AlignRight to the left in a right-to-left
    // widget.
    heading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    heading->setFont(appFontFor(title, 17, QFont::ExtraBold));
    kit::setTextColour(heading, AppColors::appBarTitle());
    column->addWidget(heading);
    QList<QWidget *> choices;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        auto *row = new QPushButton(this);
        row->setObjectName(u"chooserRow%1"_s.arg(index));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        // The button has no text of its own and its size hint ignores the label inside, so this
        // minimum gives the row its height.
        row->setMinimumHeight(48);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        // Read from the right like the title, in its face, even when the row starts with a Latin word ("PDF — …");
        // a character the face lacks is drawn by the fallback font alone.
        auto *label = new QLabel(QChar(0x200F) + rows.at(index), row);
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        label->setFont(appFontFor(title, 15));
        kit::setTextColour(label, AppColors::appBarTitle());
        // The label and the chevron cover the button; letting mouse events through keeps the whole
        // row clickable.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *chevron = new ForwardChevron(AppColors::primary(), 22, row);
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label, 1);
        line->addWidget(chevron);
        // The index is captured by value, so each row reports its own position, counted from 0.
        connect(row, &QPushButton::clicked, this, [this, index] { Q_EMIT chosen(int(index)); });
        column->addWidget(row);
        choices.append(row);
    }
    ChoiceArrows::attach(choices);
    // In a sheet cancelLabel goes unused and this class does not emit cancelled().
    if (!asSheet) {
        auto *cancel = new QPushButton(cancelLabel, this);
        cancel->setObjectName(u"cancelButton"_s);
        cancel->setFlat(true);
        column->addWidget(cancel, 0, Qt::AlignLeft);
        connect(cancel, &QPushButton::clicked, this, &RowChooser::cancelled);
    }
}

RowChooser::~RowChooser() = default;

} // namespace corvantile

#include "moc_row_chooser.cpp"
