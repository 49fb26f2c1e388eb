#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace corvantile {

// A line icon of the assets (":/assets/icons/<name>.svg", drawn in currentColor) in one colour; a null pixmap
// when the icon is missing.
[[nodiscard]] QPixmap assetIcon(const QString &name, const QColor &color, int size, qreal devicePixelRatio = 1.0);

// A picture of the assets drawn to fit the widget, aspect kept and centred. A picture that cannot be read shows a
// large crossed-out picture icon in the light primary colour instead.
class AssetPicture final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AssetPicture)

public:
    explicit AssetPicture(QString path, QWidget *parent = nullptr);
    ~AssetPicture() override;

    [[nodiscard]] QString path() const { return _path; }
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    // Width over height of the picture (1 when it is missing).
    [[nodiscard]] double aspectRatio() const { return _aspect; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _path;
    QByteArray _svg;
    QImage _raster;
    bool _loaded = false;
    double _aspect = 1.0;
};

} // namespace corvantile
