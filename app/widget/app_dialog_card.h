#pragma once

#include "widget/app_dialog.h"

#include <QFrame>

namespace corvantile {

// The card of the standard dialog: header with the kind's icon, the message and the buttons.
class AppDialogCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDialogCard)

public:
    // closeWithoutValue runs when the default button is pressed.
    AppDialogCard(AppDialogKind kind, const QString &message, const QString &title,
        const QList<AppDialogAction> &actions, std::function<void()> closeWithoutValue, QWidget *parent = nullptr);

    [[nodiscard]] AppDialogKind kind() const { return _kind; }
    [[nodiscard]] bool hasTitle() const { return _hasTitle; }

private:
    QWidget *_header(const QString &title);
    QWidget *_buttons(const QList<AppDialogAction> &actions, std::function<void()> closeWithoutValue);

    AppDialogKind _kind = AppDialogKind::info;
    bool _hasTitle = false;
};

} // namespace corvantile
