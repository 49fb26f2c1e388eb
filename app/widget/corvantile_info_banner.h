#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace corvantile {

enum class CorvantileInfoBannerVariant { info, points, warning };

// "CorvantileInfoBannerVariant.info" and so on.
[[nodiscard]] QString corvantileInfoBannerVariantName(CorvantileInfoBannerVariant variant);

// A short notice: the icon at the top of the first line and the text wrapping beside it, in the variant's colours.
class CorvantileInfoBanner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileInfoBanner)

public:
    struct Colors
    {
        QColor background;
        QColor border;
        QColor icon;
    };

    // icon: the name of an icon of the assets (assets/icons/<name>.svg), drawn in the variant's icon colour.
    CorvantileInfoBanner(
        const QString &text, const QString &icon, CorvantileInfoBannerVariant variant, QWidget *parent = nullptr);
    ~CorvantileInfoBanner() override;

    [[nodiscard]] static Colors colorsOf(CorvantileInfoBannerVariant variant);
};

} // namespace corvantile
