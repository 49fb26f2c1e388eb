#pragma once

#include "platform/snackbar.h"

#include <QFrame>

class QLabel;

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

private:
    void _applyColors(const QColor &background, const QColor &text);

    QLabel *_title = nullptr;
    QLabel *_message = nullptr;
    int _margin = 16;
    Snackbar::Position _position = Snackbar::Position::Bottom;
    QColor _background;
    QColor _text;
};

} // namespace platform
