/*
 * Checks the shared text, app bar, input field and avatar pieces, partly by their properties and
 * partly by drawing them into an image and looking for known colours. The drawing helpers paint on
 * white and report columns or rows, which the tests read as the edges of the text or the place of
 * a line. Fonts are loaded once before the first test, because text widths and positions depend on
 * them. The window size is shared by the whole process, so cleanup returns it to 1280 by 720 after
 * every test.
 */
#include "utils/app_colors.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/signup_setup_app_bar.h"
#include "widget/task_assignee_avatar.h"

#include "widget/window_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

using corvantile::MyText;

namespace {

// Columns of the image that hold pixels of the given colour (within a small tolerance).
QList<int> columnsOf(const QImage &image, const QColor &colour)
{
    // Columns are added from left to right and at most once each, so first() and last() are the
    // left and right edges of the ink. The list is empty when the colour is missing, and callers
    // check that before reading the edges.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The limit is exclusive: a channel may differ by 15 but not by 16, which lets in
            // slightly smoothed glyph pixels.
            if (qAbs(pixel.red() - colour.red()) < 16 && qAbs(pixel.green() - colour.green()) < 16
                && qAbs(pixel.blue() - colour.blue()) < 16) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// Draws a widget at a fixed size without showing it. The white fill is needed because a new image
// holds undefined pixels, and the widget's layout is brought up to date on the way, so child
// positions can be read afterwards.
QImage render(QWidget &widget, QSize size)
{
    widget.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Row of the image (from the bottom up) where the given colour spans most of the width.
int lowestFullRowOf(const QImage &image, const QColor &colour)
{
    // The search stops at the first match from below and returns its row counted from the top, or
    // -1 when there is none. In an image 800 wide, more than 720 pixels have to match the colour
    // exactly.
    for (int y = image.height() - 1; y >= 0; --y) {
        int hits = 0;
        for (int x = 0; x < image.width(); ++x)
            hits += image.pixelColor(x, y) == colour;
        if (hits > image.width() * 0.9)
            return y;
    }
    return -1;
}

} // namespace

class ViewKitTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { corvantile::loadAppFonts(); }
    void cleanup() { platform::ViewEnvironment::instance().setWindowSize({1280, 720}); }

    void textWithoutColourOrAlignmentIsBodyGreyAtTheRight()
    {
        MyText text(u"مرحبا"_s, 16);
        QCOMPARE(text.color(), QColor(0x64, 0x74, 0x8B));
        QCOMPARE(text.font().family(), u"cairo"_s);
        const QImage image = render(text, {400, 40});
        const QList<int> inked = columnsOf(image, QColor(0x64, 0x74, 0x8B));
        QVERIFY(!inked.isEmpty());
        // The image is 400 wide: ink that begins after column 250 and reaches column 390 shows a
        // short word set against the right edge.
        QVERIFY2(inked.first() > 250, qPrintable(QString::number(inked.first())));
        QVERIFY(inked.last() >= 390);
    }

    void underlineIsDrawnInTheTextColour()
    {
        corvantile::MyTextStyle style;
        style.color = QColor(0xB9, 0x1C, 0x1C);
        style.decoration = corvantile::MyTextStyle::Decoration::Underline;
        MyText underlined(u"رابط"_s, 18, style);
        style.decoration = corvantile::MyTextStyle::Decoration::None;
        MyText plain(u"رابط"_s, 18, style);
        // The underline adds a run of the text colour that the plain text does not have: a row across the word.
        const QImage withLine = render(underlined, {200, 40});
        const QImage without = render(plain, {200, 40});
        // Finds the longest unbroken stretch of the exact text colour in a single row. Smoothed
        // glyph edges differ from that colour and break a stretch, while an underline runs on
        // across the word.
        const auto widestRun = [](const QImage &image) {
            int widest = 0;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0;
                for (int x = 0; x < image.width(); ++x) {
                    run = image.pixelColor(x, y) == QColor(0xB9, 0x1C, 0x1C) ? run + 1 : 0;
                    widest = qMax(widest, run);
                }
            }
            return widest;
        };
        // The margin of 10 keeps a long letter stroke from passing for an underline.
        QVERIFY(widestRun(withLine) > widestRun(without) + 10);
    }

    void maxLinesCutsWithAnEllipsis_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<bool>("ellipsis");
        QTest::addColumn<int>("expectedLines");
        QTest::addColumn<bool>("shortLines");
        // An expected count of -1 stands for no fixed number; the test then asks only for more
        // than three lines.
        QTest::newRow("unlimited") << 0 << false << -1 << false;
        QTest::newRow("two lines, clipped") << 2 << false << 2 << false;
        QTest::newRow("one line with an ellipsis") << 1 << true << 1 << false;
        // These lines come from breaks in the text and are short, so the ellipsis has to report
        // dropped lines rather than a line too wide for the label.
        QTest::newRow("one of several short lines with an ellipsis") << 1 << true << 1 << true;
    }
    void maxLinesCutsWithAnEllipsis()
    {
        QFETCH(int, maxLines);
        QFETCH(bool, ellipsis);
        QFETCH(int, expectedLines);
        QFETCH(bool, shortLines);
        corvantile::MyTextStyle style;
        style.maxLines = maxLines;
        style.overflow
            = ellipsis ? corvantile::MyTextStyle::Overflow::Ellipsis : corvantile::MyTextStyle::Overflow::Clip;
        const QString words = u"نص طويل يحتاج إلى عدة أسطر عند عرض ضيق جداً في الصفحة "_s;
        MyText text(shortLines ? u"سطر\nسطر آخر\nثالث"_s : words.repeated(4), 14, style);
        text.resize(160, 200);
        const QStringList lines = text.visibleLines();
        if (expectedLines < 0)
            QVERIFY(lines.size() > 3);
        else
            QCOMPARE(lines.size(), expectedLines);
        QCOMPARE(lines.last().endsWith(QChar(0x2026)), ellipsis);
        // For the long text, the height at width 160 exceeds that at 2000 only if more than one
        // line is allowed. With a limit of one line both widths need the same height; with two or
        // no limit the narrow one is taller.
        if (shortLines)
            QCOMPARE(lines.first(), u"سطر"_s + QChar(0x2026));
        else
            QCOMPARE(text.heightForWidth(160) > text.heightForWidth(2000), expectedLines != 1);
    }

    void ellipsisFallsAfterAWholeWordAndTheTooltipHoldsTheWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::addColumn<bool>("atAWord");
        // Trimming takes off the space left by the last repetition, so the name ends in a letter.
        QTest::newRow("long name cut after a word")
            << QString(u"عبد الرحمن محمد علي الساعدي "_s).repeated(7).trimmed() << true << true;
        // The repeated word holds no space, so there is no word end to cut at and the cut has to
        // fall inside it.
        QTest::newRow("one long word cut inside it") << QString(u"فەرمانبەرەکان"_s).repeated(4) << true << false;
        QTest::newRow("name that fits stays whole") << u"أحمد علي"_s << false << true;
    }
    void ellipsisFallsAfterAWholeWordAndTheTooltipHoldsTheWholeText()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        QFETCH(bool, atAWord);
        corvantile::MyTextStyle style;
        style.maxLines = 1;
        style.overflow = corvantile::MyTextStyle::Overflow::Ellipsis;
        MyText text(name, 16, style);
        text.resize(300, 40);
        text.show();
        const QString shown = text.visibleLines().value(0);
        QCOMPARE(shown.endsWith(QChar(0x2026)), elided);
        // The tooltip is there only when something is hidden; a name shown whole leaves it empty.
        QCOMPARE(text.toolTip(), elided ? name : QString());
        if (!elided)
            return;
        // Taking off the ellipsis leaves the part of the name that was kept, which has to be an
        // unchanged beginning of it.
        QString kept = shown.chopped(1);
        // A word cut inside keeps its joining form.
        if (kept.endsWith(QChar(0x200D)))
            kept.chop(1);
        QVERIFY2(name.startsWith(kept), qPrintable(shown));
        // The character at kept.size() is the first one dropped. If "ab cd" were cut to "ab",
        // index 2 would be the space, which means that the cut fell after a whole word.
        QCOMPARE(name.at(kept.size()) == u' ', atAWord);
        // The measured width includes the ellipsis, so the mark itself has to fit in the 300
        // pixels as well.
        QVERIFY(QFontMetricsF(text.font()).horizontalAdvance(shown) <= 300);
        // Wide enough again, the whole name shows and the tooltip goes.
        text.resize(20000, 40);
        QCOMPARE(text.visibleLines().value(0), name);
        QCOMPARE(text.toolTip(), QString());
    }

    void appBarWithBlankTitleKeepsLeadingActionsAndBottomLine()
    {
        testsupport::WindowFixture window;
        corvantile::CorvantileAppBarOptions options;
        options.leading = corvantile::CorvantileAppBar::leadingBack();
        auto *action = new QWidget;
        action->setObjectName(u"barAction"_s);
        action->setFixedSize(40, 40);
        options.actions = {action};
        corvantile::CorvantileAppBar bar(u"  "_s, options);
        QCOMPARE(bar.sizeHint().height(), 57);
        // A title of spaces alone counts as blank: no title widget is made, but the leading button
        // and the actions stay.
        QVERIFY(!bar.findChild<MyText *>(u"appBarTitle"_s));
        QVERIFY(bar.findChild<QAbstractButton *>(u"backButton"_s));
        QVERIFY(bar.findChild<QWidget *>(u"barAction"_s));
        const QImage image = render(bar, {800, 57});
        // A bar 57 high has rows 0 to 56, so the line has to be on the very last one.
        QCOMPARE(lowestFullRowOf(image, QColor(0xE8, 0xEE, 0xF3)), 56);

        corvantile::CorvantileAppBar titled(u"الفروع"_s);
        auto *title = titled.findChild<MyText *>(u"appBarTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->color(), QColor(0x0F, 0x17, 0x2A));
        QCOMPARE(title->font().weight(), QFont::DemiBold);
    }

    void backButtonPopsUnlessGivenACallback()
    {
        testsupport::WindowFixture window;
        (void)window.navigator->push(u"/home"_s);
        // The fixture starts with one page, and the push makes two.
        QCOMPARE(window.navigator->pageRoutes().size(), 2);
        int pressed = 0;
        // The button is made without a parent, so the test owns it and has to delete it.
        std::unique_ptr<QAbstractButton> withCallback(
            corvantile::CorvantileAppBar::leadingBack([&pressed] { ++pressed; }));
        withCallback->click();
        QCOMPARE(pressed, 1);
        // A callback replaces the default action: it ran once and the page stayed.
        QCOMPARE(window.navigator->pageRoutes().size(), 2);
        std::unique_ptr<QAbstractButton> plain(corvantile::CorvantileAppBar::leadingBack());
        // This button has no parent and is handed no navigator, so it has to find the current one
        // itself. The fixture therefore has to be alive when it is clicked.
        plain->click();
        QCOMPARE(window.navigator->pageRoutes().size(), 1);
    }

    void signupBarColoursTheDoneSegmentsFromTheRight_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("counter");
        QTest::newRow("step 1") << 1 << u"1/3"_s;
        QTest::newRow("step 2") << 2 << u"2/3"_s;
        QTest::newRow("step 3") << 3 << u"3/3"_s;
    }
    void signupBarColoursTheDoneSegmentsFromTheRight()
    {
        QFETCH(int, step);
        QFETCH(QString, counter);
        corvantile::SignupSetupAppBar bar(step, {}, Qt::white);
        QCOMPARE(bar.sizeHint().height(), 78);
        QCOMPARE(bar.findChild<MyText *>(u"stepCounter"_s)->text(), counter);
        QCOMPARE(bar.findChild<MyText *>(u"appBarTitle"_s)->text(), u"اعداد الحساب"_s);
        // Drawing comes before the segments' positions are read, because the layout has not placed
        // them until then.
        const QImage image = render(bar, {900, 78});
        QList<int> segmentsRightToLeft;
        for (int i = 0; i < 3; ++i)
            segmentsRightToLeft.append(bar.findChild<QWidget *>(u"stepSegment%1"_s.arg(i))->geometry().center().x());
        // Segment 0 is the one furthest right, and the numbers grow towards the left.
        QVERIFY(segmentsRightToLeft[0] > segmentsRightToLeft[1] && segmentsRightToLeft[1] > segmentsRightToLeft[2]);
        for (int i = 0; i < 3; ++i) {
            auto *segment = bar.findChild<QWidget *>(u"stepSegment%1"_s.arg(i));
            // The picture is of the whole bar, so a point inside a segment has to be turned into
            // the bar's coordinates first.
            const QPoint centre = segment->mapTo(&bar, segment->rect().center());
            // Step 2 gives blue for segments 0 and 1 and grey for segment 2; step 3 leaves none
            // grey.
            const QColor expected = i < step ? QColor(0x21, 0x85, 0xD5) : QColor(0xE8, 0xEE, 0xF3);
            QCOMPARE(image.pixelColor(centre), expected);
        }
    }

    void signupTrackThicknessStaysBetween3And6_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("thickness");
        QTest::newRow("design size") << QSize(1280, 720) << 4;
        QTest::newRow("very tall window") << QSize(1280, 2000) << 6;
        QTest::newRow("short window counts as 700") << QSize(1280, 300) << 4;
    }
    void signupTrackThicknessStaysBetween3And6()
    {
        QFETCH(QSize, window);
        QFETCH(int, thickness);
        // The size is set before the bar is built, so that the track's thickness is worked out
        // from it.
        platform::ViewEnvironment::instance().setWindowSize(window);
        corvantile::SignupSetupAppBar bar(2, {}, Qt::white);
        QCOMPARE(bar.findChild<QWidget *>(u"stepSegment0"_s)->height(), thickness);
        // A thicker track takes its room from inside the bar, whose own height stays the same.
        QCOMPARE(bar.sizeHint().height(), 78);
    }

    void inputFieldLimitsLengthWithoutACounter()
    {
        platform::Observable<QString> value;
        corvantile::AuthInputFieldOptions options;
        options.maxLength = 8;
        corvantile::AuthInputField field(value, u"رقم الهاتف"_s, options);
        field.show();
        QLineEdit *edit = field.lineEdit();
        QTest::keyClicks(edit, u"123456789"_s);
        // Nine digits are typed and the ninth is refused. The bound value has to hold the same
        // eight, since typing goes through to it.
        QCOMPARE(edit->text(), u"12345678"_s);
        QCOMPARE(value.peek(), u"12345678"_s);
        QCOMPARE(edit->placeholderText(), u"رقم الهاتف"_s);
        QCOMPARE(edit->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(edit->palette().color(QPalette::PlaceholderText), QColor(0x9E, 0x9E, 0x9E));
        // Typed text sits at the right of the box, in the body colour.
        field.resize(400, 60);
        const QImage image = field.grab().toImage();
        const QList<int> inked = columnsOf(image, QColor(0x64, 0x74, 0x8B));
        QVERIFY(!inked.isEmpty());
        QVERIFY2(inked.first() > 250, qPrintable(QString::number(inked.first())));
    }

    void readOnlyFieldRunsItsTapAndTakesNoTyping()
    {
        platform::Observable<QString> value(u"2026/03/07"_s);
        // The tap handler keeps a reference to this counter, so it is declared ahead of the
        // options and the field and outlives both.
        int taps = 0;
        corvantile::AuthInputFieldOptions options;
        options.readOnly = true;
        options.onTap = [&taps] { ++taps; };
        corvantile::AuthInputField field(value, u"التاريخ"_s, options);
        field.show();
        QCOMPARE(field.lineEdit()->text(), u"2026/03/07"_s);
        QTest::mouseClick(field.lineEdit(), Qt::LeftButton);
        QCOMPARE(taps, 1);
        QTest::keyClicks(field.lineEdit(), u"x"_s);
        QCOMPARE(field.lineEdit()->text(), u"2026/03/07"_s);
        // The bound value is checked as well as the shown text, so a refused key cannot slip
        // through to the page's data.
        QCOMPARE(value.peek(), u"2026/03/07"_s);
        // From the keyboard: Tab reaches it, and Space or Enter opens it as a click does.
        QVERIFY(field.lineEdit()->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(field.lineEdit(), Qt::Key_Space);
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        // One click, one Space and one Return make three taps.
        QCOMPARE(taps, 3);
    }

    void fieldKeepsItsBoxWhateverItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("unnamed") << QString() << false;
        // An object name is often used to pick a style, so this row makes sure that naming a field
        // does not cost it its border.
        QTest::newRow("named by its page") << u"taskTitleField"_s << false;
        QTest::newRow("bare in a box of its page's") << u"employeeSearch"_s << true;
    }
    // A field is drawn by the kit's field look (its border round it) unless its page lays it bare, and what is typed
    // in it is in the text colour, darker than its hint.
    void fieldKeepsItsBoxWhateverItsName()
    {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        platform::Observable<QString> value;
        corvantile::AuthInputFieldOptions options;
        options.bare = bare;
        corvantile::AuthInputField field(value, u"عنوان المهمة"_s, options);
        if (!name.isEmpty())
            field.setObjectName(name);
        // A graphics effect could change the pixels at the edge, so it is removed from both fields
        // before they are compared.
        field.setGraphicsEffect(nullptr);
        const QImage drawn = render(field, {300, 56});
        platform::Observable<QString> other;
        // A plain field with the same hint and size serves as the model. Comparing with it, rather
        // than with a fixed colour, lets the border's colour change without breaking the test.
        corvantile::AuthInputField boxed(other, u"عنوان المهمة"_s);
        boxed.setGraphicsEffect(nullptr);
        const QImage box = render(boxed, {300, 56});
        // The top edge away from the text: the box's border line, as an unnamed field draws it, unless bare.
        QVERIFY(box.pixelColor(150, 0) != QColor(Qt::white));
        // The point is halfway along the top row of a field 300 wide. It has to match the model
        // unless the field is bare, and has to differ if it is.
        QCOMPARE(drawn.pixelColor(150, 0) == box.pixelColor(150, 0), !bare);
        const QPalette palette = field.lineEdit()->palette();
        QCOMPARE(palette.color(QPalette::Text), corvantile::AppColors::titleText());
        QVERIFY(palette.color(QPalette::Text).lightness() < palette.color(QPalette::PlaceholderText).lightness());
    }

    void fieldFollowsItsValueAndHidesObscuredText()
    {
        platform::Observable<QString> value;
        corvantile::AuthInputFieldOptions options;
        options.obscure = true;
        corvantile::AuthInputField field(value, u"كلمة المرور"_s, options);
        field.show();
        value.set(u"secret"_s);
        // Setting the value from outside reaches the field at once, and text() still gives the
        // real characters although they are hidden.
        QCOMPARE(field.lineEdit()->text(), u"secret"_s);
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(field.lineEdit()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field.lineEdit()),
            0x2022);
        // The six letters of the password show as six bullets, so displayText() differs from
        // text().
        QCOMPARE(field.lineEdit()->displayText(), QString(6, QChar(0x2022)));
        value.set(QString());
        QVERIFY(field.lineEdit()->text().isEmpty());
    }

    void avatarInitial_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Leading spaces are skipped and the first letter is made a capital, so "   sara" gives
        // "S".
        QTest::newRow("leading spaces and lower-case Latin") << u"   sara"_s << u"S"_s;
        // A name of spaces alone has no letter to show and falls back to a question mark.
        QTest::newRow("empty") << u"  "_s << u"?"_s;
        // Arabic letters have no capitals, so the first one comes back as it is.
        QTest::newRow("Arabic unchanged") << u"علي"_s << u"ع"_s;
    }
    void avatarInitial()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(corvantile::TaskAssigneeAvatar::firstInitial(name), expected);
    }
};

QTEST_MAIN(ViewKitTest)
#include "tst_view_kit.moc"
