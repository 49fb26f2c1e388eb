#include "platform/navigator_view.h"

#include "platform/overlay_barrier.h"
#include "platform/snackbar_queue.h"
#include "platform/snackbar_widget.h"
#include "platform/view_environment.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

NavigatorView::NavigatorView(SnackbarQueue &snackbars, QWidget *parent)
    : QWidget(parent)
    , _snackbars(snackbars)
    , _pages(new QStackedWidget(this))
{
    setObjectName(u"navigatorView"_s);
    setLayoutDirection(Qt::RightToLeft);
    _pages->setObjectName(u"pageStack"_s);
    connect(&_snackbars, &SnackbarQueue::currentChanged, this, &NavigatorView::_onSnackbarChanged);
}

NavigatorView::~NavigatorView() = default;

void NavigatorView::addOverlay(OverlayBarrier *overlay)
{
    overlay->setParent(this);
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::PopupFocusReason);
    overlay->takeFirstFocus();
    if (_snackbar)
        _snackbar->raise();
}

void NavigatorView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NavigatorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ViewEnvironment::instance().setWindowSize(event->size());
    _pages->setGeometry(rect());
    for (auto *overlay : findChildren<OverlayBarrier *>(Qt::FindDirectChildrenOnly))
        overlay->setGeometry(rect());
    // A hidden snackbar is placed when it shows; measuring its message costs a font of its own.
    if (_snackbar && !_snackbar->isHidden())
        _placeSnackbar();
}

void NavigatorView::_onSnackbarChanged()
{
    const auto current = _snackbars.current();
    if (!current) {
        if (_snackbar)
            _snackbar->hide();
        return;
    }
    _makeSnackbar();
    _snackbar->showSnackbar(*current);
    // Placed once shown: a hidden widget's layout answers its height for one line of the message.
    _snackbar->show();
    _placeSnackbar();
    _snackbar->raise();
}

void NavigatorView::_makeSnackbar()
{
    // Made for the first snackbar: its style sheet costs the first frame a parse and a polish it does not show.
    if (_snackbar)
        return;
    _snackbar = new SnackbarWidget(this);
    connect(_snackbar, &SnackbarWidget::actionPressed, &_snackbars, &SnackbarQueue::dismissCurrent);
}

void NavigatorView::_placeSnackbar()
{
    const int margin = _snackbar->margin();
    const int barWidth = std::max(0, width() - 2 * margin);
    const int barHeight
        = _snackbar->hasHeightForWidth() ? _snackbar->heightForWidth(barWidth) : _snackbar->sizeHint().height();
    const int y = _snackbar->position() == Snackbar::Position::Bottom ? height() - margin - barHeight : margin;
    _snackbar->setGeometry(margin, y, barWidth, barHeight);
}

} // namespace platform

#include "moc_navigator_view.cpp"
