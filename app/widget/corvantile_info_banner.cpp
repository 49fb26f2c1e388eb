/*
 * Maps a banner variant to a name and to three colours, and builds the banner from those colours.
 * The constructor asks colorsOf once and paints the frame and the icon with the answer, so another
 * variant means another banner. The text keeps the body colour whatever the variant.
 */
#include "widget/corvantile_info_banner.h"

#include "utils/app_colors.h"
#include "widget/icon_label.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvantile {

// The switch has no default, so a compiler can warn when a new variant is left out. A value
// outside the enum gives an empty name.
QString corvantileInfoBannerVariantName(CorvantileInfoBannerVariant variant)
{
    switch (variant) {
    case CorvantileInfoBannerVariant::info:
        return u"CorvantileInfoBannerVariant.info"_s;
    case CorvantileInfoBannerVariant::points:
        return u"CorvantileInfoBannerVariant.points"_s;
    case CorvantileInfoBannerVariant::warning:
        return u"CorvantileInfoBannerVariant.warning"_s;
    }
    return {};
}

// The values fill Colors in its declared order: background, border, icon. They share one type, so
// a swapped pair would still compile. The info case breaks out to the last return, which makes the
// primary colours the fallback for a value outside the enum as well.
CorvantileInfoBanner::Colors CorvantileInfoBanner::colorsOf(CorvantileInfoBannerVariant variant)
{
    switch (variant) {
    case CorvantileInfoBannerVariant::points:
        return {AppColors::violetBackground(), AppColors::purpleSoft(), AppColors::violet()};
    case CorvantileInfoBannerVariant::warning:
        return {AppColors::orangeBackground(), AppColors::orangeLight(), AppColors::orange()};
    case CorvantileInfoBannerVariant::info:
        break;
    }
    return {AppColors::primaryWash(), AppColors::blueLine(), AppColors::primary()};
}

CorvantileInfoBanner::CorvantileInfoBanner(
    const QString &text, const QString &icon, CorvantileInfoBannerVariant variant, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"corvantileInfoBanner"_s);
    const Colors colors = colorsOf(variant);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(u"bannerFrame"_s);
    kit::paintCard(frame, {colors.background, colors.border, 12, 1});
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    QLabel *glyph = iconLabel(icon, colors.icon, 20, frame);
    glyph->setObjectName(u"bannerIcon"_s);
    MyText::Style style;
    style.fontWeight = QFont::DemiBold;
    style.color = AppColors::bodyText();
    style.height = 1.4;
    auto *body = new MyText(text, 13, style, frame);
    body->setObjectName(u"bannerText"_s);
    row->addWidget(glyph, 0, Qt::AlignTop);
    // The text takes the width that the icon leaves.
    row->addWidget(body, 1, Qt::AlignTop);
}

CorvantileInfoBanner::~CorvantileInfoBanner() = default;

} // namespace corvantile

#include "moc_corvantile_info_banner.cpp"
