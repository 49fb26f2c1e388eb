#pragma once

#include <QFrame>

class QLineEdit;

namespace corvantile {

// A titled card with one hidden-character password field and two buttons: confirm hands over the text as typed.
class PasswordConfirmDialog final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasswordConfirmDialog)

public:
    PasswordConfirmDialog(const QString &title, const QString &fieldLabel, const QString &cancelLabel,
        const QString &confirmLabel, QWidget *parent = nullptr);
    ~PasswordConfirmDialog() override;

    [[nodiscard]] QLineEdit *field() const { return _field; }

Q_SIGNALS:
    void confirmed(const QString &password);
    void cancelled();

private:
    QLineEdit *_field = nullptr;
};

} // namespace corvantile
