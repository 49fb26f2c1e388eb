/*
 * Draws the navigation tiles from the controller's navIndex and writes a tapped tile's index back
 * to it. navItems gives the texts and glyphs in index order, and both _panelWidth and build read
 * it, so the measured and the drawn labels are the same. _shownIndex carries the selection from
 * one build to the next; that is how a freshly made tile knows whether to start in its old look
 * and animate to the new one.
 */
#include "view/branch/branch_side_navigation.h"

#include "controller/branch/branch_home_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_glyph.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

struct NavItem
{
    QString label;
    BranchGlyph::Shape shape;
};

// The position in the list is the navigation index that build compares and passes to setNavIndex,
// so reordering the entries changes which tab a tile opens. The list is made anew at each call, so
// the texts follow the current language; a static list would keep the first one.
QList<NavItem> navItems()
{
    //: A text of the branch side navigation.
    return {
        {BranchSideNavigation::tr("الرئيسية"), BranchGlyph::Shape::House},
        //: A text of the branch side navigation.
        {BranchSideNavigation::tr("الموظفين"), BranchGlyph::Shape::Users},
        //: A text of the branch side navigation.
        {BranchSideNavigation::tr("المهام"), BranchGlyph::Shape::Clipboard},
        //: A text of the branch side navigation.
        {BranchSideNavigation::tr("الإحصائيات"), BranchGlyph::Shape::Chart},
        //: A text of the branch side navigation.
        {BranchSideNavigation::tr("المزيد"), BranchGlyph::Shape::Ellipsis},
    };
}

} // namespace

BranchSideNavigation::BranchSideNavigation(BranchHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"branchSideNavigation"_s);
    fillBackground(this, AppColors::surface());
}

BranchSideNavigation::~BranchSideNavigation() = default;

// The panel's design width, wider where the language's longest label in bold would not fit its tile whole.
int BranchSideNavigation::_panelWidth()
{
    int widest = 0;
    for (const NavItem &item : navItems()) {
        // Measured in bold because the selected tile is drawn so, and any tile can become the
        // selected one. A width taken from the medium weight could cut the label once it is
        // chosen.
        const QFont bold = appFontFor(item.label, pxFont(kLabelSize), QFont::Bold);
        // Text widths are fractional, so they are rounded up and given one pixel more: 70.2
        // becomes 72. Rounding down could be enough to bring in the ellipsis.
        widest = std::max(widest, qCeil(QFontMetricsF(bold).horizontalAdvance(item.label)) + 1);
    }
    // The column's and the tile's margins, the spacings, the icon, the selection bar and the tile's border.
    const int around = 2 * px(12) + px(10) + px(6) + 2 * px(10) + px(38) + px(4) + 2;
    // At 1:1 the parts around the label add up to 104, so the usual 208 leaves 104 for the text. A
    // label of 120 widens the panel to 224.
    return std::max(px(208), widest + around);
}

void BranchSideNavigation::build(QWidget *content)
{
    // Made again for every size and language, as its texts are.
    setFixedWidth(_panelWidth());
    // Comes after the width is set, so the panel keeps its place in the surrounding layout even
    // without a controller.
    if (!_controller)
        return;
    const int selected = _controller->navIndex.get();
    // The first build has no earlier selection and takes the current one as shown, so nothing
    // moves. Going from 0 to 2, tile 0 fades out and tile 2 fades in, while the others stay still.
    // A rebuild with an unchanged index finds both values equal and animates nothing.
    const int shown = _shownIndex < 0 ? selected : _shownIndex;
    // Stored after the old value has been read; the other way round the two would always be equal
    // and no change would be animated.
    _shownIndex = selected;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(12), px(20), px(12), px(20));
    column->setSpacing(px(8));
    const QList<NavItem> items = navItems();
    for (int index = 0; index < items.size(); ++index) {
        const bool isSelected = index == selected;
        const bool wasSelected = index == shown;
        auto *tile = new TapTile(content);
        tile->setObjectName(u"branchNavTile"_s);
        tile->setProperty("index", index);
        tile->setProperty("selected", isSelected);
        auto *row = new QHBoxLayout(tile);
        row->setContentsMargins(px(10), px(8), px(6), px(8));
        row->setSpacing(px(10));

        auto *iconBox = new QWidget(tile);
        iconBox->setObjectName(u"branchNavIconBox"_s);
        iconBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        iconBox->setFixedSize(px(38), px(38));
        kit::paintCard(iconBox, {isSelected ? AppColors::surface() : AppColors::photoTile(), QColor(), px(10), 0});
        auto *iconLayout = new QHBoxLayout(iconBox);
        iconLayout->setContentsMargins(0, 0, 0, 0);
        // Glyph size, glyph colour and label weight switch at once; only the parts set by look
        // below are animated.
        iconLayout->addWidget(new BranchGlyph(items.at(index).shape, isSelected ? 22 : 20,
                                  isSelected ? AppColors::primary() : AppColors::bodyText(), iconBox),
            0, Qt::AlignCenter);
        row->addWidget(iconBox);

        MyText::Style labelStyle;
        labelStyle.color = isSelected ? AppColors::primary() : AppColors::appBarTitle();
        labelStyle.fontWeight = isSelected ? QFont::Bold : QFont::Medium;
        labelStyle.maxLines = 1;
        labelStyle.overflow = MyText::Overflow::Ellipsis;
        auto *label = new MyText(items.at(index).label, kLabelSize, labelStyle, tile);
        label->setObjectName(u"branchNavLabel"_s);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label, 1);

        auto *bar = new QWidget(tile);
        bar->setObjectName(u"branchNavSelectionBar"_s);
        kit::paintCard(bar, {AppColors::primary(), QColor(), px(2), 0});
        row->addWidget(bar);

        // Background, border and bar follow the selectedness, from 0 (not selected) to 1 (selected).
        const auto look = [tile, bar](double selectedness) {
            tile->setProperty("selectedness", selectedness);
            QColor fill = AppColors::primary();
            // The fill is the primary colour at up to a tenth of full opacity; halfway through the
            // animation it stands at 0.05.
            fill.setAlphaF(0.10f * float(selectedness));
            const QColor border = AppColors::mix(AppColors::sectionDivider(), AppColors::primaryLight(), selectedness);
            kit::paintCard(tile, {fill, border, px(12), 1});
            // The bar grows in width only, from 0 to 4 with its height fixed: at 0.5 it is 2 wide
            // at 1:1. With a width of 0 it is not seen, so an unselected tile needs no separate
            // case.
            bar->setFixedSize(qRound(px(4) * selectedness), px(24));
        };
        // Paints the starting look, which is also the final one for a tile that does not change.
        // Without it an animated tile would appear unpainted until its first step.
        look(wasSelected ? 1.0 : 0.0);
        if (isSelected != wasSelected) {
            // The tile owns the animation, and is the context of its signal, so neither outlives
            // the widgets that look paints.
            auto *animation = new QVariantAnimation(tile);
            animation->setObjectName(u"branchNavTileAnimation"_s);
            animation->setDuration(kTileAnimationMs);
            animation->setEasingCurve(QEasingCurve::OutCubic);
            animation->setStartValue(wasSelected ? 1.0 : 0.0);
            animation->setEndValue(isSelected ? 1.0 : 0.0);
            connect(animation, &QVariantAnimation::valueChanged, tile,
                [look](const QVariant &value) { look(value.toDouble()); });
            animation->start();
        }

        connect(tile, &TapTile::tapped, this, [controller = _controller, index] {
            // The connection belongs to this view, not to the controller, so the controller may
            // already be gone when a tile is tapped.
            if (controller)
                controller->setNavIndex(index);
        });
        column->addWidget(tile);
    }
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_branch_side_navigation.cpp"
