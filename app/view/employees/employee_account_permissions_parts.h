#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace corvantile {

class MyText;

// The pieces the account and permissions page's cards build alike.
namespace account_permissions {

// The colour of a card's small notes.
extern const QColor kNote;

// The icon at the start of a text field; the field gives it its size.
[[nodiscard]] QLabel *prefixIcon(const QString &name, QWidget *parent);
[[nodiscard]] MyText *text(const QString &value, double size, const QColor &colour, bool bold, QWidget *parent);
[[nodiscard]] MyText *fieldLabel(const QString &value, QWidget *parent);
[[nodiscard]] MyText *heading(const QString &value, QWidget *parent);
[[nodiscard]] MyText *note(const QString &value, QWidget *parent);
// The white card around a column, raised by its border: a shadow effect of its own would keep the fields' shadows
// from drawing.
[[nodiscard]] QWidget *sectionCard(const QString &name, QVBoxLayout **column);
// Title above subtitle, and a switch at the end that reports every change.
[[nodiscard]] QWidget *toggleRow(const QString &name, const QString &title, const QString &subtitle, bool value,
    std::function<void(bool)> changed, QWidget *parent);
// A two-way switch of equal chips on a grey band.
[[nodiscard]] QWidget *segment(const QString &name, const QString &first, const QString &second, bool firstSelected,
    const std::function<void(bool)> &chose, QWidget *parent);

} // namespace account_permissions

} // namespace corvantile
