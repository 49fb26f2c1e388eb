#include "platform/overlay_barrier.h"

#include "platform/view_environment.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

OverlayBarrier::OverlayBarrier(Kind kind, QWidget *content, const OverlayOptions &options, QWidget *parent)
    : QWidget(parent)
    , _kind(kind)
    , _content(content)
    , _options(options)
{
    setObjectName(kind == Kind::Dialog ? u"dialogBarrier"_s : u"bottomSheetBarrier"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
    content->setLayoutDirection(Qt::RightToLeft);
    content->show();
}

OverlayBarrier::~OverlayBarrier() = default;

void OverlayBarrier::placeContent()
{
    const DesignScale &scale = ViewEnvironment::instance().scale();
    const QSize area = size();
    const auto fittingHeight = [this](int width, int limit) {
        const int wanted
            = _content->hasHeightForWidth() ? _content->heightForWidth(width) : _content->sizeHint().height();
        return std::min(limit, std::max(wanted, _content->minimumHeight()));
    };
    if (_kind == Kind::Dialog) {
        const int inset = int(scale.w(_options.dialogInset));
        const int width = std::max(0, std::min(area.width() - 2 * inset, int(scale.w(_options.dialogMaxWidth))));
        const int height = fittingHeight(width, area.height());
        _content->setGeometry((area.width() - width) / 2, (area.height() - height) / 2, width, height);
        return;
    }
    const int height = fittingHeight(area.width(), int(area.height() * 0.9));
    _content->setGeometry(0, area.height() - height, area.width(), height);
}

void OverlayBarrier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::clamp(_options.barrierOpacity, 0.0, 1.0) * 255)));
}

void OverlayBarrier::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (_options.barrierDismissible && !_content->geometry().contains(event->position().toPoint()))
        Q_EMIT dismissRequested();
}

void OverlayBarrier::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (_options.barrierDismissible)
            Q_EMIT dismissRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayBarrier::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

} // namespace platform
