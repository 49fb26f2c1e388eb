#pragma once

#include "widget/app_icon.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The sign-in page's feedback card: the icon in a tinted circle, the title, the message and one "OK" button.
class LoginFeedbackDialog final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginFeedbackDialog)

public:
    LoginFeedbackDialog(AppIcon::Glyph glyph, const QColor &accent, const QString &message, const QString &title,
        QWidget *parent = nullptr);
    ~LoginFeedbackDialog() override;

    // Shows the card as a dialog that a press outside also closes; completes when it has closed.
    static QCoro::Task<> show(AppIcon::Glyph glyph, QColor accent, QString message, QString title);
};

} // namespace corvantile
