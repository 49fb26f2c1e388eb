#include "widget/network_image_preview_dialog.h"

#include "widget/cached_net_image.h"

#include "platform/navigator.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace corvantile {

namespace {

constexpr double kMinimumScale = 0.5;
constexpr double kMaximumScale = 2.5;
constexpr int kBoundaryMargin = 48;

// Wheel zoom between the limits; dragging pans inside the scene rectangle, which carries the margin.
class ZoomView final : public QGraphicsView
{
public:
    explicit ZoomView(QGraphicsScene *scene, QWidget *parent)
        : QGraphicsView(scene, parent)
    {
        setObjectName(QStringLiteral("previewViewer"));
        setDragMode(QGraphicsView::ScrollHandDrag);
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(QStringLiteral("background: transparent;"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    [[nodiscard]] double scaleFactor() const { return transform().m11(); }
    void zoomBy(double factor)
    {
        const double target = std::clamp(scaleFactor() * factor, kMinimumScale, kMaximumScale);
        const double step = target / scaleFactor();
        scale(step, step);
    }

protected:
    void wheelEvent(QWheelEvent *event) override { zoomBy(event->angleDelta().y() > 0 ? 1.25 : 0.8); }
};

} // namespace

void showNetworkImagePreviewDialog(const QString &url)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    const QWidget *window = navigator->view();
    const QSize area = window ? window->size() : QSize(400, 600);
    auto *surface = new QWidget;
    surface->setObjectName(QStringLiteral("networkImagePreview"));
    surface->setFixedSize(area);
    auto *layout = new QVBoxLayout(surface);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *scene = new QGraphicsScene(surface);
    CachedNetImage::Options options;
    options.fit = CachedNetImage::Fit::Contain;
    options.ringColor = Qt::white;
    options.progressSize = 200;
    options.errorElement = [](QWidget *parent) {
        auto *text = new QLabel(QStringLiteral("تعذر عرض الصورة"), parent);
        text->setObjectName(QStringLiteral("previewError"));
        text->setStyleSheet(
            QStringLiteral("color: rgba(255,255,255,0.7); font-size: 16px; padding: 24px; background: transparent;"));
        return text;
    };
    auto *image = new CachedNetImage(url, area - QSize(2 * kBoundaryMargin, 2 * kBoundaryMargin), options);
    image->setAttribute(Qt::WA_TranslucentBackground);
    QGraphicsProxyWidget *proxy = scene->addWidget(image);
    scene->setSceneRect(
        proxy->boundingRect().adjusted(-kBoundaryMargin, -kBoundaryMargin, kBoundaryMargin, kBoundaryMargin));
    layout->addWidget(new ZoomView(scene, surface));

    auto *close = new QToolButton(surface);
    close->setObjectName(QStringLiteral("previewClose"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("إغلاق"));
    close->setFixedSize(40, 40);
    close->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; font-size: 20px; background: rgba(0,0,0,0.45); border-radius: 20px; }"));
    close->move(4, 4);
    close->raise();
    QObject::connect(close, &QToolButton::clicked, surface, [surface] {
        if (auto *n = platform::Navigator::current())
            n->closeOverlay(surface);
    });

    platform::OverlayOptions overlay;
    overlay.barrierOpacity = 0.88;
    overlay.dialogInset = 0;
    overlay.dialogMaxWidth = area.width();
    (void)navigator->showDialog(surface, overlay);
}

} // namespace corvantile
