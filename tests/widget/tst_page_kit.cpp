/*
 * Checks the page building blocks by what they draw and how large they are. Widgets are rendered
 * into an image and single pixels are compared with the application's colours, at points chosen to
 * hit a fill, a border, a corner or the content. Many tests also build a twin styled with a Qt
 * style sheet and require the kit's widget to match its size, while its own sheet stays empty. The
 * rest cover the page frame, the failure view, the saving layer and the scroll position kept
 * across a page rebuild.
 */
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace {

// Draws a widget without showing it. It is polished by hand because that otherwise happens on the
// first show. QWidget::render() also paints the window background, so what lies outside a rounded
// corner comes out as the page background colour and not as transparent.
QImage render(QWidget &widget, QSize size)
{
    widget.resize(size);
    widget.ensurePolished();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

QCoro::Task<> noRefresh()
{
    // The co_return is what makes this a coroutine; it finishes at once, so a pull has nothing to
    // wait for.
    co_return;
}

// A frame with a scroll area over content of a height, in place of the one before, as a page's rebuild makes it.
QScrollArea *freshArea(QWidget &page, int contentHeight)
{
    // On the first call nothing is found, and deleting a null pointer does nothing. Later calls
    // destroy the old area at once instead of deferring it, so the page never holds two and
    // whoever followed the old one must cope with its end.
    delete page.findChild<QScrollArea *>();
    auto *area = new QScrollArea(&page);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setMinimumHeight(contentHeight);
    area->setWidget(content);
    page.layout()->addWidget(area);
    return area;
}

} // namespace

class PageKitTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once before the tests, so that text is measured and drawn with the
    // application's fonts from the first one on.
    void initTestCase() { loadAppFonts(); }

    void frameHoldsTheBarTheScrollingColumnAndThePullWhenAsked_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("refreshes");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a titled page that scrolls") << true << false << true;
        QTest::newRow("a titled page pulled to refresh") << true << true << true;
        QTest::newRow("a page without a bar") << false << false << true;
        QTest::newRow("a fixed page") << true << false << false;
    }
    void frameHoldsTheBarTheScrollingColumnAndThePullWhenAsked()
    {
        QFETCH(bool, titled);
        QFETCH(bool, refreshes);
        QFETCH(bool, scrolls);
        QWidget content;
        PageFrame::Options options;
        // Leaving the title unset is how a page asks for no bar; the refresh function works in the
        // same way for the pull.
        if (titled)
            options.title = u"الإعدادات"_s;
        if (refreshes)
            options.refresh = noRefresh;
        options.scrolls = scrolls;
        const PageFrame frame(&content, options);
        frame.column()->addWidget(new QLabel(u"سطر"_s, frame.body()));

        auto *bar = content.findChild<CorvantileAppBar *>();
        QCOMPARE(bar != nullptr, titled);
        if (titled)
            QVERIFY(bar->findChild<QWidget *>(u"appBarTitle"_s));
        QCOMPARE(content.findChild<platform::PullToRefresh *>() != nullptr, refreshes);
        QCOMPARE(frame.scroll() != nullptr, scrolls);
        if (scrolls) {
            QCOMPARE(frame.scroll()->widget(), frame.body());
            QCOMPARE(frame.scroll()->frameShape(), QFrame::NoFrame);
        }
        // The column's layout may sit directly on the body or on a widget inside it, such as one
        // that limits the width; both are accepted.
        QVERIFY(frame.body()->isAncestorOf(frame.column()->parentWidget())
            || frame.body() == frame.column()->parentWidget());
        // The background is painted, not handed down to the page's pieces through the palette.
        content.resize(400, 300);
        // The point lies near the bottom, well below the single line of text, where nothing but
        // the background is drawn.
        const QImage image = render(content, {400, 300});
        QCOMPARE(image.pixelColor(200, 290), AppColors::pageBackground());
        // Had the background been set through the body's palette, child widgets would inherit the
        // colour; an unchanged palette shows that it was not.
        QCOMPARE(frame.body()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }

    void frameCentresItsColumnUpToItsWidest()
    {
        QWidget content;
        PageFrame::Options options;
        // A 1000 pixel window leaves about 400 beside a 600 pixel column, so some 200 fall on each
        // side.
        options.maxWidth = 600;
        const PageFrame frame(&content, options);
        content.resize(1000, 500);
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        QWidget *column = frame.column()->parentWidget();
        QTRY_COMPARE(column->width(), 600);
        const int start = column->mapTo(&content, QPoint(0, 0)).x();
        // Measured against the viewport and not the window, so that a scroll bar taking some width
        // would not count as lopsided. The check allows a difference of 1 for a remainder that
        // cannot be halved evenly.
        const int end = frame.scroll()->viewport()->width() - start - column->width();
        QVERIFY2(qAbs(start - end) <= 1, qPrintable(u"%1 against %2"_s.arg(start).arg(end)));
    }

    void failureShowsTheMessageAndRetryCallsBack()
    {
        int retries = 0;
        QWidget parent;
        QWidget *failure = loadFailure(
            u"انقطع الاتصال"_s, [&retries] { ++retries; }, &parent);
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"انقطع الاتصال"_s);
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->palette().color(QPalette::WindowText),
            AppColors::failureText());
        auto *retry = failure->findChild<QPushButton *>(u"retryButton"_s);
        QVERIFY(retry);
        QCOMPARE(retry->text(), u"إعادة المحاولة"_s);
        retry->click();
        // The second click shows that the button still works after the first: retrying neither
        // disables it nor removes its callback.
        retry->click();
        QCOMPARE(retries, 2);
    }

    // The style is installed in every program with widgets; it draws the kit's button.
    void primaryButtonIsDrawnByTheApplicationStyle()
    {
        // The pixel checks in these tests lean on this: the palette's window colour is the page
        // background, which is what shows around rounded shapes.
        QCOMPARE(QApplication::palette().color(QPalette::Window), AppColors::pageBackground());
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), AppColors::primary());

        QWidget holder;
        QPushButton *primary = kit::primaryButton(u"حفظ"_s, &holder);
        QVERIFY(primary->styleSheet().isEmpty());
        // The point is at half the height near the left edge, inside the fill but away from the
        // centred text.
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primary());
        primary->setEnabled(false);
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primaryDisabled());
        // A page's own button takes the same look with its own corners.
        auto *own = new QPushButton(u"التالي"_s, &holder);
        // The button was made by the page itself, so the kit's look can be put on any QPushButton;
        // the number is its corner radius.
        kit::makePrimary(own, 14);
        const QImage drawn = render(*own, {200, 48});
        QCOMPARE(drawn.pixelColor(6, 24), AppColors::primary());
        // Rounded: the corner shows what is behind the button.
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        // A fill of its own, and another one while disabled.
        auto *danger = new QPushButton(u"حذف"_s, &holder);
        // The last colour is the fill used while disabled. Both are checked at the same point
        // before and after setEnabled(false).
        kit::makeFilled(danger, AppColors::error(), 10, AppColors::border());
        QCOMPARE(render(*danger, {200, 48}).pixelColor(12, 24), AppColors::error());
        danger->setEnabled(false);
        QCOMPARE(render(*danger, {200, 48}).pixelColor(12, 24), AppColors::border());
        QVERIFY(danger->styleSheet().isEmpty());
    }

    // The card paints its fill inside its border, rounds its corners, lies under its content, and takes a new look
    // in place of the old one.
    // The outlined button is its fill inside its border around rounded corners, in its own text colour, drawn by
    // the application style with no sheet; pressed, its fill darkens, and a chosen one keeps it.
    void outlinedButtonIsItsFillInsideItsBorder_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("checked");
        QTest::newRow("button at rest") << false << false << false;
        QTest::newRow("button pressed") << false << true << false;
        // A checked button is expected to look as it does at rest; a style would often draw it
        // pressed in.
        QTest::newRow("chosen button keeps its fill") << false << false << true;
        QTest::newRow("icon button at rest") << true << false << false;
        QTest::newRow("icon button pressed") << true << true << false;
    }
    void outlinedButtonIsItsFillInsideItsBorder()
    {
        QFETCH(bool, tool);
        QFETCH(bool, pressed);
        QFETCH(bool, checked);
        // In order: the fill, the border colour, the corner radius and the border width. The
        // pixels read below depend on this order.
        const kit::CardLook look {AppColors::surface(), AppColors::error(), 10, 2};
        // Held by the common base class so that one set of checks serves both kinds of button.
        // They have no parent, so the pointer has to own them.
        std::unique_ptr<QAbstractButton> made;
        if (tool) {
            auto *icon = new QToolButton;
            kit::makeIconButton(icon, look);
            made.reset(icon);
        } else {
            auto *push = new QPushButton;
            kit::makeOutlined(push, look, AppColors::primary());
            made.reset(push);
        }
        QAbstractButton &button = *made;
        // Must come before setChecked(), which does nothing on a button that is not checkable.
        button.setCheckable(checked);
        button.setChecked(checked);
        button.setDown(pressed);
        const QImage drawn = render(button, {80, 44});
        // darker(106) divides the brightness by 1.06, a slight shade that still differs from the
        // resting fill.
        const QColor fill = pressed ? AppColors::surface().darker(106) : AppColors::surface();
        // The colours are reduced to 8 bits per channel first, because darker() computes with a
        // finer scale than the image stores.
        QCOMPARE(drawn.pixelColor(40, 22).rgb(), fill.rgb());
        // With a height of 44 the rows 0 and 43 are the outermost ones, so both the top and the
        // bottom border are checked halfway along the button.
        QCOMPARE(drawn.pixelColor(40, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(40, 43), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        // The disabled colour group is read on purpose: without it a disabled button's text would
        // turn to the palette's grey.
        if (!tool)
            QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), AppColors::primary());
        QVERIFY(button.styleSheet().isEmpty());
    }

    // A padded kit button is as large as a style sheet with that padding (and border) made it.
    void paddedButtonIsTheSizeOfItsSheet_data()
    {
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("filled") << false
                                << u"QPushButton { background: blue; border: none; border-radius: 18px;"
                                   " padding: 8px 14px; }"_s;
        QTest::newRow("outlined") << true
                                  << u"QPushButton { background: white; border: 1px solid red; border-radius: 12px;"
                                     " padding: 8px 14px; }"_s;
    }
    // The sheet's button is the yardstick: the same text and font with the padding given by the
    // sheet. The kit's padding, plus the border where there is one, must add up to the same size
    // hint.
    void paddedButtonIsTheSizeOfItsSheet()
    {
        QFETCH(bool, outlined);
        QFETCH(QString, sheet);
        const QString text = u"اجتماع عاجل للفريق"_s;
        QWidget holder;
        const QFont font = appFontFor(text, 15, QFont::DemiBold);
        auto *sheeted = new QPushButton(text, &holder);
        sheeted->setFont(font);
        sheeted->setStyleSheet(sheet);
        // Both are styled alike, but just the first is given a padding. The second shows what the
        // width would be without it, so the padding is known to have an effect.
        QPushButton *buttons[2] = {new QPushButton(text, &holder), new QPushButton(text, &holder)};
        for (QPushButton *button : buttons) {
            button->setFont(font);
            if (outlined)
                kit::makeOutlined(button, {AppColors::surface(), AppColors::error(), 12, 1});
            else
                kit::makeFilled(button, AppColors::primary(), 18);
        }
        QPushButton *padded = buttons[0];
        // QSize takes the horizontal padding first, whereas the sheet's 8px 14px names the
        // vertical one first.
        kit::setPadding(padded, QSize(14, 8));
        QCOMPARE(padded->sizeHint(), sheeted->sizeHint());
        QVERIFY(padded->sizeHint().width() > buttons[1]->sizeHint().width());
        QVERIFY(padded->styleSheet().isEmpty());
    }

    // The saving layer over a form takes the taps meant for it, whitens it and turns its ring.
    void busyLayerTakesTheTapsOverTheForm()
    {
        QWidget form;
        // A strong colour with no border or corners, so that the lightening by the layer can be
        // measured anywhere on the form.
        kit::paintCard(&form, {AppColors::error(), QColor(), 0, 0});
        auto *grid = new QGridLayout(&form);
        grid->setContentsMargins(0, 0, 0, 0);
        auto *save = new QPushButton(u"حفظ"_s, &form);
        form.resize(240, 160);
        grid->addWidget(save, 0, 0, Qt::AlignCenter);
        QWidget *layer = kit::busyLayer(u"savingLayer"_s, &form);
        // Put into the same grid cell as the button and without an alignment, so the layer spreads
        // over the whole form. It was created later, which places it above the button.
        grid->addWidget(layer, 0, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy clicked(save, &QPushButton::clicked);
        QTest::mouseClick(&form, Qt::LeftButton, {}, save->geometry().center());
        QCOMPARE(clicked.count(), 0);
        QVERIFY(layer->findChild<platform::ProgressRing *>());
        QVERIFY(layer->styleSheet().isEmpty());
        // A point close to the corner, away from the ring. It must be lighter than the form's
        // colour and still more red than green: the layer whitens the form but lets it show
        // through.
        const QColor seen = form.grab().toImage().pixelColor(2, 2);
        QVERIFY(seen.lightness() > AppColors::error().lightness());
        QVERIFY(seen.red() > seen.green());
    }

    void cardPaintsItsFillBorderAndCornersUnderItsContent()
    {
        QWidget card;
        auto *column = new QVBoxLayout(&card);
        // The wide margins leave the content at 40 to 159 across and 40 to 79 down in a 200 by 120
        // card. So (20, 20) meets the bare fill and (100, 60) the content.
        column->setContentsMargins(40, 40, 40, 40);
        auto *content = new QLabel(&card);
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, AppColors::primary());
        content->setPalette(palette);
        column->addWidget(content);
        kit::paintCard(&card, {AppColors::surface(), AppColors::error(), 16, 2});

        QImage drawn = render(card, {200, 120});
        QCOMPARE(drawn.pixelColor(20, 20), AppColors::surface());
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 60), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        QCOMPARE(drawn.pixelColor(100, 60), AppColors::primary());

        // The second look has square corners and no border, so a leftover of the first would show
        // at (0, 0) or along the top edge.
        kit::paintCard(&card, {AppColors::success(), QColor(), 0, 0});
        drawn = render(card, {200, 120});
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::success());
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::success());
        // The children are the layout, the label and one object left by the first paintCard(). A
        // second call that added another instead of replacing the look would make four.
        QCOMPARE(card.children().size(), 3);
        QVERIFY(card.styleSheet().isEmpty());
    }

    void iconGoesAfterTheTextInTheReadingDirection_data()
    {
        QTest::addColumn<bool>("textButton");
        QTest::newRow("a plain button") << false;
        QTest::newRow("a text button of the kit") << true;
    }

    // A right-to-left link draws its chevron at its left, after the text, and stays right to left itself.
    void iconGoesAfterTheTextInTheReadingDirection()
    {
        QFETCH(bool, textButton);
        QPixmap mark(16, 16);
        mark.fill(AppColors::error());
        QPushButton link(u"عرض السجل"_s);
        link.setLayoutDirection(Qt::RightToLeft);
        link.setFlat(true);
        link.setIcon(QIcon(mark));
        if (textButton)
            kit::makeTextButton(&link, AppColors::primary(), {6, 4});
        // Scans the middle row from the left for the first pixel in the mark's colour and reports
        // whether it lies in the left half. With a width of 220 that means a column below 110.
        const auto markAtTheLeft = [&link] {
            const QImage drawn = render(link, {220, 40});
            int first = -1;
            for (int x = 0; x < drawn.width() && first < 0; ++x)
                first = drawn.pixelColor(x, 20) == AppColors::error() ? x : -1;
            return first >= 0 && first < 220 / 2;
        };
        QVERIFY(!markAtTheLeft());
        kit::placeIconAfterText(&link);
        QVERIFY(markAtTheLeft());
        // The icon could also be moved by flipping the button's direction, but that would change
        // how its text is laid out; the direction must stay as it was set.
        QCOMPARE(link.layoutDirection(), Qt::RightToLeft);
    }

    void textButtonIsItsTextAloneAtTheSizeOfItsPadding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("padding");
        QTest::addColumn<bool>("underlined");
        // The sheet names the vertical padding first and QSize the horizontal one, so 4px 6px and
        // QSize(6, 4) are the same padding.
        QTest::newRow("an Arabic link with padding")
            << u"عرض الكل"_s << u"QPushButton { border: none; padding: 4px 6px; }"_s << QSize(6, 4) << false;
        QTest::newRow("an underlined Kurdish link without padding")
            << u"دووبارە ناردنەوەی کۆد"_s << u"QPushButton { border: none; }"_s << QSize(0, 0) << true;
    }

    // The text button takes the size a sheet's padding gave, draws its text in its colour and no panel, even pressed.
    void textButtonIsItsTextAloneAtTheSizeOfItsPadding()
    {
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        QFETCH(QSize, padding);
        QFETCH(bool, underlined);
        QWidget holder;
        QFont font = appFontFor(text, 14, QFont::DemiBold);
        font.setUnderline(underlined);
        auto *sheeted = new QPushButton(text, &holder);
        sheeted->setFont(font);
        sheeted->setStyleSheet(sheet);
        auto *button = new QPushButton(text, &holder);
        button->setFont(font);
        kit::makeTextButton(button, AppColors::error(), padding);
        QCOMPARE(button->sizeHint(), sheeted->sizeHint());
        // Without padding the size could come out too tight and cut the text off, so the width is
        // also held against the text's own length.
        QVERIFY(button->sizeHint().width() >= button->fontMetrics().horizontalAdvance(text));
        QVERIFY(button->styleSheet().isEmpty());
        button->setDown(true);
        // Drawn at exactly the size hint and held down. A pressed button usually gets a panel,
        // which would show at (1, 1).
        const QImage drawn = render(*button, button->sizeHint());
        QCOMPARE(drawn.pixelColor(1, 1), AppColors::pageBackground());
        bool inColour = false;
        // Smoothed glyph edges blend with the background, so single points are unreliable; one
        // pixel of the pure colour anywhere is enough.
        for (int x = 0; x < drawn.width() && !inColour; ++x)
            for (int y = 0; y < drawn.height() && !inColour; ++y)
                inColour = drawn.pixelColor(x, y) == AppColors::error();
        QVERIFY(inColour);
    }

    // The text keeps its colour when its widget is disabled, as a style sheet's colour did.
    void textColourHoldsInEveryState()
    {
        // Full block characters fill their cells, so a line across the middle meets solid colour
        // and not just smoothed edges.
        QLabel label(u"██████"_s);
        label.setFont(QFont(u"DejaVu Sans"_s, 20));
        kit::setTextColour(&label, AppColors::error());
        // A disabled label normally takes its colour from the palette's disabled group, so the
        // colour has to be set there as well for this to pass.
        label.setEnabled(false);
        const QImage drawn = render(label, label.sizeHint());
        bool found = false;
        for (int x = 0; x < drawn.width() && !found; ++x)
            found = drawn.pixelColor(x, drawn.height() / 2) == AppColors::error();
        QVERIFY(found);
        QVERIFY(label.styleSheet().isEmpty());
    }

    // A frame's content stays inside the border, as it would inside a frame's own border.
    void frameCardKeepsItsContentInsideTheBorder()
    {
        QFrame frame;
        auto *column = new QVBoxLayout(&frame);
        // With the layout's own margins at zero, any inset of the content comes from the card.
        column->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(&frame);
        column->addWidget(content);
        kit::paintCard(&frame, {AppColors::surface(), AppColors::border(), 8, 1});
        frame.resize(100, 60);
        // The frame is never shown, so the layout is run by hand before the geometry is read. A
        // border of 1 leaves 98 by 58 of the 100 by 60.
        column->activate();
        QCOMPARE(content->geometry(), QRect(1, 1, 98, 58));
    }

    // A rebuilt page's new scroll area opens where the old one stood, or as far as a shorter content reaches; a
    // reset opens the next one at the top.
    void scrollPlaceOutlivesTheAreaItFollows_data()
    {
        QTest::addColumn<int>("nextContentHeight");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("expected");
        QTest::newRow("same content keeps the place") << 2000 << false << 700;
        // Content of 500 in a page of 200 can scroll by 300 at most, so the wanted 700 ends there.
        QTest::newRow("shorter content stops at its end") << 500 << false << 300;
        QTest::newRow("reset opens at the top") << 2000 << true << 0;
    }
    void scrollPlaceOutlivesTheAreaItFollows()
    {
        QFETCH(int, nextContentHeight);
        QFETCH(bool, reset);
        QFETCH(int, expected);
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Lives outside the page's areas and carries the position from the one that is deleted to
        // the one built after it.
        ScrollPlace place;
        QScrollArea *first = freshArea(page, 2000);
        place.follow(first);
        // The range is known only after layout, and a scroll bar cuts a value down to its range;
        // set too early, 700 would not hold.
        QTRY_VERIFY(first->verticalScrollBar()->maximum() > 700);
        first->verticalScrollBar()->setValue(700);
        QCOMPARE(place.value(), 700);
        if (reset)
            place.reset();

        QScrollArea *next = freshArea(page, nextContentHeight);
        place.follow(next);
        // Restoring may have to wait until the new area has been laid out and its range reaches
        // far enough, hence the repeated check.
        QTRY_COMPARE(next->verticalScrollBar()->value(), expected);
        // The user's move ends the restoring, and the place follows it.
        next->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(place.value(), next->verticalScrollBar()->value());
        next->verticalScrollBar()->setValue(0);
        QCOMPARE(place.value(), 0);
    }

    // A painted field is as large as the same field under a box sheet, starts its text where the sheet put it, and
    // shows the card's fill and border instead of a panel of its own.
    void fieldIsItsCardAtTheSizeOfItsSheet_data()
    {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<QSize>("padding");
        QTest::newRow("bordered") << 1 << QSize(8, 0);
        QTest::newRow("borderless, padded all round") << 0 << QSize(12, 8);
    }
    void fieldIsItsCardAtTheSizeOfItsSheet()
    {
        QFETCH(int, borderWidth);
        QFETCH(QSize, padding);
        const QString text = u"بحث عن اسم موظف"_s;
        QWidget holder;
        QLineEdit *fields[2] = {new QLineEdit(text, &holder), new QLineEdit(text, &holder)};
        for (QLineEdit *field : fields) {
            field->setFont(appFontFor(text, 14));
            // Puts both carets at the start of the text, so that the caret rectangles compared
            // later tell where each field begins its text.
            field->setCursorPosition(0);
        }
        QLineEdit *sheeted = fields[0];
        // The sheet takes the vertical padding before the horizontal one, so height() fills the
        // fourth place and width() the fifth.
        sheeted->setStyleSheet(u"QLineEdit { background: %1; border: %2px solid %3; border-radius: 12px; "
                               "padding: %4px %5px; }"_s.arg(AppColors::success().name())
                                   .arg(borderWidth)
                                   .arg(AppColors::error().name())
                                   .arg(padding.height())
                                   .arg(padding.width()));
        QLineEdit *painted = fields[1];
        kit::makeField(painted, {AppColors::success(), AppColors::error(), 12, borderWidth},
            QMargins(padding.width(), padding.height(), padding.width(), padding.height()));
        QCOMPARE(painted->sizeHint(), sheeted->sizeHint());
        painted->resize(200, 44);
        sheeted->resize(200, 44);
        // The caret rectangle gives the text's position and height directly, without searching for
        // glyphs in a picture.
        QCOMPARE(painted->inputMethodQuery(Qt::ImCursorRectangle), sheeted->inputMethodQuery(Qt::ImCursorRectangle));
        QVERIFY(painted->styleSheet().isEmpty());

        const QImage drawn = render(*painted, {200, 44});
        // With a border width of 0 the top row must show the fill itself, even though a border
        // colour was given.
        QCOMPARE(drawn.pixelColor(100, 0), borderWidth > 0 ? AppColors::error() : AppColors::success());
        QCOMPARE(drawn.pixelColor(6, 22), AppColors::success());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
    }

    // A badge is as large as the same label under a padded sheet, whichever way its text is aligned.
    void badgeIsTheSizeOfItsSheet_data()
    {
        QTest::addColumn<int>("alignment");
        // AlignAbsolute keeps the text at the right in any layout direction; the next row leaves
        // it out, so its left side means the start of the reading direction.
        QTest::newRow("to the right") << int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QTest::newRow("to the start") << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("centred") << int(Qt::AlignCenter);
    }
    void badgeIsTheSizeOfItsSheet()
    {
        QFETCH(int, alignment);
        const QString text = u"متأخرة"_s;
        QWidget holder;
        QLabel *labels[2] = {new QLabel(text, &holder), new QLabel(text, &holder)};
        for (QLabel *label : labels) {
            label->setFont(appFontFor(text, 11, QFont::Bold));
            label->setAlignment(Qt::Alignment(alignment));
        }
        labels[0]->setStyleSheet(
            u"background: %1; border-radius: 8px; padding: 2px 8px;"_s.arg(AppColors::success().name()));
        // The sheet takes effect when the label is polished, and an unshown label has not been;
        // the size hint must already include the padding.
        labels[0]->ensurePolished();
        QLabel *badge = labels[1];
        kit::paintBadge(badge, {AppColors::success(), QColor(), 8, 0}, QSize(8, 2));
        QCOMPARE(badge->sizeHint(), labels[0]->sizeHint());
        QVERIFY(badge->styleSheet().isEmpty());
        // The text lies where the sheet put it: the middle row of pixels is the same.
        const QImage drawn = render(*badge, badge->sizeHint());
        const QImage sheeted = render(*labels[0], badge->sizeHint());
        // Equal sizes would not reveal a text shifted inside the badge, so the row through the
        // middle of the glyphs is compared point by point with the sheet's label.
        const int middle = drawn.height() / 2;
        for (int x = 0; x < drawn.width(); ++x)
            QCOMPARE(drawn.pixelColor(x, middle), sheeted.pixelColor(x, middle));
    }

    // A tool button asked to hide its menu arrow draws as the same button without a menu.
    void menuArrowIsLeftOutWhenAsked()
    {
        // Builds a new button on each call, so that no state carries over between the pictures
        // compared.
        const auto drawn = [](bool withMenu, bool hidden) {
            QToolButton button;
            button.setAutoRaise(true);
            QPixmap icon(16, 16);
            icon.fill(AppColors::primary());
            button.setIcon(QIcon(icon));
            QMenu menu;
            if (withMenu) {
                menu.addAction(u"one"_s);
                button.setMenu(&menu);
                button.setPopupMode(QToolButton::InstantPopup);
            }
            if (hidden)
                kit::hideMenuArrow(&button);
            return render(button, {40, 40});
        };
        // Proves first that the style does draw an arrow for a button with a menu. Without this
        // the equality below could hold for the wrong reason.
        QVERIFY(drawn(true, false) != drawn(false, false));
        QCOMPARE(drawn(true, true), drawn(false, false));
    }

    // A disabled outlined button rings itself and writes its text in its disabled colour; enabled, in its own.
    void outlinedButtonTakesItsDisabledColour_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void outlinedButtonTakesItsDisabledColour()
    {
        QFETCH(bool, enabled);
        QPushButton button;
        kit::makeOutlined(&button, {AppColors::surface(), AppColors::primary(), 10, 1}, AppColors::primary());
        // Called after makeOutlined(), whose border and text colours it replaces for the disabled
        // state alone.
        kit::setDisabledOutline(&button, AppColors::error());
        button.setEnabled(enabled);
        const QColor expected = enabled ? AppColors::primary() : AppColors::error();
        QCOMPARE(render(button, {80, 44}).pixelColor(40, 0), expected);
        // The text colour is read from the palette group that matches the state, which avoids
        // hunting for glyph pixels; the border is read from the picture.
        QCOMPARE(
            button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
            expected);
    }

    // A hover fill shows while the pointer is over the widget, and not when it left or the widget is disabled.
    void hoverFillsWhileThePointerIsOver_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("filled");
        QTest::newRow("pointer over") << true << false << true << true;
        QTest::newRow("pointer gone") << true << true << true << false;
        QTest::newRow("never over") << false << false << true << false;
        // The pointer arrives while the row is disabled, so the fill has to depend on the enabled
        // state as well as on the pointer.
        QTest::newRow("over a disabled row") << true << false << false << false;
    }
    void hoverFillsWhileThePointerIsOver()
    {
        QFETCH(bool, entered);
        QFETCH(bool, left);
        QFETCH(bool, enabled);
        QFETCH(bool, filled);
        QWidget row;
        kit::paintHover(&row, AppColors::error());
        row.setEnabled(enabled);
        if (entered) {
            // The event is sent by hand because the row is never shown and no real pointer can
            // enter it.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(&row, &enter);
        }
        if (left) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&row, &leave);
        }
        QCOMPARE(render(row, {100, 40}).pixelColor(50, 20) == AppColors::error(), filled);
    }

    // The font a label gets is the one its sheet's font-size and font-weight gave it, in the label's own face.
    void fontLookIsTheSheetsFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("size and weight") << 17 << int(QFont::ExtraBold) << u"font-size: 17px; font-weight: 800;"_s;
        QTest::newRow("size alone") << 13 << int(QFont::Normal) << u"font-size: 13px;"_s;
        // A pixel size of 0 means that the size is left alone; the label then keeps the one
        // inherited from its parent, as it does under a sheet that sets just the weight.
        QTest::newRow("weight alone") << 0 << int(QFont::Bold) << u"font-weight: 700;"_s;
    }
    void fontLookIsTheSheetsFont()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(QString, sheet);
        QWidget holder;
        // The parent's font gives both labels a face and a size to inherit, so a look that
        // replaced the whole font would show up in the family or, for the weight alone, in the
        // size.
        holder.setFont(appFontFor(u"الراتب"_s, 21, QFont::Normal));
        auto *sheeted = new QLabel(u"الراتب"_s, &holder);
        sheeted->setStyleSheet(sheet);
        sheeted->ensurePolished();
        auto *looked = new QLabel(u"الراتب"_s, &holder);
        kit::setTextFont(looked, pixelSize, QFont::Weight(weight));
        QCOMPARE(looked->font().pixelSize(), sheeted->font().pixelSize());
        QCOMPARE(looked->font().weight(), sheeted->font().weight());
        QCOMPARE(looked->font().family(), holder.font().family());
        QCOMPARE(looked->sizeHint(), sheeted->sizeHint());
    }

    // A top card is rounded at its top corners only, so it meets the edge below it square.
    void topCardRoundsItsTopCornersOnly()
    {
        QWidget card;
        kit::paintTopCard(&card, {AppColors::primary(), QColor(), 20, 0});
        const QImage drawn = render(card, {200, 120});
        QCOMPARE(drawn.pixelColor(100, 60), AppColors::primary());
        // In a 200 by 120 picture (0, 119) and (199, 119) are the two bottom corners; a square
        // corner is filled right up to that last pixel.
        QCOMPARE(drawn.pixelColor(0, 119), AppColors::primary());
        QCOMPARE(drawn.pixelColor(199, 119), AppColors::primary());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        QCOMPARE(drawn.pixelColor(199, 0), AppColors::pageBackground());

        // The same widget then gets an ordinary card of equal radius. Its bottom corner must turn
        // round again, so the earlier shape is not remembered.
        kit::paintCard(&card, {AppColors::primary(), QColor(), 20, 0});
        QCOMPARE(render(card, {200, 120}).pixelColor(0, 119), AppColors::pageBackground());
        QVERIFY(card.styleSheet().isEmpty());
    }
    // A boxed field is its card around its text, as large as its sheet made it.
    void boxedFieldIsItsCardAroundItsText()
    {
        QWidget holder;
        holder.setFont(appFontFor(u"بحث"_s, 14, QFont::Normal));
        auto *sheeted = new QLineEdit(u"بحث"_s, &holder);
        sheeted->setStyleSheet(u"QLineEdit { background: white; border: 1px solid red; border-radius: 10px; "
                               "padding: 8px 10px; }"_s);
        auto *boxed = new QLineEdit(u"بحث"_s, &holder);
        kit::makeField(boxed, {AppColors::surface(), AppColors::error(), 10, 1}, QMargins(10, 8, 10, 8));
        // Just the height is compared, because the field is drawn at a fixed width of 200 below.
        QCOMPARE(boxed->sizeHint().height(), sheeted->sizeHint().height());
        QVERIFY(boxed->styleSheet().isEmpty());
        const QImage drawn = render(*boxed, {200, boxed->sizeHint().height()});
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, drawn.height() / 2), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        // With a radius of 10 the curve passes inside this point: its centre is about 10.6 from
        // the corner's centre at (10, 10). So the page background still shows here.
        QCOMPARE(drawn.pixelColor(2, 2), AppColors::pageBackground());
        QCOMPARE(drawn.pixelColor(12, drawn.height() - 4), AppColors::surface());
    }
    // In a right-to-left application a kit button's text stays beside its icon, inside the button's padding.
    void iconAndTextStayTogetherRightToLeft()
    {
        // The direction is set for the whole application, since this is about what a button does
        // without a direction of its own.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QPixmap mark(16, 16);
        mark.fill(AppColors::error());
        QWidget window;
        auto *button = new QPushButton(u"تغيير الصورة"_s, &window);
        button->setFont(appFontFor(button->text(), 15, QFont::Bold));
        button->setIcon(QIcon(mark));
        kit::makeOutlined(button, {AppColors::surface(), QColor(), 10, 0}, AppColors::titleText());
        kit::setPadding(button, QSize(14, 6));
        button->resize(button->sizeHint());
        window.resize(button->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = button->grab().toImage();
        // Put back before the checks below, because a failing QVERIFY returns from the function at
        // once and would leave later tests running right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Both hold the leftmost column where their colour was found, and -1 until then. As
        // columns are visited from left to right, the first hit is kept.
        int textStart = -1;
        int markStart = -1;
        for (int x = 0; x < drawn.width(); ++x) {
            for (int y = 0; y < drawn.height(); ++y) {
                const QColor seen = drawn.pixelColor(x, y);
                // Dark pixels count as text; the mark's colour is left out so that the icon cannot
                // be taken for text.
                if (textStart < 0 && seen.lightness() < 100 && seen != AppColors::error())
                    textStart = x;
                if (markStart < 0 && seen == AppColors::error())
                    markStart = x;
            }
        }
        // The padding is 14, and the bound of 10 leaves some room for glyphs reaching past their
        // box. Read from the right, the icon comes first, so it must start to the right of the
        // text.
        QVERIFY(textStart >= 10);
        QVERIFY(markStart > textStart);
    }

    // The text font takes the size and weight and still follows the face its parent gives it later.
    void textFontKeepsTheInheritedFace()
    {
        QWidget parent;
        QFont face = parent.font();
        face.setFamily(u"cairo"_s);
        parent.setFont(face);
        auto *label = new QLabel(u"x"_s, &parent);
        // Sets the size and weight and leaves the family unset. Qt merges just the set attributes
        // with the parent's font, which is why a later change of the parent's family still reaches
        // the label.
        kit::setTextFont(label, 21, QFont::ExtraBold);
        QCOMPARE(label->font().pixelSize(), 21);
        QCOMPARE(label->font().weight(), QFont::ExtraBold);
        QCOMPARE(label->font().family(), u"cairo"_s);

        face.setFamily(u"Noto Kufi Arabic"_s);
        parent.setFont(face);
        QCOMPARE(label->font().family(), u"Noto Kufi Arabic"_s);
        QCOMPARE(label->font().pixelSize(), 21);
        QVERIFY(label->styleSheet().isEmpty());

        auto *bold = new QLabel(u"y"_s, &parent);
        // QFontInfo is asked because a font sized in points answers -1 for its pixelSize().
        const int inherited = QFontInfo(bold->font()).pixelSize();
        kit::setTextFont(bold, 0, QFont::Bold);
        QCOMPARE(QFontInfo(bold->font()).pixelSize(), inherited);
        QCOMPARE(bold->font().weight(), QFont::Bold);
    }

    // A multi-line field shows its look where its own base would be, and keeps its text the padding inside the border.
    void textAreaIsItsLookWithItsTextInsideTheBorder()
    {
        const kit::CardLook look {AppColors::surface(), AppColors::error(), 12, 1};
        QPlainTextEdit area;
        kit::makeTextArea(&area, look, 6);
        // Rendering also gives the area its size of 200 by 60, which the viewport check below
        // depends on.
        const QImage drawn = render(area, {200, 60});
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 30), AppColors::error());
        QCOMPARE(drawn.pixelColor(100, 30), AppColors::surface());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        // The border of 1 and the padding of 6 take 7 from each side, which leaves 186 by 46 for
        // the text.
        QCOMPARE(area.viewport()->geometry(), QRect(7, 7, 200 - 14, 60 - 14));
        QVERIFY(area.styleSheet().isEmpty());
    }

    // A chosen tab's line runs along the whole bottom of its text button, under the padding, in the text's colour.
    void underlineRunsAlongTheButtonsBottom()
    {
        QPushButton tab(u"الكل"_s);
        tab.setLayoutDirection(Qt::RightToLeft);
        kit::makeTextButton(&tab, AppColors::primary(), QSize(10, 6));
        // Measured before the line is added: the line must add its 2 pixels to the height and
        // nothing to the width, and removing it must lead back to this size.
        const QSize plain = tab.sizeHint();
        kit::setUnderline(&tab, 2);
        QCOMPARE(tab.sizeHint(), plain + QSize(0, 2));
        const QImage drawn = render(tab, tab.sizeHint());
        // Both ends and the middle are tested, so the line spans the full width and not just the
        // text. The last two rows carry it; the third from the bottom already belongs to the empty
        // padding.
        for (const int x : {0, drawn.width() / 2, drawn.width() - 1}) {
            QCOMPARE(drawn.pixelColor(x, drawn.height() - 1), AppColors::primary());
            QCOMPARE(drawn.pixelColor(x, drawn.height() - 2), AppColors::primary());
            QVERIFY(drawn.pixelColor(x, drawn.height() - 3) != AppColors::primary());
        }

        // A thickness of 0 takes the line away again, both from the drawing and from the size.
        kit::setUnderline(&tab, 0);
        QCOMPARE(tab.sizeHint(), plain);
        QVERIFY(render(tab, plain).pixelColor(plain.width() / 2, plain.height() - 1) != AppColors::primary());
        QVERIFY(tab.styleSheet().isEmpty());
    }
};

QTEST_MAIN(PageKitTest)
#include "tst_page_kit.moc"
