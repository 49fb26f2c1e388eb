#pragma once

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvantile {

// Small pieces of the attendance settings page and its terminal cards.
class AttendanceSettingsWidgets final
{
public:
    struct ModeOption
    {
        QString value;
        QString label;
    };

    AttendanceSettingsWidgets() = delete;

    // A white card with a thin border; its layout is the caller's.
    [[nodiscard]] static QWidget *card(const QString &name, QWidget *parent);
    [[nodiscard]] static QLabel *text(
        const QString &text, int size, int weight, const QString &colour, QWidget *parent);
    // A mode section: title, subtitle, one chip per option; a tap on any chip chooses its value.
    [[nodiscard]] static QWidget *modeSection(const QString &name, const QString &title, const QString &subtitle,
        const QString &current, const QList<ModeOption> &options, const std::function<void(QString)> &onChanged,
        QWidget *parent);
    // A label above a right-aligned field.
    [[nodiscard]] static QWidget *labelledField(
        const QString &label, const QString &hintUnder, QLineEdit *field, QWidget *parent);
    // A filled button that shows a small ring in place of its label while busy.
    [[nodiscard]] static QPushButton *busyButton(const QString &name, const QString &label, bool busy, QWidget *parent);
    [[nodiscard]] static QWidget *spinner(int side, QWidget *parent);
};

} // namespace corvantile
