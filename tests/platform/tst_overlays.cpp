/*
 * Drives a real navigator window through dialogs, bottom sheets and snackbars and checks results,
 * stacking, geometry and painted pixels. Showing an overlay returns a task that becomes ready when
 * the overlay closes, so tests close it by pop, press, key or page change and then read the task.
 * Overlays share the navigator's stack with the pages, while snackbars go through a queue and one
 * reused widget that outlives the page raising them. Snackbar tests create ManualTimers before the
 * navigator, so that durations pass only through advance(). Expected coordinates build on the 1280
 * by 720 window that makeNavigator() sets up, unless a test resizes it.
 */
#include "platform/manual_timers.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// Returns a widget without a parent, for the caller to hand to the navigator as overlay content.
// The minimum height gives it a definite size to lay out.
QWidget *card(const QString &text)
{
    auto *widget = new QWidget();
    auto *layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(text, widget));
    widget->setMinimumHeight(120);
    return widget;
}

platform::Route plainRoute(const QString &name)
{
    // The name is captured by value because the builder is called later, when the reference passed
    // in may no longer be valid.
    return platform::Route {name, [name](const QVariant &) { return new QLabel(name); }, nullptr};
}

} // namespace

class OverlaysTest final : public QObject
{
    Q_OBJECT

private:
    // The steps build on each other: the routes have to be known before the push by name, and the
    // window has to be shown because isVisible() is false for anything inside a hidden one. The
    // pushed page is the one expected to remain when overlays close.
    std::unique_ptr<platform::Navigator> makeNavigator()
    {
        auto navigator = std::make_unique<platform::Navigator>();
        navigator->setRoutes({plainRoute(u"/branches"_s), plainRoute(u"/branch/add-task"_s)});
        navigator->view()->resize(1280, 720);
        navigator->view()->show();
        (void)navigator->push(u"/branches"_s);
        return navigator;
    }

    // The barrier is the direct parent of the overlay's content, so content geometry is in barrier
    // coordinates. Returns null with no overlay open. Ask again after an overlay opens or closes,
    // since the answer is for the top one.
    static QWidget *barrierOf(platform::Navigator &navigator)
    {
        return navigator.topOverlayContent() ? navigator.topOverlayContent()->parentWidget() : nullptr;
    }

private Q_SLOTS:
    // Makes the pointer type known at run time, so that the signal spy can keep the widget that
    // overlayOpened carries.
    void initTestCase() { qRegisterMetaType<QWidget *>(); }

    void dialogAndSheetAreOnTheStackAndAnswerTheOpenQuery()
    {
        auto navigator = makeNavigator();
        QVERIFY(!navigator->isDialogOpen());
        QVERIFY(!navigator->isBottomSheetOpen());

        auto sheet = navigator->showBottomSheet(card(u"اختر اللغة"_s));
        QVERIFY(navigator->isBottomSheetOpen());
        QVERIFY(!navigator->isDialogOpen());
        // An overlay is on the stack but is not a route, so the current route is still the page's.
        QCOMPARE(navigator->currentRoute(), u"/branches"_s);
        const QRect sheetGeometry = navigator->topOverlayContent()->geometry();
        // QRect::bottom() is top plus height minus one, so a sheet flush with a 720 pixel window
        // ends at 719.
        QCOMPARE(sheetGeometry.bottom(), 719);
        QCOMPARE(sheetGeometry.width(), 1280);

        auto dialog = navigator->showDialog(card(u"تأكيد"_s));
        QVERIFY(navigator->isDialogOpen());
        // The queries describe the top entry: the sheet is still open under the dialog, yet the
        // answer is no until the dialog goes.
        QVERIFY(!navigator->isBottomSheetOpen());
        const QRect dialogGeometry = navigator->topOverlayContent()->geometry();
        QCOMPARE(dialogGeometry.width(), 420);
        // A width of 420 in 1280 starts at 430 and ends at 859 less ten, that is 849.
        // QRect::center() halves 430 + 849 in integers, which gives 639.
        QCOMPARE(dialogGeometry.center().x(), 640 - 1);

        navigator->pop(true);
        QCOMPARE(QCoro::waitFor(dialog), QVariant(true));
        // A pop answers the top overlay alone; the sheet's task waits for the second pop.
        QVERIFY(!sheet.isReady());
        QVERIFY(navigator->isBottomSheetOpen());
        navigator->pop(u"ckb"_s);
        QCOMPARE(QCoro::waitFor(sheet), QVariant(u"ckb"_s));
        QVERIFY(!navigator->isBottomSheetOpen());
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branches"_s}));
    }

    void sheetTallerThanItsLimitStaysAboveTheBottomEdge_data()
    {
        QTest::addColumn<int>("leastHeight");
        QTest::newRow("within the limit") << 400;
        // Nine tenths are 648 of 720 pixels and 630 of 700. A minimum of 680 exceeds both but
        // still fits in either window, so the top edge can stay at or below zero without leaving
        // the view.
        QTest::newRow("past the limit of nine tenths") << 680;
    }
    void sheetTallerThanItsLimitStaysAboveTheBottomEdge()
    {
        QFETCH(int, leastHeight);
        auto navigator = makeNavigator();
        QWidget *content = card(u"تفاصيل الإجازة"_s);
        content->setMinimumHeight(leastHeight);
        auto sheet = navigator->showBottomSheet(content);
        // The sheet stays open across both sizes, so the second pass checks that it is placed
        // again on a resize rather than just when shown.
        for (const QSize size : {QSize(1280, 720), QSize(900, 700)}) {
            navigator->view()->resize(size);
            QCOMPARE(content->geometry().bottom(), size.height() - 1);
            QVERIFY(content->geometry().top() >= 0);
        }
    }

    void pressOnTheBarrierClosesOnlyWhenDismissible_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("dialog closes with no result") << true << false;
        QTest::newRow("sheet closes with no result") << true << true;
        QTest::newRow("dialog that asks for an answer stays") << false << false;
    }

    void pressOnTheBarrierClosesOnlyWhenDismissible()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, sheet);
        auto navigator = makeNavigator();
        platform::OverlayOptions options;
        options.barrierDismissible = dismissible;
        auto shown = sheet ? navigator->showBottomSheet(card(u"sheet"_s), options)
                           : navigator->showDialog(card(u"dialog"_s), options);
        QWidget *barrier = barrierOf(*navigator);
        QVERIFY(barrier);
        // Inside the content nothing happens.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, navigator->topOverlayContent()->geometry().center());
        QVERIFY(!shown.isReady());
        // The corner is clear of both kinds of content: a dialog is centred and a sheet hugs the
        // bottom edge.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(shown.isReady(), dismissible);
        if (!dismissible) {
            // Escape counts as the same kind of dismissal as a press, so the option has to block
            // it as well.
            QTest::keyClick(barrier, Qt::Key_Escape);
            QVERIFY(!shown.isReady());
            QVERIFY(navigator->isDialogOpen());
        }
        if (dismissible) {
            // An invalid QVariant means dismissed without an answer, which a caller can tell apart
            // from an explicit false.
            QCOMPARE(QCoro::waitFor(shown), QVariant());
            QVERIFY(!navigator->isDialogOpen() && !navigator->isBottomSheetOpen());
        }
    }

    void openOverlayChangesWhetherPressAndEscapeCloseIt()
    {
        auto navigator = makeNavigator();
        QWidget *content = card(u"جارٍ التطبيق"_s);
        auto shown = navigator->showDialog(content);
        // The overlay is addressed by its content widget, and the return value says whether an
        // open overlay with that content was found.
        QVERIFY(navigator->setBarrierDismissible(content, false));
        QTest::mouseClick(barrierOf(*navigator), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(barrierOf(*navigator), Qt::Key_Escape);
        QVERIFY(!shown.isReady());
        // The refused Escape must not fall through to the page underneath and pop it.
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branches"_s}));

        QVERIFY(navigator->setBarrierDismissible(content, true));
        QTest::keyClick(barrierOf(*navigator), Qt::Key_Escape);
        QVERIFY(shown.isReady());
        QVERIFY(!navigator->isDialogOpen());
        // The dialog has closed, so its content matches no open overlay and the call reports
        // false.
        QVERIFY(!navigator->setBarrierDismissible(content, false));
    }

    void escapeClosesTheTopOverlayOnly()
    {
        auto navigator = makeNavigator();
        auto sheet = navigator->showBottomSheet(card(u"sheet"_s));
        auto dialog = navigator->showDialog(card(u"dialog"_s));
        QTest::keyClick(barrierOf(*navigator), Qt::Key_Escape);
        QVERIFY(dialog.isReady());
        QVERIFY(!sheet.isReady());
        QVERIFY(navigator->isBottomSheetOpen());
        // The barrier is looked up again: the first Escape removed the dialog's, and the sheet's
        // is now on top.
        QTest::keyClick(barrierOf(*navigator), Qt::Key_Escape);
        QCOMPARE(QCoro::waitFor(sheet), QVariant());
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branches"_s}));
    }

    void dialogActionsCloseItOnlyThroughTheirOwnCallback()
    {
        auto navigator = makeNavigator();
        auto *content = new QWidget();
        auto *layout = new QVBoxLayout(content);
        auto *keepOpen = new QPushButton(u"إعادة المحاولة"_s, content);
        auto *confirm = new QPushButton(u"تأكيد"_s, content);
        layout->addWidget(keepOpen);
        layout->addWidget(confirm);
        int retries = 0;
        connect(keepOpen, &QPushButton::clicked, content, [&retries] { ++retries; });
        // This pops the dialog from a click handler of a button inside it, so closing has to cope
        // with the sender still being in its own signal.
        connect(confirm, &QPushButton::clicked, content, [&navigator] { navigator->pop(true); });

        QSignalSpy opened(navigator.get(), &platform::Navigator::overlayOpened);
        auto answer = navigator->showDialog(content, platform::OverlayOptions {false});
        QCOMPARE(opened.count(), 1);
        // The signal carries the very widget passed in, not the barrier around it.
        QCOMPARE(opened.at(0).at(0).value<QWidget *>(), content);
        QTest::mouseClick(keepOpen, Qt::LeftButton);
        QCOMPARE(retries, 1);
        QVERIFY(navigator->isDialogOpen());
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(answer), QVariant(true));
        QVERIFY(!navigator->isDialogOpen());
    }

    void stackedDialogsEachCompleteWithTheirOwnResult()
    {
        auto navigator = makeNavigator();
        QWidget *lowerCard = card(u"lower"_s);
        auto lower = navigator->showDialog(lowerCard);
        QWidget *upperCard = card(u"upper"_s);
        auto upper = navigator->showDialog(upperCard);

        // Closes an overlay from the middle of the stack. Its own task gets the result, while the
        // upper dialog stays open, unanswered and on top.
        QVERIFY(navigator->closeOverlay(lowerCard, u"lower result"_s));
        QCOMPARE(QCoro::waitFor(lower), QVariant(u"lower result"_s));
        QVERIFY(!upper.isReady());
        QCOMPARE(navigator->topOverlayContent(), upperCard);
        // A second close of the same content finds nothing and returns false instead of touching
        // the dialog that is left.
        QVERIFY(!navigator->closeOverlay(lowerCard));

        navigator->pop(false);
        QCOMPARE(QCoro::waitFor(upper), QVariant(false));
        QVERIFY(!navigator->isDialogOpen());
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branches"_s}));
    }

    void leavingPagesTakesTheirOverlaysAlong()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/branch/add-task"_s);
        auto dialog = navigator->showDialog(card(u"dialog"_s));
        // Two entries lie above the target page, the dialog and the pushed page, and both go. The
        // dialog's task has to complete too, or a coroutine awaiting it would hang.
        QVERIFY(navigator->popUntil(u"/branches"_s));
        QVERIFY(dialog.isReady());
        QVERIFY(!navigator->isDialogOpen());
        auto sheet = navigator->showBottomSheet(card(u"sheet"_s));
        (void)navigator->replaceAll(u"/branch/add-task"_s);
        // Replacing the whole stack ends the sheet in the same way, even though no pop was made
        // for it.
        QVERIFY(sheet.isReady());
        QVERIFY(!navigator->isBottomSheetOpen());
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branch/add-task"_s}));
    }

    void snackbarsShowOneAtATimeInOrderForTheirDuration()
    {
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        auto &queue = navigator->snackbars();
        QStringList shown;
        // Records a dash when the queue runs empty, so the list shows both the order of messages
        // and the moment after the last one.
        connect(&queue, &platform::SnackbarQueue::currentChanged, this, [&] {
            const auto current = queue.current();
            shown.append(current ? current->message : u"-"_s);
        });
        navigator->showSnackbar(u"تنبيه"_s, u"فشل تحميل الفروع (500)"_s);
        platform::Snackbar quick;
        quick.title = u"تم"_s;
        quick.message = u"تم الحفظ"_s;
        quick.duration = 2s;
        navigator->showSnackbar(quick);
        // The first snackbar is already current and does not count as waiting.
        QCOMPARE(queue.waitingCount(), 1);

        // The first one names no duration and gets three seconds: at 2999 ms it is still alone in
        // the list, and one millisecond later the next takes its place. That one's two seconds
        // start then, not when it was queued.
        time.advance(2999ms);
        QCOMPARE(shown, QStringList({u"فشل تحميل الفروع (500)"_s}));
        time.advance(1ms);
        QCOMPARE(shown.constLast(), u"تم الحفظ"_s);
        time.advance(2s);
        QCOMPARE(shown, QStringList({u"فشل تحميل الفروع (500)"_s, u"تم الحفظ"_s, u"-"_s}));
        QVERIFY(!queue.isShowing());
    }

    void snackbarIsMadeByTheFirstOneAndStaysAboveADialogOpenedAfterIt()
    {
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        // The widget does not exist until a snackbar is needed, so a lookup by object name finds
        // nothing yet.
        QVERIFY(!navigator->view()->findChild<QWidget *>(u"snackbar"_s));
        navigator->showSnackbar(u"تنبيه"_s, u"تم الحفظ"_s);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        auto dialog = navigator->showDialog(card(u"dialog"_s));
        // Qt paints siblings in list order, so the last child lies on top. The dialog was added
        // later, and the snackbar still has to come after it.
        QCOMPARE(navigator->view()->children().constLast(), widget);
        time.advance(3s);
        QVERIFY(widget->isHidden());
        navigator->showSnackbar(u"تنبيه"_s, u"تم الإرسال"_s);
        // The same pointer and a single match: the hidden widget is used again, not replaced by a
        // second one.
        QCOMPARE(navigator->view()->findChildren<QWidget *>(u"snackbar"_s), QList<QWidget *>({widget}));
        QVERIFY(widget->isVisible());
    }

    void snackbarSitsAtTheBottomWithItsMarginAndHidesAnEmptyTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("margin");
        QTest::newRow("titled, default margin") << u"تنبيه"_s << 16;
        // A title of spaces counts as empty, so its label has to be hidden rather than take up a
        // blank line.
        QTest::newRow("untitled, wider margin") << u"  "_s << 24;
    }

    void snackbarSitsAtTheBottomWithItsMarginAndHidesAnEmptyTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, margin);
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        platform::Snackbar snackbar;
        snackbar.title = title;
        snackbar.message = u"تم تغيير اللغة"_s;
        snackbar.margin = margin;
        navigator->showSnackbar(snackbar);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        // With a margin of 16 the card ends at row 703 and is 1248 wide; with 24 it ends at 695
        // and is 1232 wide. The margin applies to the left, right and bottom alike.
        QCOMPARE(widget->geometry().bottom(), 720 - margin - 1);
        QCOMPARE(widget->geometry().left(), margin);
        QCOMPARE(widget->geometry().width(), 1280 - 2 * margin);
        auto *titleLabel = widget->findChild<QLabel *>(u"snackbarTitle"_s);
        QCOMPARE(titleLabel->isVisible(), !title.trimmed().isEmpty());
        QCOMPARE(widget->findChild<QLabel *>(u"snackbarMessage"_s)->text(), u"تم تغيير اللغة"_s);
    }

    void dialogIsAsWideAsWhatItHoldsNeedsWithinTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("contentMinimum");
        QTest::addColumn<int>("expectedWidth");
        QTest::newRow("narrow content keeps the scaled width") << 1280 << 200 << 420;
        // 420 × 900 / 1280 is 295.3, cut to 295. The next row needs 340, which wins over the
        // scaled width, and the last is capped at 900 − 32 = 868.
        QTest::newRow("scaled width in a narrow window") << 900 << 200 << 295;
        QTest::newRow("wider content in a narrow window") << 900 << 340 << 340;
        QTest::newRow("content wider than the window stops at its inset") << 900 << 2000 << 900 - 2 * 16;
    }

    void dialogIsAsWideAsWhatItHoldsNeedsWithinTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, contentMinimum);
        QFETCH(int, expectedWidth);
        auto navigator = makeNavigator();
        navigator->view()->resize(windowWidth, 700);
        // Lets pending resize and layout events finish, so that the dialog is measured against the
        // new window size.
        QCoreApplication::processEvents();
        // What the dialog holds needs the width, as a row of chips does.
        QWidget *content = card(u"تأكيد"_s);
        // Without the layout's margins the content needs exactly the row's minimum, which keeps
        // the expected widths free of style-dependent padding.
        content->layout()->setContentsMargins(0, 0, 0, 0);
        auto *row = new QWidget(content);
        row->setMinimumWidth(contentMinimum);
        content->layout()->addWidget(row);
        auto dialog = navigator->showDialog(content);
        QCOMPARE(navigator->topOverlayContent()->width(), expectedWidth);
        navigator->pop();
    }

    void snackbarHidesWhatLiesUnderIt_data()
    {
        QTest::addColumn<QColor>("background"); // invalid: the default card
        QTest::addColumn<bool>("atTheTop");
        QTest::newRow("the dark card at the bottom") << QColor() << false;
        QTest::newRow("the dark card over the top bar") << QColor() << true;
        // An alpha of 120 would let the page show through if painted as it is, so this row checks
        // that a caller's translucent colour hides it as well.
        QTest::newRow("a translucent colour of the caller's") << QColor(0xEA, 0xFB, 0xF2, 120) << true;
    }

    // The window under the card, drawn once with a page of dark text and once with the page blank, looks the same.
    void snackbarHidesWhatLiesUnderIt()
    {
        QFETCH(QColor, background);
        QFETCH(bool, atTheTop);
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        QLabel *page = nullptr;
        (void)navigator->pushPage([&page](const QVariant &) {
            // Enough large text to run under both positions of the card; over an empty area the
            // comparison would pass without proving anything.
            page = new QLabel(QString(u"تنبيهاتك "_s).repeated(400));
            page->setWordWrap(true);
            page->setAlignment(Qt::AlignTop);
            QFont font = page->font();
            font.setPixelSize(40);
            page->setFont(font);
            return page;
        });
        QVERIFY(page);
        platform::Snackbar snackbar;
        snackbar.title = u"تنبيه"_s;
        snackbar.message = u"تم الحفظ"_s;
        if (background.isValid())
            snackbar.background = background;
        snackbar.position = atTheTop ? platform::Snackbar::Position::Top : platform::Snackbar::Position::Bottom;
        navigator->showSnackbar(snackbar);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        // Inside the rounded corners.
        const QRect card = widget->geometry().adjusted(14, 14, -14, -14);
        const QImage overText = navigator->view()->grab(card).toImage();
        // Changes nothing but what lies under the card. With the clock standing still the snackbar
        // stays up, so any difference between the two images comes from the page.
        page->setText(QString());
        const QImage overBlank = navigator->view()->grab(card).toImage();
        QCOMPARE(overText, overBlank);
    }

    void snackbarFitsEveryLineOfItsMessage_data()
    {
        QTest::addColumn<bool>("shortOneFirst");
        QTest::newRow("the first one shown") << false;
        QTest::newRow("after a one-line one") << true;
    }

    void snackbarFitsEveryLineOfItsMessage()
    {
        QFETCH(bool, shortOneFirst);
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        if (shortOneFirst) {
            navigator->showSnackbar(u"تنبيه"_s, u"تم الحفظ"_s);
            // Longer than the default three seconds, so the short snackbar is gone and the long
            // one is shown at once instead of queued. It then meets a widget last sized for a
            // single line.
            time.advance(std::chrono::seconds(4));
        }
        navigator->showSnackbar(u"تنبيه"_s, u"تم الإرسال مع استثناءات:\nسطر 1\nسطر 2\nسطر 3\nسطر 4\nسطر 5\n..."_s);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        auto *message = widget->findChild<QLabel *>(u"snackbarMessage"_s);
        QVERIFY(message->text().startsWith(u"تم الإرسال"_s));
        // heightForWidth() is the height the wrapped text needs at the label's actual width; a
        // smaller label would cut off lines.
        QVERIFY2(message->height() >= message->heightForWidth(message->width()),
            qPrintable(u"%1 < %2"_s.arg(message->height()).arg(message->heightForWidth(message->width()))));
        // The taller card has to grow upwards: its bottom edge is at 703 as for a one-line
        // message.
        QCOMPARE(widget->geometry().bottom(), 720 - 16 - 1);
    }

    void shownSnackbarFollowsTheWindowWhenItResizes()
    {
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        navigator->showSnackbar(u"تنبيه"_s, u"تم الحفظ"_s);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        // The width shrinks to 900 − 32 = 868 and the bottom edge moves to 683, without the
        // snackbar being shown again.
        navigator->view()->resize(900, 700);
        QCOMPARE(widget->geometry().bottom(), 700 - 16 - 1);
        QCOMPARE(widget->geometry().width(), 900 - 2 * 16);
    }

    void snackbarTakesItsOwnColoursOrTheDarkCard_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("expectedBackground");
        QTest::addColumn<QColor>("expectedText");
        const QColor dark(30, 41, 59, 235);
        // Invalid colours in the first two columns mean that the fields are left untouched, so the
        // defaults are tested rather than an explicit invalid colour.
        QTest::newRow("default dark card") << QColor() << QColor() << dark << QColor(Qt::white);
        QTest::newRow("success colours") << QColor(0xEA, 0xFB, 0xF2) << QColor(0x16, 0x65, 0x34)
                                         << QColor(0xEA, 0xFB, 0xF2) << QColor(0x16, 0x65, 0x34);
    }

    void snackbarTakesItsOwnColoursOrTheDarkCard()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, expectedBackground);
        QFETCH(QColor, expectedText);
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        platform::Snackbar coloured;
        coloured.message = u"تم الحفظ"_s;
        if (background.isValid())
            coloured.background = background;
        if (text.isValid())
            coloured.textColor = text;
        navigator->showSnackbar(coloured);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget && widget->isVisible());
        const QImage shot = widget->grab().toImage();
        // A point inside the rounded card, clear of the text; the dark card is slightly translucent.
        const QColor painted = shot.pixelColor(shot.width() / 2, 4);
        // Allows three steps per channel for blending and rounding. Alpha is not compared.
        QVERIFY2(std::abs(painted.red() - expectedBackground.red()) <= 3
                && std::abs(painted.green() - expectedBackground.green()) <= 3
                && std::abs(painted.blue() - expectedBackground.blue()) <= 3,
            qPrintable(painted.name()));
        auto *message = widget->findChild<QLabel *>(u"snackbarMessage"_s);
        QCOMPARE(message->palette().color(QPalette::WindowText), expectedText);

        // The next plain snackbar is back to the dark card.
        time.advance(3s);
        // The first one has just run out, so this applies immediately. The label is the same
        // object, and a text colour left over from the previous snackbar would show here.
        navigator->showSnackbar(u""_s, u"تنبيه"_s);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void snackbarStaysAfterThePageThatRaisedItCloses()
    {
        platform::ManualTimers time;
        auto navigator = makeNavigator();
        (void)navigator->push(u"/branch/add-task"_s);
        navigator->showSnackbar(u"تم"_s, u"تمت إضافة المهمة"_s);
        // Pops the page and not the snackbar, which has no entry on the stack.
        navigator->pop(true);
        QCOMPARE(navigator->currentRoute(), u"/branches"_s);
        auto *widget = navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->findChild<QLabel *>(u"snackbarMessage"_s)->text(), u"تمت إضافة المهمة"_s);
        auto dialog = navigator->showDialog(card(u"dialog"_s));
        // Makes sure that the barrier really covers the snackbar's place; without an overlap the
        // stacking check below would mean nothing.
        QVERIFY(widget->geometry().intersects(barrierOf(*navigator)->geometry()));
        QWidget *onTop = navigator->view()->childAt(widget->geometry().center());
        // childAt() returns the innermost visible child at that point, which may be a label within
        // the snackbar, so an ancestor match counts too.
        QVERIFY(onTop == widget || widget->isAncestorOf(onTop));
        time.advance(3s);
        QVERIFY(!widget->isVisible());
    }
};

// Widgets need the full application object that this main creates for a widget test.
QTEST_MAIN(OverlaysTest)
#include "tst_overlays.moc"
