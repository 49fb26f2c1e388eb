/*
 * Paints the latest frame, then the guide, then the hint, each over the one before. setFrame only
 * stores the image and asks for a repaint, so several frames arriving before one paint cost a
 * single drawing of the last.
 */
#include "widget/face_camera_preview.h"

#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace corvantile {

FaceCameraPreview::FaceCameraPreview(QString hint, QColor guideColour, QWidget *parent)
    : QWidget(parent)
    , _hint(std::move(hint))
    , _guideColour(guideColour)
{
    setObjectName(u"facePreview"_s);
    // Qt no longer clears the widget before painting, so paintEvent must cover every pixel; its
    // black fill does this.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

FaceCameraPreview::~FaceCameraPreview() = default;

void FaceCameraPreview::setFrame(const QImage &frame)
{
    _frame = frame;
    update();
}

void FaceCameraPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    if (!_frame.isNull()) {
        // Cover the area, cropping what sticks out, as a phone's preview does.
        const QSizeF scaled = QSizeF(_frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        // Centred, so the excess is cut equally on both sides. A 1280x720 frame in a 400x600
        // widget becomes about 1067x600 and starts at x = -333.
        const QRectF target(
            (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height());
        painter.save();
        // Maps x to width - x, which mirrors the picture. The restore below keeps the hint text
        // readable.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
        painter.drawImage(target, _frame);
        painter.restore();
    }

    const QRectF guide((width() - kGuideWidth) / 2.0, (height() - kGuideHeight) / 2.0, kGuideWidth, kGuideHeight);
    painter.setPen(QPen(_guideColour, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(guide);

    if (_hint.isEmpty())
        return;
    const QFont font = appFontFor(_hint, platform::pxFont(13), QFont::DemiBold);
    painter.setFont(font);
    const int margin = platform::px(16);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::RightToLeft);
    const QRectF available(margin * 2, 0, width() - margin * 4, height());
    const QRectF textBox = painter.boundingRect(available, _hint, option);
    // Moves the vertically centred text to the top. With a margin of 16 the text starts at 24 and
    // the pill, 8 higher, at 16.
    const QRectF pill = textBox.adjusted(-margin, -margin / 2.0, margin, margin / 2.0)
                            .translated(0, margin + margin / 2.0 - textBox.top());
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, QColor(0, 0, 0, 140));
    painter.setPen(Qt::white);
    painter.drawText(pill, _hint, option);
}

} // namespace corvantile

#include "moc_face_camera_preview.cpp"
