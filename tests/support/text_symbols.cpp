/*
 * Searches the widgets below a root for texts that hold a symbol used in place of an icon. Labels,
 * kit texts, buttons and menu entries pass through one check, which tests each code point against
 * fixed ranges.
 */
#include "support/text_symbols.h"

#include "widget/my_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

bool holdsIconSymbol(const QString &text)
{
    // Emoji take two UTF-16 units, and neither half would match a range, so the text is tested by
    // whole code points.
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(), [](uint c) { return isIconSymbol(char32_t(c)); });
}

} // namespace

bool isIconSymbol(char32_t c)
{
    const auto within = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    // The minus sign U+2212 stays a text mark because it falls between the arrows, ending at
    // U+21FF, and the range from U+2295.
    return c == U'\u2039' || c == U'\u203A' || within(U'\u2190', U'\u21FF') || within(U'\u2295', U'\u22A1')
        || within(U'\u22EE', U'\u22F1') || c == U'\u2263' || within(U'\u2300', U'\u23FF')
        || within(U'\u25A0', U'\u27BF') || within(U'\u27F0', U'\u27FF') || within(U'\u2900', U'\u297F')
        || within(U'\u2B00', U'\u2BFF') || within(U'\U0001F000', U'\U0001FAFF');
}

QStringList textsWithIconSymbols(const QWidget *root)
{
    QStringList found;
    const auto check = [&found](const QObject *owner, const QString &text) {
        if (holdsIconSymbol(text))
            found.append(owner->objectName() + u": "_s + text);
    };
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // Visibility is judged relative to root, so root itself need not be shown.
        if (label->isVisibleTo(root))
            check(label, label->text());
    }
    for (const corvantile::MyText *text : root->findChildren<corvantile::MyText *>()) {
        if (text->isVisibleTo(root))
            check(text, text->text());
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(root))
            check(button, button->text());
    }
    // A closed menu is hidden, so entries are read without a visibility test.
    for (const QMenu *menu : root->findChildren<QMenu *>()) {
        for (const QAction *action : menu->actions())
            check(action, action->text());
    }
    return found;
}

} // namespace testsupport
