#pragma once

#include "widget/my_text.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace corvantile {

// Pieces the add employee page's tabs share: texts, cards, columns and tiles in the form's look.
namespace add_employee_form {

MyText::Style textStyle(const QColor &color, std::optional<QFont::Weight> weight = std::nullopt);
void makeBold(QWidget *widget);
// Field labels are right-aligned.
MyText *fieldLabel(const QString &text, QWidget *parent);
MyText *note(const QString &text, QWidget *parent);
QLabel *glyph(const QString &name, const QColor &color, int side, QWidget *parent = nullptr);
QWidget *divider(QWidget *parent);
QWidget *card(const QString &name, QWidget *parent);
QVBoxLayout *column(QWidget *owner, int margin = 0, int spacing = 8);
// A labelled input: the label over the field.
QWidget *labelled(const QString &label, QWidget *field, QWidget *parent);
// A caption over a value; the whole tile is one tap target. Tinted: a light fill without border.
QWidget *timeFieldTile(const QString &name, const QString &caption, const QString &value, bool tinted,
    std::function<void()> onTap, QWidget *parent);
QWidget *section(std::function<void(QWidget *)> builder, QWidget *parent);

} // namespace add_employee_form

} // namespace corvantile
