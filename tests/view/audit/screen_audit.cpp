/*
 * Walks the visible widgets of a shown window and collects findings about layout, right-to-left
 * alignment, glyphs, clipped text, keyboard reach and names for screen readers. auditWidgets
 * gathers the window's Tab stops once, then sends each widget through auditWidget, where every
 * check gets a callback that stores its rule and the widget's description with the detail. The
 * checks share shownTexts for what a widget says and drawnAtTheLeft for where its ink lies in a
 * picture. auditMenu builds on the same walk and adds the menu's actions. auditFocusMarks is a
 * separate pass because it moves the focus. The window must be shown and laid out first, since
 * hidden and empty widgets are passed over.
 */
#include "screen_audit.h"

#include "reading_rules.h"

#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QItemDelegate>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QWidgetAction>

#include <functional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// How many model rows of a list or table the checks read: more than any window shows.
constexpr int kRowsRead = 60;
// Pixels a measure may be off by rounding before it counts.
constexpr int kSlack = 1;

using Findings = QList<AuditFinding>;

// Parts Qt builds inside its own widgets (a combo box's line edit, a line edit's clear button, a scroll area's
// corner and bar containers): checked with their owner. A scroll area's viewport holds the page's own widgets.
bool isQtPart(const QWidget *widget)
{
    // The name is looked for on the widget and on all its ancestors, so whatever sits inside a
    // part named "qt_" counts as a part too. The viewport's name is exempt, or the whole content
    // of a scrolled page would be dropped from the audit.
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up->objectName().startsWith(u"qt_"_s) && up->objectName() != u"qt_scrollarea_viewport"_s)
            return true;
    }
    // These owners are recognised by the direct parent alone, because their inner widgets need not
    // have a "qt_" name. A widget deeper inside a combo box is a part only if the loop above found
    // a name.
    const QWidget *parent = widget->parentWidget();
    return parent
        && (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
            || qobject_cast<const QTabBar *>(parent) || qobject_cast<const QLineEdit *>(parent));
}

// The text as a reader sees it, without markup: "<b>Save</b>" gives "Save". Otherwise tags would
// be measured for width and searched for glyphs. For AutoText it makes the same guess as QLabel,
// through Qt::mightBeRichText, so a plain "a < b" stays as it is.
QString plainText(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// Has to decide as plainText does: checkClippedLabel takes the text from one and the way of
// measuring it from the other.
bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Keeps a description on one line: simplified() turns line breaks and runs of spaces into single
// spaces. A text of 30 characters stays whole, one of 31 becomes its first 30 and an ellipsis.
QString shortText(const QString &text)
{
    QString one = text.simplified();
    if (one.size() > 30)
        one = one.left(30) + u"…"_s;
    return one;
}

// The texts a widget shows itself (cells of a list or table included).
QStringList shownTexts(const QWidget *widget)
{
    // The first matching class decides. A widget of no class listed here gives an empty list, so
    // the checks that loop over its texts find nothing to report.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {plainText(label)};
    if (const auto *text = qobject_cast<const corvantile::MyText *>(widget))
        return {text->text()};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    // The placeholder counts only while the field is empty, because that is when it is drawn.
    // Otherwise the second entry is an empty string, which callers pass over.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return {line->text(), line->text().isEmpty() ? line->placeholderText() : QString()};
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return {edit->toPlainText(), edit->toPlainText().isEmpty() ? edit->placeholderText() : QString()};
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return {plain->toPlainText(), plain->toPlainText().isEmpty() ? plain->placeholderText() : QString()};
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return {combo->currentText()};
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        QStringList texts;
        const QAbstractItemModel *model = view->model();
        // The cells come row by row, the first 60 rows at most but all columns of each. A view may
        // have no model, hence the test in the loop condition. Rows are those directly under the
        // view's root index; children of a tree's rows are not read.
        for (int row = 0; model && row < std::min(model->rowCount(view->rootIndex()), kRowsRead); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                texts << model->index(row, column, view->rootIndex()).data(Qt::DisplayRole).toString();
        }
        return texts;
    }
    if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        QStringList texts;
        for (int section = 0; header->model() && section < header->count(); ++section)
            texts << header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        return texts;
    }
    return {};
}

// Builds the place a finding is reported under: named ancestors from the outside in, then class
// and object name, then the first text that is not blank, as in "page/form/QPushButton#save
// «Save»". Unnamed ancestors and Qt's own containers are left out, so the path does not change
// when a plain wrapper is added.
QString describe(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    // The walk stops below the window, whose name is not part of the path. For the window itself
    // it starts above it and goes on through its parents, if it has any.
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(u"qt_"_s))
            names.prepend(up->objectName());
    }
    QString self = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        self += u'#' + widget->objectName();
    names << self;
    QString text;
    for (const QString &shown : shownTexts(widget)) {
        if (!shown.trimmed().isEmpty()) {
            text = shown;
            break;
        }
    }
    QString description = names.join(u'/');
    if (!text.isEmpty())
        description += u" «"_s + shortText(text) + u"»"_s;
    return description;
}

// --- past the window, the parent or a viewport ---

QWidget *scrollAreaOfViewport(const QWidget *viewport)
{
    // Being a child of a scroll area is not enough, since its scroll bars and corner widget are
    // that too; the area has to name this widget as its viewport. A null viewport gives null.
    auto *area = qobject_cast<QAbstractScrollArea *>(viewport ? viewport->parentWidget() : nullptr);
    return area && area->viewport() == viewport ? area : nullptr;
}

// Compares the widget's geometry with its direct parent alone. A widget that fits a parent which
// itself sticks out is not reported again; the parent is, on its own turn.
void checkOutside(const QWidget *widget, const QWidget *window, const std::function<void(QString)> &report)
{
    // A window has no parent it must fit in, and its parentWidget() may be null. Any other widget
    // of the window has a parent, so the code below uses it without a test.
    if (widget == window)
        return;
    const QWidget *parent = widget->parentWidget();
    if (scrollAreaOfViewport(parent))
        return; // checked against the viewport by checkScrollArea
    const QRect inParent = widget->geometry();
    // The room grows by the slack on each side: in a parent 100 px wide, a child reaching 101
    // passes and one reaching 102 is reported.
    const QRect room = parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (!room.contains(inParent))
        report(u"%1 lies past its parent %2 (%3x%4)"_s
                   .arg(QDebug::toString(inParent),
                       QString::fromLatin1(parent->metaObject()->className()) + u'#' + parent->objectName())
                   .arg(parent->width())
                   .arg(parent->height()));
}

// A body larger than its viewport is fine as long as the user can scroll to the rest. Both
// directions are judged separately, so one area can give two findings.
void checkScrollArea(const QScrollArea *area, const std::function<void(QString)> &report)
{
    const QWidget *body = area->widget();
    if (!body || !body->isVisible())
        return;
    const QSize hidden = body->size() - area->viewport()->size();
    const QScrollBar *sideways = area->horizontalScrollBar();
    // The bar must be visible and its range must cover the hidden part. With a body of 500 px in a
    // viewport of 400, 100 px are hidden, and a visible bar with a maximum of 99 or more passes. A
    // bar switched off by policy is not visible, so the body is reported even though code could
    // still scroll it.
    if (hidden.width() > kSlack && !(sideways->isVisible() && sideways->maximum() >= hidden.width() - kSlack))
        report(u"its body is %1 px wider than the viewport, which does not scroll sideways"_s.arg(hidden.width()));
    const QScrollBar *down = area->verticalScrollBar();
    if (hidden.height() > kSlack && !(down->isVisible() && down->maximum() >= hidden.height() - kSlack))
        report(u"its body is %1 px higher than the viewport, which does not scroll down"_s.arg(hidden.height()));
}

// --- alignment ---

bool alignedLeft(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    // visualAlignment mirrors left and right for a right-to-left direction unless
    // Qt::AlignAbsolute is set: AlignRight comes out as left there, and no horizontal flag at all
    // comes out as right. The mask drops the vertical flags and AlignAbsolute, which would make
    // the comparison below fail.
    const Qt::Alignment visual = QStyle::visualAlignment(direction, alignment)
        & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    return visual == Qt::AlignLeft;
}

// horizontalAdvance measures a string as a single line, so a text with line breaks is split first
// and its longest line taken. An empty text gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A pixel's grey level over white and over black: a transparent background and dark or light ink both tell.
std::pair<int, int> greysOverWhiteAndBlack(QRgb pixel)
{
    // Two greys are needed because one can hide the ink. On a transparent background, which gives
    // 255 and 0, opaque black gives 0 and 0 and differs over white only; opaque white gives 255
    // and 255 and differs over black only. The grey is taken from the unpremultiplied colour
    // because inkBounds reads premultiplied pixels.
    const int alpha = qAlpha(pixel);
    const int grey = qGray(qUnpremultiply(pixel));
    return {(grey * alpha + 255 * (255 - alpha)) / 255, grey * alpha / 255};
}

// The bounds of what is drawn clearly apart from the picture's most common colour (its background).
QRect inkBounds(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Every second pixel of every second row is enough to find the most common colour, at a
    // quarter of the work. The search for ink below reads every pixel, so thin strokes are not
    // missed.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        // Starts from fully transparent, whose count is 0 if the picture has no such pixel, so the
        // first counted colour then takes its place.
        if (count.value() > counts.value(background))
            background = count.key();
    }
    const auto [backgroundOverWhite, backgroundOverBlack] = greysOverWhiteAndBlack(background);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto [overWhite, overBlack] = greysOverWhiteAndBlack(image.pixel(x, y));
            // A difference of more than 60 levels over either background counts as ink. Fainter
            // drawing, such as a pale line or the soft rim of a letter, does not widen the bounds.
            if (std::abs(overWhite - backgroundOverWhite) > 60 || std::abs(overBlack - backgroundOverBlack) > 60)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // A picture without ink gives an empty rectangle, which callers must test before they compare
    // edges.
    return ink;
}

// Whether the widget's text is drawn clearly nearer its left edge than its right one.
bool drawnAtTheLeft(QWidget *widget, const QRect &room)
{
    // grab() renders at the screen's pixel ratio, so at a ratio of 2 the picture is twice as wide
    // as the widget. Scaling it to the widget's size lets the room, given in widget coordinates,
    // select the right pixels.
    const QImage image = widget->grab().toImage().scaled(widget->size());
    // copy() returns a picture that starts at 0,0, so the bounds are moved back to the room's
    // place before the margins are compared.
    const QRect ink = inkBounds(image.copy(room)).translated(room.topLeft());
    // The right margin must exceed the left by more than 8 px. In a room from 0 to 199, ink from
    // 10 to 60 leaves 10 and 139 and counts as left; ink from 80 to 119 leaves 80 and 80 and does
    // not. Text that fills the room has two small margins and passes as well.
    return !ink.isEmpty() && (room.right() - ink.right()) > (ink.left() - room.left()) + 8;
}

// A short Arabic text typed into an editable field, the picture taken and what was there put back.
bool typedArabicDrawnAtTheLeft(QLineEdit *line)
{
    // A read-only field cannot be typed into, and with another echo mode the picture would not
    // show the Arabic letters.
    if (line->isReadOnly() || line->echoMode() != QLineEdit::Normal)
        return false;
    // The blocker has to come before the first setText: the probe text must not reach slots
    // connected to the field, which could validate, search or save it. It stays in force until the
    // old text is back.
    const QSignalBlocker quiet(line);
    const QString before = line->text();
    // setText moves the cursor to the end, so the position is kept and restored after the text.
    const int cursor = line->cursorPosition();
    line->setText(u"نص"_s);
    const bool left = drawnAtTheLeft(line, line->rect().adjusted(3, 3, -3, -3));
    line->setText(before);
    line->setCursorPosition(cursor);
    return left;
}

// Serves QTextEdit and QPlainTextEdit, which share these functions but no base class that declares
// them. The picture is of the viewport, since that is the widget the text is drawn on.
template <typename Edit> bool typedArabicDrawnAtTheLeft(Edit *edit)
{
    if (edit->isReadOnly())
        return false;
    const QSignalBlocker quiet(edit);
    const QString before = edit->toPlainText();
    edit->setPlainText(u"نص"_s);
    const bool left = drawnAtTheLeft(edit->viewport(), edit->viewport()->rect());
    edit->setPlainText(before);
    return left;
}

// The layout item that holds the widget, in the layout or the layouts nested in it.
QLayoutItem *itemOf(QLayout *layout, const QWidget *widget)
{
    // Searches depth first. An item that holds no layout returns null from layout(), and the test
    // in the loop condition ends that call at once, so widgets and spacers need no case of their
    // own.
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() == widget)
            return item;
        if (QLayoutItem *inner = itemOf(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

// Whether the widget's layout aligns it to the left of a right-to-left parent (Qt::AlignRight without
// Qt::AlignAbsolute is the left there).
bool placedAtTheLeft(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const QLayoutItem *item = parent ? itemOf(parent->layout(), widget) : nullptr;
    // Qt::AlignAbsolute says the side was chosen as seen.
    return item && (item->alignment() & Qt::AlignHorizontal_Mask) && !(item->alignment() & Qt::AlignAbsolute)
        && alignedLeft(parent->layoutDirection(), item->alignment());
}

template <typename Edit> void checkEditAlignment(Edit *edit, const std::function<void(QString)> &report)
{
    // The content as it stands is judged first. The typed probe runs only if that passes, so an
    // edit gives one finding at most, and the probe finds the edit whose content looks right while
    // new Arabic text would start at the left.
    if (drawnAtTheLeft(edit->viewport(), edit->viewport()->rect()))
        report(edit->toPlainText().isEmpty() ? u"placeholder set against the left edge"_s
                                             : u"text set against the left edge"_s);
    else if (typedArabicDrawnAtTheLeft(edit))
        report(u"typed Arabic set against the left edge"_s);
}

void checkAlignment(QWidget *widget, const std::function<void(QString)> &report)
{
    // Only the outermost left-to-right widget is reported. Its children usually take over the
    // direction, and one wrong container would otherwise give a finding for each of them.
    if (widget->layoutDirection() == Qt::LeftToRight
        && !(widget->parentWidget() && widget->parentWidget()->layoutDirection() == Qt::LeftToRight))
        report(u"laid out left to right in a right-to-left window"_s);
    // The checks below take left as the wrong side, which does not hold inside a left-to-right
    // widget.
    if (widget->layoutDirection() == Qt::LeftToRight)
        return;
    // This concerns the place of the whole widget in its layout, the branches below the text
    // inside it. A widget can have both findings.
    if (placedAtTheLeft(widget))
        report(u"placed against the left edge by its layout"_s);
    if (auto *text = qobject_cast<corvantile::MyText *>(widget)) {
        if (!text->text().trimmed().isEmpty() && drawnAtTheLeft(text, text->rect()))
            report(u"text set against the left edge"_s);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!plainText(label).trimmed().isEmpty() && drawnAtTheLeft(label, label->contentsRect()))
            report(u"text set against the left edge"_s);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        // The outer 3 px are left out so that a frame drawn there is not taken for ink; it would
        // span the field and make both margins equal.
        const QRect room = line->rect().adjusted(3, 3, -3, -3);
        if (!(line->text().isEmpty() && line->placeholderText().isEmpty()) && drawnAtTheLeft(line, room))
            report(line->text().isEmpty() ? u"placeholder set against the left edge"_s
                                          : u"text set against the left edge"_s);
        else if (typedArabicDrawnAtTheLeft(line))
            report(u"typed Arabic set against the left edge"_s);
    } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
        checkEditAlignment(edit, report);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        checkEditAlignment(plain, report);
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        // Cells are judged by the alignment the model gives, not by a picture, so rows scrolled
        // out of sight are checked too. A cell without the role is passed over.
        const QAbstractItemModel *model = view->model();
        // One finding per column is enough: a model mostly aligns a column alike, and 60 rows
        // would repeat the same line.
        QSet<int> reported;
        for (int row = 0; model && row < std::min(model->rowCount(view->rootIndex()), kRowsRead); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QVariant alignment = model->index(row, column, view->rootIndex()).data(Qt::TextAlignmentRole);
                if (alignment.isValid() && !reported.contains(column)
                    && alignedLeft(view->layoutDirection(), Qt::Alignment(alignment.toInt()))) {
                    reported.insert(column);
                    report(u"cells of column %1 set against the left edge"_s.arg(column));
                }
            }
        }
    } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        if (alignedLeft(header->layoutDirection(), header->defaultAlignment()))
            report(u"header titles set against the left edge"_s);
    }
}

// --- glyphs ---

bool needsNoGlyph(char32_t code)
{
    // Spaces, line breaks and format characters such as the right-to-left mark U+200F draw
    // nothing, so a font without them is no fault.
    const QChar::Category category = QChar::category(code);
    return QChar::isSpace(code) || category == QChar::Other_Format || category == QChar::Other_Control;
}

QFont fontOfTexts(const QWidget *widget)
{
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->font();
    return widget->font();
}

// Tests each character against the one physical font that the widget's font resolves to. QRawFont
// knows nothing of fallback fonts, so a character that Qt would borrow from another font is
// reported as well.
void checkGlyphs(const QWidget *widget, const std::function<void(QString)> &report)
{
    // Kept between calls, since building a QRawFont for every widget would be slow. The key holds
    // family, size and weight among others, so differently set fonts do not share an entry.
    static QHash<QString, QRawFont> fonts;
    const QFont font = fontOfTexts(widget);
    auto found = fonts.find(font.key());
    if (found == fonts.end())
        found = fonts.insert(font.key(), QRawFont::fromFont(font));
    QString missing;
    for (const QString &text : shownTexts(widget)) {
        for (const char32_t code : text.toUcs4()) {
            // A character is added to the list once, however often the text has it. fromUcs4 is
            // needed because a code above U+FFFF takes two QChars.
            const QString character = QString::fromUcs4(&code, 1);
            if (!needsNoGlyph(code) && !found->supportsCharacter(code) && !missing.contains(character))
                missing += character;
        }
    }
    // The finding shows all the missing characters but gives the code of the first alone.
    if (!missing.isEmpty())
        report(u"%1 cannot draw «%2» (U+%3)"_s.arg(
            found->familyName(), missing, QString::number(missing.toUcs4().constFirst(), 16).toUpper()));
}

// --- clipped text ---

void checkClippedLabel(const QLabel *label, const std::function<void(QString)> &report)
{
    const QString text = plainText(label);
    // A text that already ends in an ellipsis was shortened before it came here, so its width says
    // nothing about clipping.
    if (text.trimmed().isEmpty() || text.endsWith(u"…"_s))
        return;
    const QRect room
        = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // A wrapped label adapts to its width, so only the height can be too small; it is asked for at
    // the width the label has now.
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + kSlack)
            report(u"wrapped text needs %1 px of height, has %2"_s.arg(needed).arg(label->height()));
        return;
    }
    // Font metrics cannot measure markup, so a rich text uses the size hint less the space around
    // the text: for a label 100 px wide with 92 for the text, a hint of 120 leaves 112, which is
    // too wide. A plain text needs its widest line and one line height per line, so two breaks
    // make three lines.
    const QSize needed = isRichText(label)
        ? label->sizeHint() - QSize(label->width() - room.width(), label->height() - room.height())
        : QSize(widestLine(label->fontMetrics(), text),
            label->fontMetrics().height() * static_cast<int>(text.count(u'\n') + 1));
    // The height is reported only if the width fits, which keeps it to one finding per label.
    if (needed.width() > room.width() + kSlack)
        report(u"text needs %1 px of width, has %2"_s.arg(needed.width()).arg(room.width()));
    else if (needed.height() > room.height() + kSlack)
        report(u"text needs %1 px of height, has %2"_s.arg(needed.height()).arg(room.height()));
}

void checkClippedButton(const QAbstractButton *button, const std::function<void(QString)> &report)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    // These draw an indicator or an arrow beside the text, which the size hint includes, so the
    // hint is compared instead of the text's own width.
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)
        || qobject_cast<const QToolButton *>(button)) {
        if (button->sizeHint().width() > button->width() + kSlack)
            report(u"needs %1 px of width, has %2"_s.arg(button->sizeHint().width()).arg(button->width()));
        return;
    }
    // Push buttons: the text and icon alone, without padding, must fit (a link button has none).
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The "&" that marks a shortcut letter is not drawn and must not be measured. A text of 80 px
    // with a 16 px icon needs 80 + 16 + 4 = 100, and a button of 99 is reported; the slack is not
    // applied here.
    const int needed = button->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + icon;
    if (needed > button->width())
        report(u"text and icon need %1 px of width, has %2"_s.arg(needed).arg(button->width()));
}

// --- symbols standing for icons ---

bool isIconSymbol(char32_t code)
{
    // Both ends of a range belong to it, and a single character is a range with equal ends. The
    // tick U+2713, for example, falls within 0x2600 to 0x27BF.
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x2039, 0x203A}, // single angle quotation marks: chevrons
        {0x2190, 0x21FF}, // arrows
        {0x2295, 0x2296}, // circled plus and minus
        {0x2261, 0x2263}, // stacked bars
        {0x22EE, 0x22EE}, // vertical ellipsis: a menu
        {0x2300, 0x23FF}, // technical symbols: hourglass, watch
        {0x25A0, 0x25FF}, // geometric shapes: circles, clock faces
        {0x2600, 0x27BF}, // symbols and dingbats: face, envelope, pencil, tick
        {0x2B00, 0x2BFF}, // arrows and shapes
        {0xFE0F, 0xFE0F}, // emoji presentation
        {0x1F000, 0x1FAFF}, // emoji
    };
    for (const auto &[first, last] : ranges) {
        if (code >= first && code <= last)
            return true;
    }
    return false;
}

void checkSymbols(const QWidget *widget, const std::function<void(QString)> &report)
{
    for (const QString &text : shownTexts(widget)) {
        for (const char32_t code : text.toUcs4()) {
            if (isIconSymbol(code)) {
                // The first symbol is enough: a widget gives one finding however many symbols its
                // texts hold.
                report(u"«%1» (U+%2) stands for an icon"_s.arg(
                    QString::fromUcs4(&code, 1), QString::number(code, 16).toUpper()));
                return;
            }
        }
    }
}

// --- the keyboard ---

bool isTabStopKind(const QWidget *widget)
{
    // Decides which widgets a keyboard user must be able to reach. A focusable widget of another
    // class, such as a list, is not demanded by checkTabReach or visited by auditFocusMarks.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

QSet<const QWidget *> tabStops(QWidget *window)
{
    QSet<const QWidget *> stops;
    // The focus chain is a ring through the window, so the walk ends when it is back at the start;
    // the body runs before the test because the start is the end mark too. Focus policies combine
    // bits, and Qt::StrongFocus contains Qt::TabFocus, so the bit is tested rather than the whole
    // value.
    QWidget *next = window;
    do {
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isVisible() && next->isEnabled())
            stops.insert(next);
        next = next->nextInFocusChain();
    } while (next && next != window);
    return stops;
}

// A button that takes neither the mouse nor the focus only shows a picture.
bool isPicture(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && widget->testAttribute(Qt::WA_TransparentForMouseEvents)
        && widget->focusPolicy() == Qt::NoFocus;
}

// A button of an exclusive group is reached through the group's Tab stop (its checked button), then by arrows.
bool reachedThroughItsGroup(const QWidget *widget, const QSet<const QWidget *> &stops)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const QButtonGroup *group = button && button->isCheckable() ? button->group() : nullptr;
    // Without an exclusive group each button must be a Tab stop of its own. In an exclusive one a
    // single stop is enough for all; if the group has none, every button in it is reported.
    if (!group || !group->exclusive())
        return false;
    const QList<QAbstractButton *> buttons = group->buttons();
    return std::any_of(
        buttons.cbegin(), buttons.cend(), [&stops](const QAbstractButton *each) { return stops.contains(each); });
}

void checkTabReach(
    const QWidget *widget, const QSet<const QWidget *> &stops, const std::function<void(QString)> &report)
{
    if (!isTabStopKind(widget) || !widget->isEnabled() || isPicture(widget) || reachedThroughItsGroup(widget, stops))
        return;
    // A widget with a focus proxy hands its focus on, so it is the proxy that must be in the
    // chain.
    const QWidget *focused = widget->focusProxy() ? widget->focusProxy() : widget;
    if (!stops.contains(focused))
        report((focused->focusPolicy() & Qt::TabFocus) == Qt::TabFocus ? u"not in the window's Tab chain"_s
                                                                       : u"its focus policy leaves out Tab"_s);
}

// --- scroll bars ---

void checkScrollBar(const QScrollBar *bar, const std::function<void(QString)> &report)
{
    // The thumb's place is known without calculation only at the start of the range, so a bar that
    // is horizontal, has nothing to scroll or has been moved is passed over.
    if (bar->orientation() != Qt::Vertical || bar->maximum() <= bar->minimum() || bar->value() != bar->minimum())
        return;
    // QScrollBar::initStyleOption is protected, so the option is filled from public getters. The
    // style places the thumb from these values; leaving out the inverted appearance would give the
    // thumb of an ordinary bar and hide the case looked for.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    // Up to 2 px of distance is accepted as the style's own spacing. With the groove at 0, a thumb
    // at 40 is reported as 40 px down.
    if (thumb.top() > groove.top() + 2)
        report(u"at the top of its range the thumb is %1 px down the groove"_s.arg(thumb.top() - groove.top()));
}

// --- controls without visible text ---

// Whether a text of the button's own labels shows on it (a card-like button built of labels).
bool showsChildText(const QWidget *control)
{
    const auto children = control->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(), [control](const QWidget *child) {
        // isVisibleTo asks whether the child would show if the control did, so a label hidden
        // inside the control does not count as its text.
        if (!child->isVisibleTo(control))
            return false;
        const QStringList texts = shownTexts(child);
        return std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) { return !text.trimmed().isEmpty(); });
    });
}

// A button, or a tile that takes taps, showing no text of its own.
bool isUnlabelledControl(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    // A tile is a control only if Tab can reach it. One without that is treated as decoration and
    // needs no name.
    const bool tappedTile = qobject_cast<const corvantile::TapTile *>(widget) && (widget->focusPolicy() & Qt::TabFocus);
    // A button's own text settles it here; a tile has no text of its own, so its children are
    // always asked.
    if (!(button || tappedTile) || isPicture(widget) || (button && !button->text().trimmed().isEmpty()))
        return false;
    return !showsChildText(widget);
}

void checkName(const QWidget *control, const std::function<void(QString)> &report)
{
    if (!isUnlabelledControl(control))
        return;
    // What a screen reader reads: the accessible name, else a buddy label's text.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    const bool named = accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty();
    const bool tip = !control->toolTip().trimmed().isEmpty();
    // An unlabelled control needs both: the name for a screen reader and the tooltip for someone
    // who sees only the icon. The detail says which is missing.
    if (!named || !tip)
        report(named ? u"no tooltip"_s : tip ? u"no accessible name"_s : u"no accessible name and no tooltip"_s);
}

// A list whose delegate paints its rows itself shows more than a row's display text: a screen reader reads the
// row's accessible text instead, which the model or the delegate gives. Rows that cannot be chosen (a header, a
// spacer) are passed over.
void checkRowTexts(const QAbstractItemView *view, const std::function<void(QString)> &report)
{
    const QAbstractItemDelegate *delegate = view->itemDelegate();
    const QAbstractItemModel *model = view->model();
    // The null tests must come first, since typeid on a null pointer's target throws. typeid
    // compares the exact class: a delegate derived from QStyledItemDelegate may paint its rows
    // itself and has to be checked, while a cast would accept it as the standard one.
    if (!delegate || !model || qobject_cast<const QHeaderView *>(view)
        || typeid(*delegate) == typeid(QStyledItemDelegate) || typeid(*delegate) == typeid(QItemDelegate))
        return;
    for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), kRowsRead); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const auto *list = qobject_cast<const QListView *>(view);
        // A hidden row can be told only for a QListView; other views are judged by the selectable
        // flag alone.
        if ((list && list->isRowHidden(row)) || !(model->flags(index) & Qt::ItemIsSelectable))
            continue;
        if (index.data(Qt::AccessibleTextRole).toString().trimmed().isEmpty()) {
            // The first silent row stands for the list, as one delegate and model serve all rows.
            report(u"row %1 has no text for a screen reader"_s.arg(row));
            return;
        }
    }
}

// --- the focus mark ---

// How much of a widget's edge, as the window shows it, is looked at for a mark: the caret and the text inside it
// change with the focus too, its edge only when the focus shows.
constexpr int kEdgeBand = 3;

QImage edgePicture(QWidget *window, const QWidget *widget)
{
    // Both calls are needed before the picture: a focus change may leave rebuilds and repaints
    // waiting, and a picture taken too early would show the old state and report a missing mark.
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    // The picture is taken from the window, not the widget, so that a mark drawn by the parent
    // around the widget is seen. The 3 px added on each side make room for it.
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(rect.adjusted(-kEdgeBand, -kEdgeBand, kEdgeBand, kEdgeBand))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

bool edgesDiffer(const QImage &before, const QImage &after)
{
    // Pictures of different size mean the widget grew or shrank with the focus, which is a visible
    // change in itself, and comparing their pixels would read past the smaller one.
    if (before.size() != after.size())
        return true;
    // The band is 6 px wide on each side, 3 outside the widget and 3 inside, times the pixel
    // ratio: 12 picture pixels at a ratio of 2.
    const int band = int(kEdgeBand * 2 * before.devicePixelRatio());
    for (int y = 0; y < before.height(); ++y) {
        const bool rowInBand = y < band || y >= before.height() - band;
        for (int x = 0; x < before.width(); ++x) {
            if ((rowInBand || x < band || x >= before.width() - band) && before.pixel(x, y) != after.pixel(x, y))
                return true;
        }
    }
    return false;
}

// Scrolls every scroll area around the widget to show it, as Tab does.
void scrollIntoView(QWidget *widget)
{
    // Nested areas are scrolled from the innermost out, since showing the widget in an outer area
    // is of no use while the inner one still hides it.
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            area->ensureWidgetVisible(widget, 0, 0);
    }
}

void checkFocusMark(QWidget *widget, QWidget *window, const std::function<void(QString)> &report)
{
    // The first picture must show the widget without focus. If it still had the focus from before,
    // both pictures would be alike and a good mark would be reported as missing.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // Has to happen before the first picture: a widget outside its viewport would show no mark,
    // and scrolling between the pictures would itself make them differ.
    scrollIntoView(widget);
    const QImage before = edgePicture(window, widget);
    // The reason is part of the test, because a widget may draw its mark only for focus that came
    // by keyboard. Qt gives the focus at once only in an active window, so the window has to be
    // active.
    widget->setFocus(Qt::TabFocusReason);
    const QImage after = edgePicture(window, widget);
    widget->clearFocus();
    if (!edgesDiffer(before, after))
        report(u"focused by Tab, its edge shows no mark"_s);
}

void auditWidget(QWidget *widget, QWidget *window, const QSet<const QWidget *> &stops, Findings &findings)
{
    const QString where = describe(widget, window);
    // Makes the callback for one rule, so the checks need to know neither the rule nor the place.
    // It refers to locals of this function and must not be kept after it returns.
    auto reporter = [&](AuditRule rule) {
        return [&findings, &where, rule](const QString &detail) { findings.append({rule, where, detail}); };
    };
    checkOutside(widget, window, reporter(AuditRule::outside));
    if (const auto *area = qobject_cast<const QScrollArea *>(widget))
        checkScrollArea(area, reporter(AuditRule::outside));
    checkAlignment(widget, reporter(AuditRule::alignment));
    checkGlyphs(widget, reporter(AuditRule::missingGlyph));
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        checkClippedLabel(label, reporter(AuditRule::clippedText));
    if (const auto *text = qobject_cast<const corvantile::MyText *>(widget);
        text && text->style().maxLines == 0 && text->heightForWidth(text->width()) > text->height() + kSlack)
        reporter(AuditRule::clippedText)(
            u"text needs %1 px of height, has %2"_s.arg(text->heightForWidth(text->width())).arg(text->height()));
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        checkClippedButton(button, reporter(AuditRule::clippedText));
    }
    checkCutText(widget, reporter(AuditRule::cutText));
    checkTypeFloor(widget, reporter(AuditRule::typeTooSmall));
    checkSeeThroughMessage(widget, reporter(AuditRule::seeThrough));
    checkName(widget, reporter(AuditRule::unnamedControl));
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        checkRowTexts(view, reporter(AuditRule::unnamedControl));
    checkSymbols(widget, reporter(AuditRule::symbolIcon));
    checkTabReach(widget, stops, reporter(AuditRule::tabUnreachable));
}

// --- menus ---

QString describeAction(const QMenu *menu, const QAction *action)
{
    QString where = QString::fromLatin1(menu->metaObject()->className());
    if (!menu->objectName().isEmpty())
        where += u'#' + menu->objectName();
    // An action with only an icon is described by its tooltip, and one with neither by its class
    // alone, so that the finding still names the menu.
    const QString text = action->text().isEmpty() ? action->toolTip() : action->text();
    return text.isEmpty() ? where + u"/QAction"_s : where + u"/QAction «"_s + shortText(text) + u"»"_s;
}

// Actions are not widgets, so the walk over child widgets never meets them; this repeats the text,
// glyph, width and side checks for a single item.
void checkMenuItem(QMenu *menu, QAction *action, Findings &findings)
{
    const QString where = describeAction(menu, action);
    const auto report = [&findings, &where](AuditRule rule, const QString &detail) {
        findings.append({rule, where, detail});
    };
    const QString text = QString(action->text()).remove(u'&');
    // An item without text is judged by its tooltip alone. The checks below all need a text, so it
    // stops here.
    if (text.trimmed().isEmpty()) {
        if (action->toolTip().trimmed().isEmpty())
            report(AuditRule::unnamedControl, u"an item without text or tooltip"_s);
        return;
    }
    const QRawFont font = QRawFont::fromFont(menu->font());
    // Stops at the first hit, so an item gives one finding of these two kinds at most. The symbol
    // test comes first: a symbol the font lacks is reported as a symbol, because replacing it with
    // an icon settles the glyph too.
    for (const char32_t code : text.toUcs4()) {
        if (isIconSymbol(code)) {
            report(AuditRule::symbolIcon,
                u"«%1» (U+%2) stands for an icon"_s.arg(
                    QString::fromUcs4(&code, 1), QString::number(code, 16).toUpper()));
            break;
        }
        if (!needsNoGlyph(code) && !font.supportsCharacter(code)) {
            report(AuditRule::missingGlyph, u"%1 cannot draw U+%2"_s.arg(font.familyName(), QString::number(code, 16)));
            break;
        }
    }
    // The item's rectangle inside the menu, used for the width and then for the side, where the
    // whole menu is drawn but only this part is searched for ink.
    const QRect room = menu->actionGeometry(action);
    const int icon = action->icon().isNull() ? 0 : menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    const int needed = menu->fontMetrics().horizontalAdvance(text) + icon;
    if (needed > room.width())
        report(AuditRule::clippedText, u"text and icon need %1 px of width, has %2"_s.arg(needed).arg(room.width()));
    if (drawnAtTheLeft(menu, room))
        report(AuditRule::alignment, u"item set against the left edge"_s);
}

} // namespace

// Works on an open menu: one that is not shown is skipped by auditWidgets and has no true place to
// compare with the screen. A menu is a window itself, which is why it is passed both as window and
// as layer.
QList<AuditFinding> auditMenu(QMenu *menu)
{
    Findings findings;
    for (const AuditFinding &finding : auditWidgets(menu, menu)) {
        // A menu is walked by its arrows, not by Tab.
        if (finding.rule != AuditRule::tabUnreachable)
            findings.append(finding);
    }
    if (!menu->isRightToLeft())
        findings.append({AuditRule::alignment, describe(menu, menu), u"laid out left to right"_s});
    // As a window, a menu has its geometry in screen coordinates, so it can be compared with the
    // free area of its screen directly.
    if (const QScreen *screen = menu->screen(); screen && !screen->availableGeometry().contains(menu->geometry()))
        findings.append({AuditRule::outside, describe(menu, menu),
            u"%1 lies past the screen %2"_s.arg(
                QDebug::toString(menu->geometry()), QDebug::toString(screen->availableGeometry()))});
    for (QAction *action : menu->actions()) {
        // Separators have nothing to read, and the widget inside a QWidgetAction has already been
        // audited as a child of the menu.
        if (action->isVisible() && !action->isSeparator() && !qobject_cast<QWidgetAction *>(action))
            checkMenuItem(menu, action, findings);
    }
    return findings;
}

// Gives the focus to one widget after another and compares pictures of its edge. It changes the
// window's focus and leaves it cleared, so a check that depends on the opening focus must run
// before it.
QList<AuditFinding> auditFocusMarks(QWidget *window, QWidget *layer)
{
    Findings findings;
    // A part of the layer may be rebuilt while the focus moves.
    QList<QPointer<QWidget>> widgets {layer};
    for (QWidget *child : layer->findChildren<QWidget *>())
        widgets.append(child);
    for (const QPointer<QWidget> &widget : std::as_const(widgets)) {
        // The null test comes first because the pointer clears itself when its widget is deleted.
        // A widget with a focus proxy is left out, as the proxy would take the focus and draw the
        // mark. One that refuses Tab is left out too; checkTabReach reports those that should
        // accept it.
        if (!widget || !widget->isVisible() || !widget->isEnabled() || !isTabStopKind(widget) || isPicture(widget)
            || isQtPart(widget) || (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || widget->focusProxy())
            continue;
        // Taken before the focus moves, so that the description is that of the untouched widget.
        const QString where = describe(widget, window);
        checkFocusMark(widget, window, [&](const QString &detail) {
            findings.append({AuditRule::noFocusMark, where, detail});
        });
    }
    return findings;
}

// There is no default case, so that a compiler can warn when a new rule has no name here. The
// empty string is for a value outside the enumeration.
QString ruleName(AuditRule rule)
{
    switch (rule) {
    case AuditRule::outside:
        return u"outside"_s;
    case AuditRule::alignment:
        return u"alignment"_s;
    case AuditRule::missingGlyph:
        return u"missing-glyph"_s;
    case AuditRule::clippedText:
        return u"clipped-text"_s;
    case AuditRule::symbolIcon:
        return u"symbol-icon"_s;
    case AuditRule::tabUnreachable:
        return u"tab-unreachable"_s;
    case AuditRule::scrollBarDirection:
        return u"scroll-bar-direction"_s;
    case AuditRule::unnamedControl:
        return u"unnamed-control"_s;
    case AuditRule::noOpeningFocus:
        return u"no-opening-focus"_s;
    case AuditRule::noFocusMark:
        return u"no-focus-mark"_s;
    case AuditRule::cutText:
        return u"cut-text"_s;
    case AuditRule::typeTooSmall:
        return u"type-too-small"_s;
    case AuditRule::seeThrough:
        return u"see-through"_s;
    case AuditRule::pastTheScreen:
        return u"past-the-screen"_s;
    }
    return {};
}

// Kept by hand: the language offers no way to list an enumeration, so a new rule has to be added
// here as well as to ruleName.
QList<AuditRule> allRules()
{
    return {AuditRule::outside, AuditRule::alignment, AuditRule::missingGlyph, AuditRule::clippedText,
        AuditRule::symbolIcon, AuditRule::tabUnreachable, AuditRule::scrollBarDirection, AuditRule::unnamedControl,
        AuditRule::noFocusMark, AuditRule::noOpeningFocus, AuditRule::cutText, AuditRule::typeTooSmall,
        AuditRule::seeThrough, AuditRule::pastTheScreen};
}

QList<AuditFinding> auditWindow(QWidget *window)
{
    // The window is its own layer, so the whole of it is audited.
    return auditWidgets(window, window);
}

// The layer is the part to audit, the window what it stands in: positions in descriptions and the
// Tab chain are taken from the window, so a layer on top of a page can be audited without the page
// below.
QList<AuditFinding> auditWidgets(QWidget *window, QWidget *layer)
{
    Findings findings;
    if (layer->isWindow() && layer->windowType() == Qt::Dialog)
        findings += auditDialogWindow(layer);
    // Collected once for all widgets, since each walk goes round the whole focus chain. It is done
    // before the audit starts and is not refreshed by it.
    const QSet<const QWidget *> stops = tabStops(window);
    QList<QWidget *> widgets {layer};
    widgets += layer->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // findChildren also returns the content of dialogs and popups that are children of the
        // layer; these are windows of their own and are skipped. If the layer itself is not in the
        // window, nothing in it passes this test.
        if (widget->window() != window || !widget->isVisible() || widget->size().isEmpty())
            continue;
        // Scroll bars must be picked out before isQtPart is asked, because a scroll area keeps
        // them in containers whose "qt_" names would drop them. They get the thumb check alone.
        if (const auto *bar = qobject_cast<const QScrollBar *>(widget)) {
            const QWidget *container = bar->parentWidget();
            const bool ofArea = container && container->objectName().startsWith(u"qt_scrollarea"_s);
            // The bar of a scroll area is reported under the area, two levels up, as the names of
            // Qt's containers would not tell which list is meant. A free-standing bar is reported
            // as itself.
            const QWidget *owner = ofArea && container->parentWidget() ? container->parentWidget() : bar;
            const QString where = describe(owner, window);
            checkScrollBar(bar, [&](const QString &detail) {
                findings.append({AuditRule::scrollBarDirection, where, detail});
            });
        } else if (!isQtPart(widget)) {
            auditWidget(widget, window, stops, findings);
        }
    }
    return findings;
}

} // namespace testsupport
