#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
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
    co_return;
}

// A frame with a scroll area over content of a height, in place of the one before, as a page's rebuild makes it.
QScrollArea *freshArea(QWidget &page, int contentHeight)
{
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
        QVERIFY(frame.body()->isAncestorOf(frame.column()->parentWidget())
            || frame.body() == frame.column()->parentWidget());
        // The background is painted, not handed down to the page's pieces through the palette.
        content.resize(400, 300);
        const QImage image = render(content, {400, 300});
        QCOMPARE(image.pixelColor(200, 290), AppColors::pageBackground());
        QCOMPARE(frame.body()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }

    void frameCentresItsColumnUpToItsWidest()
    {
        QWidget content;
        PageFrame::Options options;
        options.maxWidth = 600;
        const PageFrame frame(&content, options);
        content.resize(1000, 500);
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        QWidget *column = frame.column()->parentWidget();
        QTRY_COMPARE(column->width(), 600);
        const int start = column->mapTo(&content, QPoint(0, 0)).x();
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
        retry->click();
        QCOMPARE(retries, 2);
    }

    // The style is installed in every program with widgets; it draws the kit's button.
    void primaryButtonIsDrawnByTheApplicationStyle()
    {
        QCOMPARE(QApplication::palette().color(QPalette::Window), AppColors::pageBackground());
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), AppColors::primary());

        QWidget holder;
        QPushButton *primary = kit::primaryButton(u"حفظ"_s, &holder);
        QVERIFY(primary->styleSheet().isEmpty());
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primary());
        primary->setEnabled(false);
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primaryDisabled());
        // A page's own button takes the same look with its own corners.
        auto *own = new QPushButton(u"التالي"_s, &holder);
        kit::makePrimary(own, 14);
        const QImage drawn = render(*own, {200, 48});
        QCOMPARE(drawn.pixelColor(6, 24), AppColors::primary());
        // Rounded: the corner shows what is behind the button.
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        // A fill of its own, and another one while disabled.
        auto *danger = new QPushButton(u"حذف"_s, &holder);
        kit::makeFilled(danger, AppColors::error(), 10, AppColors::border());
        QCOMPARE(render(*danger, {200, 48}).pixelColor(12, 24), AppColors::error());
        danger->setEnabled(false);
        QCOMPARE(render(*danger, {200, 48}).pixelColor(12, 24), AppColors::border());
        QVERIFY(danger->styleSheet().isEmpty());
    }

    // The card paints its fill inside its border, rounds its corners, lies under its content, and takes a new look
    // in place of the old one.
    // The outlined button is its fill inside its border around rounded corners, in its own text colour, drawn by
    // the application style with no sheet; pressed, its fill darkens.
    void outlinedButtonIsItsFillInsideItsBorder_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("button at rest") << false << false;
        QTest::newRow("button pressed") << false << true;
        QTest::newRow("icon button at rest") << true << false;
        QTest::newRow("icon button pressed") << true << true;
    }
    void outlinedButtonIsItsFillInsideItsBorder()
    {
        QFETCH(bool, tool);
        QFETCH(bool, pressed);
        const kit::CardLook look {AppColors::surface(), AppColors::error(), 10, 2};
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
        button.setDown(pressed);
        const QImage drawn = render(button, {80, 44});
        const QColor fill = pressed ? AppColors::surface().darker(106) : AppColors::surface();
        QCOMPARE(drawn.pixelColor(40, 22).rgb(), fill.rgb());
        QCOMPARE(drawn.pixelColor(40, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(40, 43), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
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
        QPushButton *buttons[2] = {new QPushButton(text, &holder), new QPushButton(text, &holder)};
        for (QPushButton *button : buttons) {
            button->setFont(font);
            if (outlined)
                kit::makeOutlined(button, {AppColors::surface(), AppColors::error(), 12, 1});
            else
                kit::makeFilled(button, AppColors::primary(), 18);
        }
        QPushButton *padded = buttons[0];
        kit::setPadding(padded, QSize(14, 8));
        QCOMPARE(padded->sizeHint(), sheeted->sizeHint());
        QVERIFY(padded->sizeHint().width() > buttons[1]->sizeHint().width());
        QVERIFY(padded->styleSheet().isEmpty());
    }

    // The saving layer over a form takes the taps meant for it, whitens it and turns its ring.
    void busyLayerTakesTheTapsOverTheForm()
    {
        QWidget form;
        kit::paintCard(&form, {AppColors::error(), QColor(), 0, 0});
        auto *grid = new QGridLayout(&form);
        grid->setContentsMargins(0, 0, 0, 0);
        auto *save = new QPushButton(u"حفظ"_s, &form);
        form.resize(240, 160);
        grid->addWidget(save, 0, 0, Qt::AlignCenter);
        QWidget *layer = kit::busyLayer(u"savingLayer"_s, &form);
        grid->addWidget(layer, 0, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy clicked(save, &QPushButton::clicked);
        QTest::mouseClick(&form, Qt::LeftButton, {}, save->geometry().center());
        QCOMPARE(clicked.count(), 0);
        QVERIFY(layer->findChild<platform::ProgressRing *>());
        QVERIFY(layer->styleSheet().isEmpty());
        const QColor seen = form.grab().toImage().pixelColor(2, 2);
        QVERIFY(seen.lightness() > AppColors::error().lightness());
        QVERIFY(seen.red() > seen.green());
    }

    void cardPaintsItsFillBorderAndCornersUnderItsContent()
    {
        QWidget card;
        auto *column = new QVBoxLayout(&card);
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

        kit::paintCard(&card, {AppColors::success(), QColor(), 0, 0});
        drawn = render(card, {200, 120});
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::success());
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::success());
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
        QCOMPARE(link.layoutDirection(), Qt::RightToLeft);
    }

    void textButtonIsItsTextAloneAtTheSizeOfItsPadding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("padding");
        QTest::addColumn<bool>("underlined");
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
        QVERIFY(button->sizeHint().width() >= button->fontMetrics().horizontalAdvance(text));
        QVERIFY(button->styleSheet().isEmpty());
        button->setDown(true);
        const QImage drawn = render(*button, button->sizeHint());
        QCOMPARE(drawn.pixelColor(1, 1), AppColors::pageBackground());
        bool inColour = false;
        for (int x = 0; x < drawn.width() && !inColour; ++x)
            for (int y = 0; y < drawn.height() && !inColour; ++y)
                inColour = drawn.pixelColor(x, y) == AppColors::error();
        QVERIFY(inColour);
    }

    // The text keeps its colour when its widget is disabled, as a style sheet's colour did.
    void textColourHoldsInEveryState()
    {
        QLabel label(u"██████"_s);
        label.setFont(QFont(u"DejaVu Sans"_s, 20));
        kit::setTextColour(&label, AppColors::error());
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
        column->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(&frame);
        column->addWidget(content);
        kit::paintCard(&frame, {AppColors::surface(), AppColors::border(), 8, 1});
        frame.resize(100, 60);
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
        ScrollPlace place;
        QScrollArea *first = freshArea(page, 2000);
        place.follow(first);
        QTRY_VERIFY(first->verticalScrollBar()->maximum() > 700);
        first->verticalScrollBar()->setValue(700);
        QCOMPARE(place.value(), 700);
        if (reset)
            place.reset();

        QScrollArea *next = freshArea(page, nextContentHeight);
        place.follow(next);
        QTRY_COMPARE(next->verticalScrollBar()->value(), expected);
        // The user's move ends the restoring, and the place follows it.
        next->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(place.value(), next->verticalScrollBar()->value());
        next->verticalScrollBar()->setValue(0);
        QCOMPARE(place.value(), 0);
    }

    // What lies under a see-through scroll area shows where its content leaves room, and behind a see-through
    // content too.
    void seeThroughScrollAreaShowsWhatLiesUnder_data()
    {
        QTest::addColumn<bool>("contentSeeThrough");
        QTest::newRow("area only") << false;
        QTest::newRow("area and content") << true;
    }
    void seeThroughScrollAreaShowsWhatLiesUnder()
    {
        QFETCH(bool, contentSeeThrough);
        QWidget page;
        kit::paintCard(&page, {AppColors::error(), QColor(), 0, 0});
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *area = new QScrollArea(&page);
        area->setFrameShape(QFrame::NoFrame);
        column->addWidget(area);
        auto *content = new QWidget;
        content->setFixedSize(50, 50);
        if (contentSeeThrough) {
            kit::setSeeThroughWidget(area, content);
        } else {
            kit::seeThrough(area);
            area->setWidget(content);
        }
        const QImage drawn = render(page, {200, 200});
        QCOMPARE(drawn.pixelColor(150, 150), AppColors::error());
        QCOMPARE(drawn.pixelColor(10, 10) == AppColors::error(), contentSeeThrough);
        QVERIFY(area->styleSheet().isEmpty());
    }

    // A bottom sheet's face rounds its top corners only and runs square into the bottom edge.
    void topCardRoundsOnlyItsTopCorners()
    {
        QWidget sheet;
        kit::paintTopCard(&sheet, {AppColors::surface(), QColor(), 20, 0});
        const QImage drawn = render(sheet, {200, 120});
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        QCOMPARE(drawn.pixelColor(199, 0), AppColors::pageBackground());
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::surface());
        QCOMPARE(drawn.pixelColor(0, 119), AppColors::surface());
        QCOMPARE(drawn.pixelColor(199, 119), AppColors::surface());

        kit::paintCard(&sheet, {AppColors::surface(), QColor(), 20, 0});
        QCOMPARE(render(sheet, {200, 120}).pixelColor(0, 119), AppColors::pageBackground());
        QCOMPARE(sheet.children().size(), 1);
    }

    void fieldIsItsLookWithItsTextInsideTheBorder_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("a line edit") << false;
        QTest::newRow("a multi-line field") << true;
    }

    // A field shows its look where its own base would be, and keeps its text the padding inside the border.
    void fieldIsItsLookWithItsTextInsideTheBorder()
    {
        QFETCH(bool, multiLine);
        const kit::CardLook look {AppColors::surface(), AppColors::error(), 12, 1};
        QWidget *field = nullptr;
        std::unique_ptr<QLineEdit> line;
        std::unique_ptr<QPlainTextEdit> area;
        if (multiLine) {
            area = std::make_unique<QPlainTextEdit>();
            kit::makeTextArea(area.get(), look, 6);
            field = area.get();
        } else {
            line = std::make_unique<QLineEdit>();
            kit::makeField(line.get(), look, 8);
            field = line.get();
        }
        const QImage drawn = render(*field, {200, 60});
        QCOMPARE(drawn.pixelColor(100, 0), AppColors::error());
        QCOMPARE(drawn.pixelColor(0, 30), AppColors::error());
        QCOMPARE(drawn.pixelColor(100, 30), AppColors::surface());
        QCOMPARE(drawn.pixelColor(0, 0), AppColors::pageBackground());
        if (multiLine)
            QCOMPARE(area->viewport()->geometry(), QRect(7, 7, 200 - 14, 60 - 14));
        else
            QCOMPARE(line->textMargins(), QMargins(9, 0, 9, 0));
        QVERIFY(field->styleSheet().isEmpty());
    }

    // A chosen tab's line runs along the whole bottom of its text button, under the padding, in the text's colour.
    void underlineRunsAlongTheButtonsBottom()
    {
        QPushButton tab(u"الكل"_s);
        tab.setLayoutDirection(Qt::RightToLeft);
        kit::makeTextButton(&tab, AppColors::primary(), QSize(10, 6));
        const QSize plain = tab.sizeHint();
        kit::setUnderline(&tab, 2);
        QCOMPARE(tab.sizeHint(), plain + QSize(0, 2));
        const QImage drawn = render(tab, tab.sizeHint());
        for (const int x : {0, drawn.width() / 2, drawn.width() - 1}) {
            QCOMPARE(drawn.pixelColor(x, drawn.height() - 1), AppColors::primary());
            QCOMPARE(drawn.pixelColor(x, drawn.height() - 2), AppColors::primary());
            QVERIFY(drawn.pixelColor(x, drawn.height() - 3) != AppColors::primary());
        }

        kit::setUnderline(&tab, 0);
        QCOMPARE(tab.sizeHint(), plain);
        QVERIFY(render(tab, plain).pixelColor(plain.width() / 2, plain.height() - 1) != AppColors::primary());
        QVERIFY(tab.styleSheet().isEmpty());
    }
};

QTEST_MAIN(PageKitTest)
#include "tst_page_kit.moc"
