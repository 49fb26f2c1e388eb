#include "widget/asset_picture.h"

#include "utils/app_colors.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QByteArray readAsset(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QPixmap renderIcon(const QByteArray &svg, const QColor &color, int size, qreal ratio)
{
    QByteArray coloured = svg;
    // The tint is a text replacement made before parsing, so only shapes that use currentColor
    // take it. name() gives #rrggbb, so an alpha in the colour is dropped.
    coloured.replace("currentColor", color.name().toLatin1());
    QSvgRenderer renderer(coloured);
    if (!renderer.isValid() || size <= 0)
        return {};
    const int pixels = qMax(1, qRound(size * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    // Set only after painting: the painter above works in raw pixels, 36 for size 24 at ratio 1.5,
    // and an earlier ratio would scale the drawing twice.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap assetIcon(const QString &name, const QColor &color, int size, qreal devicePixelRatio)
{
    return renderIcon(readAsset(u":/assets/icons/%1.svg"_s.arg(name)), color, size, devicePixelRatio);
}

// _svg is read through _path, not the moved-from parameter, so _path has to stay declared before
// _svg.
AssetPicture::AssetPicture(QString path, QWidget *parent)
    : QWidget(parent)
    , _path(std::move(path))
    , _svg(readAsset(_path))
{
    QSvgRenderer renderer(_svg);
    _loaded = !_svg.isEmpty() && renderer.isValid();
    if (_loaded) {
        const QSizeF size = renderer.viewBoxF().size();
        if (size.width() > 0 && size.height() > 0)
            _aspect = size.width() / size.height();
    } else if (_raster.loadFromData(_svg) && _raster.height() > 0) {
        // A raster picture (PNG and the like).
        _loaded = true;
        _aspect = double(_raster.width()) / _raster.height();
    }
    setObjectName(u"assetPicture"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

AssetPicture::~AssetPicture() = default;

int AssetPicture::heightForWidth(int width) const
{
    return qRound(width / _aspect);
}

void AssetPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_loaded) {
        const int side = qMin(width(), height()) / 2;
        const QPixmap icon = assetIcon(u"broken_image"_s, AppColors::primaryLight(), side, devicePixelRatioF());
        painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2), icon);
        return;
    }
    QSizeF target(width(), width() / _aspect);
    // Width is tried first. In a 300 by 100 widget an aspect of 1.5 gives 300 by 200, too high, so
    // it becomes 150 by 100 and starts at x 75.
    if (target.height() > height())
        target = QSizeF(height() * _aspect, height());
    const QRectF box(QPointF((width() - target.width()) / 2, (height() - target.height()) / 2), target);
    if (!_raster.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, _raster);
        return;
    }
    QSvgRenderer renderer(_svg);
    renderer.render(&painter, box);
}

} // namespace corvantile

#include "moc_asset_picture.cpp"
