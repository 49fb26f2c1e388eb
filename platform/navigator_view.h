#pragma once

#include <QWidget>

class QStackedWidget;

namespace platform {

class OverlayBarrier;
class SnackbarQueue;
class SnackbarWidget;

// The window area the navigator draws into: the page stack, above it the dialogs and sheets in stack order, and
// the snackbar on top of everything. Its size is the window size that views scale to.
class NavigatorView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigatorView)

public:
    NavigatorView(SnackbarQueue &snackbars, QWidget *parent = nullptr);
    ~NavigatorView() override;

    [[nodiscard]] QStackedWidget *pages() const { return _pages; }
    void addOverlay(OverlayBarrier *overlay);

Q_SIGNALS:
    // Escape that no page widget took.
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _onSnackbarChanged();
    void _makeSnackbar();
    void _placeSnackbar();

    SnackbarQueue &_snackbars;
    QStackedWidget *_pages = nullptr;
    // Made when the first snackbar shows.
    SnackbarWidget *_snackbar = nullptr;
};

} // namespace platform
