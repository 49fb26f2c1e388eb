/*
 * Builds the whole sheet once, in the constructor, from the list it is given: a handle, a title
 * and a scrolling list with one _row per branch. A tap on a row only emits branchChosen with that
 * row's branch; nothing here closes the sheet or moves the mark, so that is left to whoever
 * listens. A changed list or current branch needs a new sheet.
 */
#include "view/branch/branch_picker_sheet.h"

#include "utils/app_colors.h"
#include "view/branch/branch_glyph.h"
#include "widget/app_icon.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// AppIcon is given a size that is already scaled, so its 20 goes through sp() first, while the
// text and branch glyphs here are given design sizes.
const platform::DesignScale &scale()
{
    return platform::ViewEnvironment::instance().scale();
}

} // namespace

BranchPickerSheet::BranchPickerSheet(const QList<BranchItem> &branches, const QString &currentId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"branchPickerSheet"_s);
    // Set on the sheet itself, so the children inherit it: the building icon of a row stands at
    // the right and the check mark at the left.
    setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(this, {AppColors::surface(), QColor(), px(20), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(10), px(16), px(18));
    column->setSpacing(px(10));

    auto *handle = new QWidget(this);
    handle->setObjectName(u"branchPickerHandle"_s);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(3), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);

    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    titleStyle.textAlign = Qt::AlignHCenter;
    //: A text of the branch picker sheet.
    auto *title = new MyText(tr("اختر الفرع"), 18, titleStyle, this);
    title->setObjectName(u"branchPickerTitle"_s);
    column->addWidget(title);

    auto *list = new QWidget;
    list->setObjectName(u"branchPickerList"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(px(6));
    // The mark goes by id. With an id that is not in the list, or an empty one that matches none,
    // no row is marked.
    for (const BranchItem &branch : branches)
        rows->addWidget(_row(branch, branch.id == currentId));
    rows->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"branchPickerScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The list has its layout and rows by now, which the scroll area needs in order to size it,
    // and from here on the scroll area owns it.
    scroll->setWidget(list);
    scroll->setMaximumHeight(px(320));
    // A short list gets just its own height and a long one stops at 320 and scrolls. At 1:1, three
    // rows of 50 with two gaps of 6 ask for 162, while ten rows ask for 554 and are held to 320.
    scroll->setMinimumHeight(qMin(px(320), list->sizeHint().height()));
    column->addWidget(scroll);
}

BranchPickerSheet::~BranchPickerSheet() = default;

// The row is made without a parent; the list's layout adopts it when it is added.
QWidget *BranchPickerSheet::_row(const BranchItem &branch, bool current)
{
    auto *row = new TapTile;
    row->setObjectName(u"branchPickerRow"_s);
    row->setProperty("branchId", branch.id);
    row->setProperty("current", current);
    kit::paintCard(row, {current ? AppColors::selectedBackground() : AppColors::pageBackground(), QColor(), px(12), 0});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), px(12), px(14), px(12));
    line->setSpacing(px(10));
    auto *icon = new BranchGlyph(
        BranchGlyph::Shape::Building, 22, current ? AppColors::primary() : AppColors::bodyText(), row);
    icon->setObjectName(u"branchPickerIcon"_s);
    line->addWidget(icon);
    MyText::Style nameStyle;
    nameStyle.fontWeight = current ? QFont::Bold : QFont::Medium;
    nameStyle.color = AppColors::appBarTitle();
    nameStyle.maxLines = 1;
    nameStyle.overflow = MyText::Overflow::Ellipsis;
    auto *name = new MyText(branch.name, 15, nameStyle, row);
    name->setObjectName(u"branchPickerName"_s);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(name, 1);
    if (current) {
        auto *check = new AppIcon(AppIcon::Glyph::CheckCircle, scale().sp(20), AppColors::primary(), row);
        check->setObjectName(u"currentBranchCheck"_s);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(check);
    }
    // The branch is captured by value, because the reference points into the caller's list, which
    // may be gone by the time of the tap.
    connect(row, &TapTile::tapped, this, [this, branch] { Q_EMIT branchChosen(branch); });
    return row;
}

} // namespace corvantile

#include "moc_branch_picker_sheet.cpp"
