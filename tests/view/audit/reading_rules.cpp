/*
 * Measures what a reader of the screen gets: the pixel size of text, lines that were cut or
 * broken, message cards that are not opaque, and dialogs reaching off the screen. The checks take
 * a widget and hand a described finding to the report callback, staying silent when the widget is
 * of a kind they do not cover. The cut-text check climbs the layouts around an elided text to
 * learn whether it had room to grow. Dialog windows have their own entry point, which collects the
 * reports as findings labelled with the widget.
 */
#include "reading_rules.h"

#include "widget/my_text.h"

#include "platform/design_scale.h"
#include "platform/snackbar_widget.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <QtMath>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// The text a widget draws in its own font, or none.
QString ownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *text = qobject_cast<const corvantile::MyText *>(widget))
        return text->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // An empty field is judged by its placeholder, since that is what the user then sees.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text().isEmpty() ? line->placeholderText() : line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return {};
}

// How far in from a card's edge its rounded corners reach.
constexpr int kCornerInset = 14;
// Empty room beside an elided text that counts as room it could have had.
constexpr int kSpareRoom = 24;
// How many widgets up an elided text's rows are looked at for empty room.
constexpr int kRowsUp = 3;

// The layouts from the layout down to the one that holds the widget.
bool layoutsTo(QLayout *layout, const QWidget *widget, QList<QLayout *> &path)
{
    // Items that are widgets or spacers have no layout, so the recursion passes null here and
    // ends.
    if (!layout)
        return false;
    path.append(layout);
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() == widget || layoutsTo(item->layout(), widget, path))
            return true;
    }
    // Undoes the append above, so after a failed branch the path holds just the chain of layouts
    // still being searched.
    path.removeLast();
    return false;
}

// The width of the empty stretches in the rows that hold the widget, a few widgets up.
int spareRoomBeside(const QWidget *widget)
{
    int spare = 0;
    const QWidget *child = widget;
    for (int level = 0; level < kRowsUp && child->parentWidget(); ++level) {
        const QWidget *holder = child->parentWidget();
        QList<QLayout *> path;
        // A child placed by hand, outside its parent's layout, has no row to measure, so the climb
        // ends with what was found so far.
        if (!layoutsTo(holder->layout(), child, path))
            break;
        for (QLayout *layout : std::as_const(path)) {
            // Room above or below would not widen the text, so vertical boxes and layouts of other
            // kinds are passed over.
            const auto *row = qobject_cast<QBoxLayout *>(layout);
            if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
                continue;
            for (int index = 0; index < row->count(); ++index) {
                // The gap has to be wider than the limit: 24 px adds nothing, 25 px adds all 25.
                // Gaps from the levels climbed add up, so 30 and 40 give 70.
                if (QSpacerItem *gap = row->itemAt(index)->spacerItem(); gap && gap->geometry().width() > kSpareRoom)
                    spare += gap->geometry().width();
            }
        }
        child = holder;
    }
    return spare;
}

} // namespace

void checkTypeFloor(const QWidget *widget, const Report &report)
{
    if (ownText(widget).trimmed().isEmpty())
        return;
    // Rounded down because the font's pixel size is a whole number: a floor of 11.5 would let 11
    // px pass.
    const int smallest = qFloor(platform::DesignScale::kSmallestTextSize);
    const int size = QFontInfo(widget->font()).pixelSize();
    if (size < smallest)
        report(u"text drawn at %1 px, below the smallest text's %2 px"_s.arg(size).arg(smallest));
}

void checkCutText(const QWidget *widget, const Report &report)
{
    const auto *text = qobject_cast<const corvantile::MyText *>(widget);
    // Whitespace is collapsed here and in the drawn lines, so a line break standing where the text
    // had a space is no difference. Other widgets give an empty text and return below.
    const QString whole = text ? text->text().simplified() : QString();
    if (whole.isEmpty())
        return;
    const QStringList lines = text->visibleLines();
    const QString shown = lines.join(u' ').simplified();
    if (shown == whole)
        return;
    // An ellipsis is accepted when no room was spare, or when the text itself ends with one and so
    // may not be elided at all.
    if (shown.endsWith(u"…"_s)) {
        if (const int spare = spareRoomBeside(text); spare > 0 && !whole.endsWith(u"…"_s))
            report(u"elided at %1 px while %2 px stand empty in its row"_s.arg(text->width()).arg(spare));
        return;
    }
    // With spaces removed, "atten" and "dance" on two lines equal "attendance", so nothing is lost
    // and a word was split. If they still differ, characters are missing.
    if (QString(shown).remove(u' ') == QString(whole).remove(u' '))
        report(u"a word broken across its %1 lines at %2 px"_s.arg(lines.size()).arg(text->width()));
    else
        report(u"shows %1 of its %2 characters at %3 px, cut without an ellipsis"_s.arg(shown.size())
                   .arg(whole.size())
                   .arg(text->width()));
}

void checkSeeThroughMessage(QWidget *widget, const Report &report)
{
    if (!qobject_cast<platform::SnackbarWidget *>(widget))
        return;
    // The rounded corners are transparent by design, so they are kept out of the sample.
    const QRect inside = widget->rect().adjusted(kCornerInset, kCornerInset, -kCornerInset, -kCornerInset);
    const QImage card = widget->grab(inside).toImage().convertToFormat(QImage::Format_ARGB32);
    int clearest = 255;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x)
            clearest = std::min(clearest, qAlpha(card.pixel(x, y)));
    }
    // One pixel below full opacity is enough. An alpha of 204 reads as 20%, while 254 is still
    // reported though it rounds to 0%.
    if (clearest < 255)
        report(u"its card lets %1% of what lies under it show through"_s.arg(qRound((255 - clearest) * 100 / 255.0)));
}

void checkWithinScreen(const QWidget *dialog, const Report &report)
{
    // The frame geometry counts the title bar and borders too, so a window whose content fits can
    // still be reported.
    const QScreen *screen = dialog->screen();
    if (!screen || screen->availableGeometry().contains(dialog->frameGeometry()))
        return;
    report(u"%1 lies past the screen's available %2"_s.arg(
        QDebug::toString(dialog->frameGeometry()), QDebug::toString(screen->availableGeometry())));
}

QList<AuditFinding> auditDialogWindow(QWidget *dialog)
{
    QList<AuditFinding> findings;
    QString where = QString::fromLatin1(dialog->metaObject()->className());
    if (!dialog->objectName().isEmpty())
        where += u'#' + dialog->objectName();
    checkWithinScreen(dialog, [&](const QString &detail) {
        findings.append({AuditRule::pastTheScreen, where, detail});
    });
    return findings;
}

} // namespace testsupport
