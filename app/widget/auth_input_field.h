#pragma once

#include "platform/observable.h"
#include "utils/app_colors.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QValidator;

namespace corvantile {

struct AuthInputFieldOptions
{
    bool obscure = false;
    bool readOnly = false;
    // Without its own box, for a field that sits in a box of its page's.
    bool bare = false;
    std::function<void()> onTap;
    Qt::InputMethodHints keyboardType = Qt::ImhNone;
    QWidget *prefix = nullptr;
    QWidget *suffix = nullptr;
    // 0: no limit.
    int maxLength = 0;
    // Taken over by the field. Without one, a field for digits (ImhDigitsOnly) or numbers (ImhFormattedNumbersOnly)
    // reads what is typed through NumberFieldValidator; a phone field (ImhDialableCharactersOnly) reads its digits.
    QValidator *validator = nullptr;
    // A number field whose digits group in threes as they are typed: an amount.
    bool groupsThousands = false;
};

// The boxed single-line text field of sign-in, sign-up and most forms: a hint and no label. The value lives in an
// observable owned by the page or controller; the field writes what is typed into it and shows what is set there.
class AuthInputField final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthInputField)

public:
    using Options = AuthInputFieldOptions;

    AuthInputField(
        platform::Observable<QString> &value, const QString &hint, Options options = {}, QWidget *parent = nullptr);

    // Borders, dividers and card borders across the client.
    [[nodiscard]] static QColor fieldBorder() { return AppColors::cardBorder(); }
    // Hints and secondary texts across the client.
    [[nodiscard]] static QColor hintGrey() { return AppColors::neutralIcon(); }

    [[nodiscard]] QLineEdit *lineEdit() const { return _edit; }
    // How wide the field must be to show its hint whole, with its border and affixes.
    [[nodiscard]] int wholeHintWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _showValue();
    void _applyFontSize();

    QPointer<platform::Observable<QString>> _value;
    QLineEdit *_edit = nullptr;
    std::function<void()> _onTap;
    int _textPixelSize = 15;
    int _hintPixelSize = 14;
};

} // namespace corvantile
