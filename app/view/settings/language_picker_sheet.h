#pragma once

#include <QLocale>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The bottom sheet where the user picks the interface language: a title and one tile per language.
class LanguagePickerSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguagePickerSheet)

public:
    explicit LanguagePickerSheet(QWidget *parent = nullptr);

    // Language code of the tile that shows as selected.
    [[nodiscard]] QString selectedCode() const { return _selectedCode; }

private:
    QWidget *_tile(const QString &label, const QString &code, const QLocale &locale);
    // Closes the sheet; a different language is switched first and confirmed in the language it was chosen in.
    QCoro::Task<> _apply(QLocale locale);

    QString _selectedCode;
    bool _applying = false;
};

// Shows the sheet and completes when it has closed.
QCoro::Task<> showLanguagePickerSheet();

} // namespace corvantile
