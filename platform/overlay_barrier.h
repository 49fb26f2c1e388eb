#pragma once

#include "platform/overlay_options.h"

#include <QWidget>

class QAbstractButton;
class QPushButton;

namespace platform {

// A modal layer over the whole window: a dimmed barrier that swallows input, holding one dialog (centred) or
// one bottom sheet (along the bottom edge). When dismissible, a press outside the content or Escape closes it.
// Enter presses the focused button of the content, else its default button (QPushButton::isDefault()), unless a
// list or a text edit has the focus. Tab stays within the content.
class OverlayBarrier final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverlayBarrier)

public:
    enum class Kind { Dialog, BottomSheet };

    OverlayBarrier(Kind kind, QWidget *content, const OverlayOptions &options, QWidget *parent);
    ~OverlayBarrier() override;

    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] QWidget *content() const { return _content; }
    [[nodiscard]] bool isDismissible() const { return _options.barrierDismissible; }
    void setDismissible(bool dismissible) { _options.barrierDismissible = dismissible; }
    void placeContent();
    // Focuses the content's default button, else its first field to type in, unless the content took the focus.
    void takeFirstFocus();

Q_SIGNALS:
    void dismissRequested();

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QAbstractButton *_enterButton() const;
    [[nodiscard]] QPushButton *_defaultButton() const;

    Kind _kind = Kind::Dialog;
    QWidget *_content = nullptr;
    OverlayOptions _options;
};

} // namespace platform
