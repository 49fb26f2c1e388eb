/*
 * Tests the screen audit from both sides with small windows built in code. Each row of
 * findsTheFault_data carries a closure that builds one fault on a widget named "subject" and the
 * rule expected to report it; findsTheFault runs the closure, shows the window, audits it and
 * looks for that pair. Findings beside the expected one do not fail a row.
 * wellMadeScreenHasNoFinding puts the sound counterparts of many of these faults in one window,
 * where a single finding fails the test.
 */
#include "screen_audit.h"

#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/snackbar.h"
#include "platform/snackbar_widget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using testsupport::AuditRule;

namespace {

// Three words, so the same text can overflow a narrow widget, wrap at its spaces or be elided, as
// a row needs.
const QString kArabic = u"اسم الموظف الكامل"_s;

// Adds one widget named "subject" to the window, laid out or placed by hand.
using Build = std::function<void(QWidget *window, QVBoxLayout *column)>;

// A function and not a constant like kArabic: a QPixmap may only be made once the application
// object exists, which is after static initialization.
QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

// A delegate that paints its rows itself, as the client's lists do.
class PaintedRows final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
};

// A list of two painted rows; each with an accessible text when told.
QListView *paintedList(bool withTexts, QWidget *parent)
{
    // The model belongs to the parent, not to the list, because setModel() takes no ownership.
    // Both go when the test's window does.
    auto *model = new QStandardItemModel(parent);
    for (const QString &name : {u"أحمد عبد الله"_s, u"سارة محمود"_s}) {
        auto *item = new QStandardItem(name);
        // The name is the display text in either case; the accessible text is the only difference
        // between the list that must be reported and the one that must not.
        if (withTexts)
            item->setData(name + u"، محاسب، حاضر"_s, Qt::AccessibleTextRole);
        model->appendRow(item);
    }
    auto *list = new QListView(parent);
    list->setModel(model);
    // setItemDelegate() takes no ownership either, so the list is given as the parent. PaintedRows
    // overrides nothing: it differs from the stock delegate by its type alone.
    list->setItemDelegate(new PaintedRows(list));
    return list;
}

// Makes a label that already carries the name findsTheFault looks for. Rows that build another
// kind of widget must set "subject" themselves, or their finding is not recognized.
QLabel *label(const QString &text, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(u"subject"_s);
    return made;
}

} // namespace

// The data columns store values of these two types, so Qt's meta-type system has to know them. The
// macros specialize a Qt template and therefore stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(AuditRule)

class TestScreenAuditRules final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, and a failure here keeps the rows from running. Without the fonts, a
    // family asked for by name would be replaced by another one, and text widths and missing
    // letters would depend on the machine.
    void initTestCase() { QVERIFY(corvantile::loadAppFonts()); }

    void findsTheFault_data();
    void findsTheFault();
    void wellMadeScreenHasNoFinding();
};

// The closures only run later, in findsTheFault, when the window is 400 by 300, right to left and
// not yet shown. A closure may rely on that size, but widgets it adds to the column have no final
// geometry until the layout is activated.
void TestScreenAuditRules::findsTheFault_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<AuditRule>("rule");
    // AlignAbsolute makes the fault: Qt mirrors a plain AlignLeft for right-to-left text, which
    // would put this label correctly at the right.
    QTest::newRow("Arabic label set against the left edge") << Build([](QWidget *window, QVBoxLayout *column) {
        column->addWidget(label(kArabic, window));
        window->findChild<QLabel *>()->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    }) << AuditRule::alignment;
    // The reverse case: without AlignAbsolute, AlignRight is mirrored in a right-to-left field and
    // puts the placeholder at the left.
    QTest::newRow("placeholder set against the left edge") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *line = new QLineEdit(window);
        line->setObjectName(u"subject"_s);
        line->setPlaceholderText(kArabic);
        line->setAlignment(Qt::AlignRight);
        column->addWidget(line);
    }) << AuditRule::alignment;
    // The direction is set on the label itself, so it no longer follows the window's.
    QTest::newRow("part of the page laid out left to right") << Build([](QWidget *window, QVBoxLayout *column) {
        column->addWidget(label(kArabic, window));
        window->findChild<QLabel *>()->setLayoutDirection(Qt::LeftToRight);
    }) << AuditRule::alignment;
    // The layout mirrors alignments too, so AlignRight without AlignAbsolute places the button at
    // the left edge.
    QTest::newRow("button placed at the left by its layout") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(u"حفظ"_s, window);
        button->setObjectName(u"subject"_s);
        column->addWidget(button, 0, Qt::AlignRight);
    }) << AuditRule::alignment;
    QTest::newRow("label narrower than its text") << Build([](QWidget *window, QVBoxLayout *column) {
        column->addWidget(label(kArabic, window));
        window->findChild<QLabel *>()->setFixedWidth(40);
    }) << AuditRule::clippedText;
    // Wrapping rules out width as the fault: nine words at 60 pixels take several lines, which a
    // height of 12 cannot hold.
    QTest::newRow("wrapped label lower than its lines") << Build([](QWidget *window, QVBoxLayout *column) {
        QLabel *made = label(kArabic + u' ' + kArabic + u' ' + kArabic, window);
        made->setWordWrap(true);
        made->setFixedSize(60, 12);
        column->addWidget(made);
    }) << AuditRule::clippedText;
    // AlignAbsolute keeps the button at the right, where a right-to-left row starts, so its width
    // is the only thing built wrong.
    QTest::newRow("push button narrower than its text") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(kArabic, window);
        button->setObjectName(u"subject"_s);
        button->setFixedWidth(50);
        column->addWidget(button, 0, Qt::AlignRight | Qt::AlignAbsolute);
    }) << AuditRule::clippedText;
    // Only maxLines is set and overflow keeps its default, so the words past the first line vanish
    // with no sign that text is missing.
    QTest::newRow("text element cut after its line without an ellipsis") << Build(
        [](QWidget *window, QVBoxLayout *column) {
            corvantile::MyText::Style style;
            style.maxLines = 1;
            auto *text = new corvantile::MyText(kArabic, 14, style, window);
            text->setObjectName(u"subject"_s);
            text->setFixedWidth(60);
            column->addWidget(text);
        }) << AuditRule::cutText;
    // A single word without spaces: at 40 pixels a line can only end inside it.
    QTest::newRow("name broken inside a word") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *text = new corvantile::MyText(u"فەرمانبەرەکان"_s, 14, {}, window);
        text->setObjectName(u"subject"_s);
        text->setFixedWidth(40);
        column->addWidget(text);
    }) << AuditRule::cutText;
    // The ellipsis itself is allowed; the fault is the room beside it. The name stops at 50 pixels
    // while the stretch takes the rest of a row nearly as wide as the 400 pixel window.
    QTest::newRow("name elided beside empty room") << Build([](QWidget *window, QVBoxLayout *column) {
        corvantile::MyText::Style style;
        style.maxLines = 1;
        style.overflow = corvantile::MyText::Overflow::Ellipsis;
        auto *text = new corvantile::MyText(kArabic, 14, style, window);
        text->setObjectName(u"subject"_s);
        text->setMaximumWidth(50);
        auto *row = new QHBoxLayout;
        row->addWidget(text);
        row->addStretch(1);
        column->addLayout(row);
    }) << AuditRule::cutText;
    // The label's own font is copied and only its size changed. A pixel size, unlike a point size,
    // does not vary with the screen's resolution.
    QTest::newRow("text below the smallest size") << Build([](QWidget *window, QVBoxLayout *column) {
        QLabel *made = label(u"حاضر"_s, window);
        QFont font = made->font();
        font.setPixelSize(7);
        made->setFont(font);
        column->addWidget(made);
    }) << AuditRule::typeTooSmall;
    // An alpha of 200 out of 255 leaves the card about 78 percent opaque. Name, style and geometry
    // are set after showSnackbar(), so they override whatever it set. The card is placed by hand
    // and ends at 376 of 400 across and 270 of 300 down, so it stays inside the window.
    QTest::newRow("message card that shows the page through it") << Build([](QWidget *window, QVBoxLayout *) {
        auto *message = new platform::SnackbarWidget(window);
        platform::Snackbar snackbar;
        snackbar.message = u"تم الحفظ"_s;
        message->showSnackbar(snackbar);
        message->setObjectName(u"subject"_s);
        message->setStyleSheet(u"QFrame { background: rgba(30, 41, 59, 200); }"_s);
        message->setGeometry(16, 200, 360, 70);
        message->show();
    }) << AuditRule::seeThrough;
    // The window itself is the subject here, so it takes the name. Its left edge lies 100 pixels
    // before the screen's last column, which leaves about 300 of its 400 pixels past the edge. The
    // flag is set before the window shows, since changing window flags hides a visible window.
    QTest::newRow("dialog past the screen's edge") << Build([](QWidget *window, QVBoxLayout *column) {
        window->setWindowFlag(Qt::Dialog);
        window->setObjectName(u"subject"_s);
        const QRect area = window->screen()->availableGeometry();
        window->move(area.right() - 100, area.top());
        column->addWidget(label(u"حفظ"_s, window));
    }) << AuditRule::pastTheScreen;
    // Qt draws a letter the font lacks from a fallback font, so the label may look right on
    // screen. The fault shows only when the text is checked against the label's own font.
    QTest::newRow("Kurdish letters in the Arabic face") << Build([](QWidget *window, QVBoxLayout *column) {
        QLabel *made = label(u"ڕۆژی کار"_s, window);
        made->setFont(QFont(corvantile::appFontFamily(QLocale(QLocale::Arabic)), 14));
        column->addWidget(made);
    }) << AuditRule::missingGlyph;
    // This character lies beyond U+FFFF and takes two UTF-16 units in a QString, so looking at one
    // QChar at a time would see only surrogate halves.
    QTest::newRow("emoji standing for an icon") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(u"\U0001F4BE"_s, window);
        button->setObjectName(u"subject"_s);
        column->addWidget(button);
    }) << AuditRule::symbolIcon;
    QTest::newRow("text symbol standing for an icon")
        << Build([](QWidget *window, QVBoxLayout *column) { column->addWidget(label(u"✎"_s, window)); })
        << AuditRule::symbolIcon;
    // U+2039 counts as punctuation in Unicode, not as a symbol like the pencil above, so a check
    // by symbol category alone would miss it.
    QTest::newRow("angle mark standing for a chevron") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(u"‹"_s, window);
        button->setObjectName(u"subject"_s);
        column->addWidget(button);
    }) << AuditRule::symbolIcon;
    QTest::newRow("icon button without a name") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QToolButton(window);
        button->setObjectName(u"subject"_s);
        button->setIcon(someIcon());
        column->addWidget(button);
    }) << AuditRule::unnamedControl;
    // The tile's child label holds a pixmap and no text, so nothing here can serve as a name. The
    // well-made tile connects tapped to an empty handler as well, but has an accessible name and a
    // tooltip.
    QTest::newRow("tile that takes taps, showing only a picture") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *tile = new corvantile::TapTile(window);
        tile->setObjectName(u"subject"_s);
        tile->setMinimumSize(48, 48);
        auto *picture = new QLabel(tile);
        picture->setPixmap(someIcon().pixmap(24, 24));
        QObject::connect(tile, &corvantile::TapTile::tapped, tile, [] {});
        column->addWidget(tile);
    }) << AuditRule::unnamedControl;
    // ClickFocus lets the mouse focus the button but not Tab. It stays visible and enabled, so it
    // has no excuse for being skipped.
    QTest::newRow("button Tab never reaches") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(u"حفظ"_s, window);
        button->setObjectName(u"subject"_s);
        button->setFocusPolicy(Qt::ClickFocus);
        column->addWidget(button);
    }) << AuditRule::tabUnreachable;
    // Kept out of the column, which would otherwise move it back inside. It starts at 400 - 20 =
    // 380 and is 80 wide, so it ends at 460, 60 pixels past the window.
    QTest::newRow("widget past its parent") << Build([](QWidget *window, QVBoxLayout *) {
        QLabel *made = label(u"حفظ"_s, window);
        made->setGeometry(window->width() - 20, 10, 80, 30);
    }) << AuditRule::outside;
    // The 900 pixel body cannot fit in a 300 pixel window, and with the vertical bar always off
    // the user has no bar to reach the rest. The well-made screen has the same body under the
    // default policy. setWidget() takes ownership, so the body needs no parent.
    QTest::newRow("body higher than a viewport that does not scroll down") << Build(
        [](QWidget *window, QVBoxLayout *column) {
            auto *scroll = new QScrollArea(window);
            scroll->setObjectName(u"subject"_s);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *body = new QWidget;
            body->setFixedSize(200, 900);
            scroll->setWidget(body);
            column->addWidget(scroll);
        }) << AuditRule::outside;
    // The value stays 0, the top of the range, while the inverted appearance draws the minimum at
    // the bottom. A page of 50 against a range of 500 keeps the thumb near a tenth of the groove,
    // so its two end positions are far apart.
    QTest::newRow("scroll bar at its top with the thumb at the bottom") << Build(
        [](QWidget *window, QVBoxLayout *column) {
            auto *bar = new QScrollBar(Qt::Vertical, window);
            bar->setObjectName(u"subject"_s);
            bar->setRange(0, 500);
            bar->setPageStep(50);
            bar->setInvertedAppearance(true);
            bar->setFixedHeight(200);
            column->addWidget(bar, 0, Qt::AlignRight | Qt::AlignAbsolute);
        }) << AuditRule::scrollBarDirection;
    // Rows are not widgets, so the name goes on the list, the widget a finding about them can
    // point to.
    QTest::newRow("painted list rows without a text for a screen reader") << Build(
        [](QWidget *window, QVBoxLayout *column) {
            QListView *list = paintedList(false, window);
            list->setObjectName(u"subject"_s);
            column->addWidget(list);
        }) << AuditRule::unnamedControl;
    QTest::newRow("button under a cover that hides its focus mark") << Build([](QWidget *window, QVBoxLayout *column) {
        auto *button = new QPushButton(u"حفظ"_s, window);
        button->setObjectName(u"subject"_s);
        column->addWidget(button);
        // A sibling over the button, a little larger on every side, that the mark inside the button cannot pass.
        column->activate();
        // The activation above is what gives the button its real geometry before the window shows;
        // without it the cover would be sized from an unplaced button. The cover must fill its
        // background, since a plain child widget paints nothing and would let the mark through.
        // Tab can still focus the button beneath.
        auto *cover = new QWidget(window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(button->geometry().adjusted(-6, -6, 6, 6));
        cover->raise();
    }) << AuditRule::noFocusMark;
}

// Each row builds one faulty widget in an otherwise empty right-to-left window: the audit names it under the rule.
void TestScreenAuditRules::findsTheFault()
{
    QFETCH(Build, build);
    QFETCH(AuditRule, rule);
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(400, 300);
    // Installed on the window at once, so widgets a closure adds to the column become the window's
    // children and are destroyed with it.
    auto *column = new QVBoxLayout(&window);
    build(&window, column);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is passed as its own layer, so its Tab stops are tried as well; the row with the
    // covered button depends on this second audit.
    const QList<testsupport::AuditFinding> findings
        = testsupport::auditWindow(&window) + testsupport::auditFocusMarks(&window, &window);
    QStringList seen;
    bool found = false;
    for (const testsupport::AuditFinding &finding : findings) {
        seen << testsupport::ruleName(finding.rule) + u": "_s + finding.widget + u": "_s + finding.detail;
        // Rule and name must match in the same finding: the right rule on another widget, or
        // another rule on the subject, does not count. A finding's widget text also holds the
        // object names above it, so contains() accepts a fault reported on something inside the
        // subject, such as the body in its scroll area.
        found = found || (finding.rule == rule && finding.widget.contains(u"#subject"_s));
    }
    QVERIFY2(found,
        qPrintable(u"no %1 finding on the subject; found: %2"_s.arg(testsupport::ruleName(rule), seen.join(u"; "_s))));
}

// Start-aligned texts that fit, a named icon button and tile, a scroll area that scrolls, painted list rows with
// their texts, an elided name and an opaque message card: nothing to report.
void TestScreenAuditRules::wellMadeScreenHasNoFinding()
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(400, 300);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(kArabic, &window));
    // No alignment is set: the default is mirrored to the right, unlike the explicit AlignRight of
    // the faulty row.
    auto *line = new QLineEdit(&window);
    line->setPlaceholderText(kArabic);
    column->addWidget(line);
    column->addWidget(new QPushButton(u"حفظ"_s, &window));
    auto *icon = new QToolButton(&window);
    icon->setIcon(someIcon());
    icon->setAccessibleName(u"رجوع"_s);
    icon->setToolTip(u"رجوع"_s);
    column->addWidget(icon);
    auto *tile = new corvantile::TapTile(&window);
    tile->setMinimumSize(48, 48);
    tile->setAccessibleName(u"التنبيهات"_s);
    tile->setToolTip(u"التنبيهات"_s);
    QObject::connect(tile, &corvantile::TapTile::tapped, tile, [] {});
    column->addWidget(tile);
    auto *scroll = new QScrollArea(&window);
    auto *body = new QWidget;
    body->setFixedSize(200, 900);
    scroll->setWidget(body);
    column->addWidget(scroll);
    // An exclusive pair: Tab reaches the checked one, the arrows the other.
    auto *pair = new QButtonGroup(&window);
    for (const QString &text : {u"ص"_s, u"م"_s}) {
        auto *mark = new QPushButton(text, &window);
        mark->setCheckable(true);
        pair->addButton(mark);
        column->addWidget(mark);
    }
    // The unchecked button is enabled but no Tab stop of its own, and tabUnreachable must stay
    // silent about it.
    pair->buttons().constFirst()->setChecked(true);
    column->addWidget(paintedList(true, &window));
    // A name too long for its room, elided at its end.
    corvantile::MyText::Style elided;
    elided.maxLines = 1;
    elided.overflow = corvantile::MyText::Overflow::Ellipsis;
    // Six words cannot fit in 80 pixels, so the ellipsis is certain to appear, and cutText must
    // accept it.
    auto *name = new corvantile::MyText(kArabic + u' ' + kArabic, 14, elided, &window);
    name->setFixedWidth(80);
    column->addWidget(name);
    // The message card as the navigator shows it.
    auto *message = new platform::SnackbarWidget(&window);
    // No style sheet is set here, so the card keeps its own background. It is created last and
    // thus lies over the page, which gives seeThrough something beneath it to judge.
    platform::Snackbar snackbar;
    snackbar.message = u"تم الحفظ"_s;
    message->showSnackbar(snackbar);
    message->setGeometry(16, 200, 360, 70);
    message->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    for (const testsupport::AuditFinding &finding :
        testsupport::auditWindow(&window) + testsupport::auditFocusMarks(&window, &window))
        seen << testsupport::ruleName(finding.rule) + u": "_s + finding.widget + u": "_s + finding.detail;
    // The message lists every finding, so one failed run shows all the rules that misfired and not
    // just the first.
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u"; "_s)));
}

// Creates the application object before the tests run, which widgets need. The .moc include
// follows because a Q_OBJECT class defined in a .cpp has its generated code compiled in the same
// file.
QTEST_MAIN(TestScreenAuditRules)
#include "tst_screen_audit_rules.moc"
