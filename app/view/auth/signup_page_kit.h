#pragma once

#include "widget/auth_input_field.h"

#include "platform/observable.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile {

class RegisterController;

// The pieces every page of the organisation sign-up is made of.
namespace signup {

// A text in the app's face for its language (Kurdish through appFontFor, Arabic in Cairo).
QWidget *text(const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent,
    Qt::Alignment align = {});
// The 14-point semi-bold label above a field.
QWidget *fieldLabel(const QString &text, QWidget *parent);
// A line icon of the assets in a label.
QWidget *icon(const QString &name, const QColor &colour, int size, QWidget *parent);
// An AuthInputField with the grey icon at its start.
AuthInputField *inputField(platform::Observable<QString> &value, const QString &hint, const QString &iconName,
    const QString &objectName, QWidget *parent, Qt::InputMethodHints keyboard = Qt::ImhNone, int maxLength = 0);
// The full-width filled button at the bottom; busy: disabled with a white spinner in place of the label.
QPushButton *primaryButton(const QString &label, int height, bool busy, QWidget *parent);
// Lays out the page: the bar, a scrolling column (returned) and, when given, the button below it.
QVBoxLayout *scaffold(QWidget *content, QWidget *bar, QWidget *bottomButton);
// The running wizard's controller. Without one the step shows nothing, sends the user back to the sign-in page
// after its first frame, and gets null.
RegisterController *runningWizard(QWidget *content);
// The three-step bar of the wizard at the given step; its back returns to the step before.
QWidget *stepBar(int step, QWidget *parent);
// The step's heading and the grey line under it, then the gap before the first field.
void intro(QVBoxLayout *column, const QString &heading, const QString &subtitle, double headingSize = 22);
// A field's label with the field 8 px under it.
void labelledField(QVBoxLayout *column, QWidget *label, QWidget *field);
// A labelled inputField; the label is named after the field ("…Label").
void labelledInput(QVBoxLayout *column, const QString &label, platform::Observable<QString> &value, const QString &hint,
    const QString &iconName, const QString &objectName, Qt::InputMethodHints keyboard = Qt::ImhNone);

} // namespace signup

} // namespace corvantile
