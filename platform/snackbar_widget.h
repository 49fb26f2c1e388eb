#pragma once

#include "platform/snackbar.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

namespace platform {

// The painted notice: an optional bold title above the message, on a dark rounded card.
class SnackbarWidget final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnackbarWidget)

public:
    explicit SnackbarWidget(QWidget *parent = nullptr);
    ~SnackbarWidget() override;

    void showSnackbar(const Snackbar &snackbar);
    [[nodiscard]] int margin() const { return _margin; }
    [[nodiscard]] Snackbar::Position position() const { return _position; }

    [[nodiscard]] QColor background() const { return _background; }
    [[nodiscard]] QColor textColor() const { return _text; }

Q_SIGNALS:
    // The action button was pressed (its action has run).
    void actionPressed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void _applyColors(const QColor &background, const QColor &text);
    void _followFont();

    QLabel *_title = nullptr;
    QLabel *_message = nullptr;
    QPushButton *_action = nullptr;
    std::function<void()> _onAction;
    int _margin = 16;
    Snackbar::Position _position = Snackbar::Position::Bottom;
    QColor _background;
    QColor _text;
};

} // namespace platform
