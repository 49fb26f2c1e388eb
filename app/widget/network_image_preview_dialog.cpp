/*
 * Shows one picture in a zoomable, pannable viewer placed over the window as a navigator overlay.
 * The function sizes a surface from the window, puts a local or network image into a graphics
 * scene through a proxy widget, and fills the surface with a view on that scene. The close button
 * lies above the view, outside the layout. The finished surface goes to the navigator last, and
 * closing goes through the navigator too.
 */
#include "widget/network_image_preview_dialog.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/local_image.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include "platform/navigator.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

/* TRANSLATOR NetworkImagePreview

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr double kMaximumScale = 2.5;
constexpr double kBoxedHeightShare = 0.78;
constexpr int kBoxedInset = 24;

// Wheel zoom between the limits; dragging pans inside the scene rectangle, which carries the margin.
class ZoomView final : public QGraphicsView
{
public:
    // minimumScale must not exceed kMaximumScale, since std::clamp() needs its limits in order.
    ZoomView(QGraphicsScene *scene, double minimumScale, QWidget *parent)
        : QGraphicsView(scene, parent)
        , _minimumScale(minimumScale)
    {
        setObjectName(u"previewViewer"_s);
        setDragMode(QGraphicsView::ScrollHandDrag);
        setFrameShape(QFrame::NoFrame);
        kit::seeThrough(this);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // m11 is the horizontal scale; it speaks for both axes because zoomBy() scales them alike.
    [[nodiscard]] double scaleFactor() const { return transform().m11(); }
    void zoomBy(double factor)
    {
        const double target = std::clamp(scaleFactor() * factor, _minimumScale, kMaximumScale);
        // scale() multiplies the current transform, so the clamped target is turned back into a
        // step: at 2.25 a factor of 1.25 asks for 2.8125, is held at 2.5, and the step is about
        // 1.11.
        const double step = target / scaleFactor();
        scale(step, step);
    }

protected:
    // The two factors are inverses (1.25 * 0.8 = 1), so a step out undoes a step in. The base
    // handler is not called, so the wheel does not scroll the view.
    void wheelEvent(QWheelEvent *event) override { zoomBy(event->angleDelta().y() > 0 ? 1.25 : 0.8); }

private:
    double _minimumScale;
};

} // namespace

void showNetworkImagePreviewDialog(const QString &url, const NetworkImagePreviewOptions &preview)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    const QWidget *window = navigator->view();
    // The fallback size serves a navigator without a view.
    const QSize windowSize = window ? window->size() : QSize(400, 600);
    const int inset = preview.boxed ? platform::px(kBoxedInset) : 0;
    // With an inset of 24 pixels, a 400 by 600 window gives a box of 352 by 468.
    const QSize area = preview.boxed
        ? QSize(windowSize.width() - 2 * inset, static_cast<int>(windowSize.height() * kBoxedHeightShare))
        : windowSize;
    auto *surface = new QWidget;
    surface->setObjectName(preview.name);
    if (preview.boxed) {
        kit::paintCard(surface, {AppColors::cameraBackdrop(), QColor(), 0, 0});
    }
    surface->setFixedSize(area);
    auto *layout = new QVBoxLayout(surface);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *scene = new QGraphicsScene(surface);
    // These options reach only the network image; a local file is shown without them.
    CachedNetImage::Options options;
    options.fit = CachedNetImage::Fit::Contain;
    options.ringColor = Qt::white;
    options.progressSize = 200;
    // The flag is copied into the callback, which may run after this function has returned and the
    // options are gone.
    options.errorElement = [broken = preview.brokenImageIcon](QWidget *parent) -> QWidget * {
        if (broken) {
            auto *icon = new QLabel(parent);
            icon->setObjectName(u"previewBroken"_s);
            icon->setAlignment(Qt::AlignCenter);
            icon->setPixmap(assetIcon(
                u"broken_image"_s, QColor(255, 255, 255, 138), platform::px(56), parent->devicePixelRatioF()));
            return icon;
        }
        auto *text = new QLabel(QCoreApplication::translate("NetworkImagePreview", "تعذر عرض الصورة"), parent);
        text->setObjectName(u"previewError"_s);
        QColor faint = AppColors::surface();
        faint.setAlphaF(0.7F);
        kit::setTextColour(text, faint);
        kit::setTextFont(text, 16);
        text->setContentsMargins(24, 24, 24, 24);
        return text;
    };
    const QMargins margins(platform::px(preview.margins.left()), platform::px(preview.margins.top()),
        platform::px(preview.margins.right()), platform::px(preview.margins.bottom()));
    // The picture gets what the margins leave: an area of 1000 by 800 with 48 on each side leaves
    // 904 by 704.
    const QSize imageSize = area - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The image is created without a parent because a scene can embed only a top-level widget; the
    // proxy then owns it.
    QWidget *image = nullptr;
    if (!preview.localPath.trimmed().isEmpty()) {
        image = new LocalImage(preview.localPath.trimmed(), LocalImage::Fit::Contain, 0, Qt::black);
        image->resize(imageSize);
    } else {
        image = new CachedNetImage(url, imageSize, options);
    }
    image->setObjectName(u"previewImage"_s);
    image->setAttribute(Qt::WA_TranslucentBackground);
    QGraphicsProxyWidget *proxy = scene->addWidget(image);
    // Adding the margins back makes the scene as large as the area at scale 1, here 904 + 96 =
    // 1000 wide. This rectangle also bounds the panning.
    scene->setSceneRect(
        proxy->boundingRect().adjusted(-margins.left(), -margins.top(), margins.right(), margins.bottom()));
    layout->addWidget(new ZoomView(scene, preview.minimumScale, surface));

    auto *close = new QToolButton(surface);
    close->setObjectName(u"previewClose"_s);
    close->setText(u"✕"_s);
    //: A tooltip of the network image preview dialog.
    close->setToolTip(QCoreApplication::translate("NetworkImagePreview", "إغلاق"));
    close->setFixedSize(40, 40);
    kit::makeIconButton(close, {preview.closeBackground, QColor(), 20, 0});
    kit::setTextColour(close, AppColors::surface());
    kit::setTextFont(close, 20);
    // The button is placed by hand from the fixed area: width 1000, side inset 16 and button width
    // 40 put its left edge at 944.
    if (preview.closeInset) {
        const int top = platform::px(preview.closeInset->y());
        const int side = platform::px(preview.closeInset->x());
        // The window's right edge, whatever the direction.
        close->move(area.width() - side - close->width(), top);
    } else {
        close->move(4, 4);
    }
    // The view covers the whole surface, so the button must stay on top to be seen and pressed.
    close->raise();
    // The navigator is looked up again at the press instead of being captured, so the handler
    // holds no pointer that could outlive it.
    QObject::connect(close, &QToolButton::clicked, surface, [surface] {
        if (auto *n = platform::Navigator::current())
            n->closeOverlay(surface);
    });

    platform::OverlayOptions overlay;
    overlay.barrierOpacity = preview.barrierOpacity;
    // A boxed preview closes on a press outside even when the option says otherwise.
    overlay.barrierDismissible = preview.barrierDismissible || preview.boxed;
    overlay.dialogInset = preview.boxed ? kBoxedInset : 0;
    overlay.dialogMaxWidth = area.width();
    (void)navigator->showDialog(surface, overlay);
}

} // namespace corvantile
