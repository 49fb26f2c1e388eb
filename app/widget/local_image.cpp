/*
 * Decodes the file once in the constructor and scales the kept image at each paint, so a file
 * changed later on disk is not read again. A null image is the one sign of failure: it picks the
 * fallback drawing and the fixed size hint.
 */
#include "widget/local_image.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace corvantile {

LocalImage::LocalImage(
    const QString &path, Fit fit, int cornerRadius, const QColor &fallbackBackground, QWidget *parent)
    : QWidget(parent)
    , _fit(fit)
    , _radius(cornerRadius)
    , _fallback(fallbackBackground)
{
    setObjectName(u"localImage"_s);
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the size used for scaling is that of the
    // upright picture.
    reader.setAutoTransform(true);
    _image = reader.read();
    setProperty("broken", _image.isNull());
}

LocalImage::~LocalImage() = default;

QSize LocalImage::sizeHint() const
{
    // Scales to fit 400 by 400, up as well as down: 800 by 600 becomes 400 by 300, and 100 by 50
    // becomes 400 by 200.
    return _image.isNull() ? QSize(96, 96) : _image.size().scaled(400, 400, Qt::KeepAspectRatio);
}

void LocalImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), _radius, _radius);
    painter.setClipPath(clip);
    if (_image.isNull()) {
        painter.fillRect(rect(), _fallback);
        // A third of the shorter side, but at least 16: a 96 pixel box gives 32, a 30 pixel box
        // 16.
        const int side = std::max(16, std::min(width(), height()) / 3);
        const QPixmap icon = assetIcon(u"broken_image"_s, AppColors::mutedText(), side, devicePixelRatioF());
        painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0), icon);
        return;
    }
    // For a 400 by 400 image in a box of 200 by 100, Cover gives 200 by 200 and Contain 100 by
    // 100.
    const QSize target
        = _image.size().scaled(size(), _fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Centred; with Cover the offset can be negative, as -50 at the top in that example, and the
    // clip cuts off what sticks out.
    const QRectF box(
        (width() - target.width()) / 2.0, (height() - target.height()) / 2.0, target.width(), target.height());
    painter.drawImage(box, _image);
}

} // namespace corvantile

#include "moc_local_image.cpp"
