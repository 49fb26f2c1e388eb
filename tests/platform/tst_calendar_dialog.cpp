/*
 * Drives the calendar dialog on its own and through the navigator, checking the day it answers,
 * the range it keeps, and its wording and layout. Navigator tests follow one path: build a
 * navigator with a single page, show the dialog, act on it, then read the answer from the task
 * that show() returned. The interface locale and application font are shared by the whole process,
 * so cleanup() resets both after each run. Two of the tests also save screenshots to the artifacts
 * directory.
 */
#include "platform/calendar_dialog.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include "support/test_env.h"
#include "utils/app_fonts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

// Lets an optional day be a column type in the test tables. The declaration has to stand at global
// scope, ahead of the addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

// Gives null when the topmost overlay does not hold a calendar dialog, so callers verify the
// result before using it.
platform::CalendarDialog *openDialog(platform::Navigator &navigator)
{
    return qobject_cast<platform::CalendarDialog *>(navigator.topOverlayContent());
}

} // namespace

class CalendarDialogTest final : public QObject
{
    Q_OBJECT

private:
    // Opens one page for the dialog to lie over. The view is sized and shown first because the
    // tests click on cells, measure them and grab the window. The caller owns the navigator and
    // must keep it alive while using the dialog.
    std::unique_ptr<platform::Navigator> makeNavigator(QSize window = QSize(1280, 720))
    {
        auto navigator = std::make_unique<platform::Navigator>();
        navigator->setRoutes({{u"/branch/home"_s, [](const QVariant &) { return new QLabel(u"home"_s); }, nullptr}});
        navigator->view()->resize(window);
        navigator->view()->show();
        (void)navigator->push(u"/branch/home"_s);
        return navigator;
    }

    // The range runs from 2023 to 2026 and other tests depend on its ends: 1 January 2027, for
    // instance, is used as an answer just outside it.
    static platform::CalendarDialogOptions anchorRange(QDate initial)
    {
        platform::CalendarDialogOptions options;
        options.initialDate = initial;
        options.firstDate = QDate(2023, 1, 1);
        options.lastDate = QDate(2026, 12, 31);
        return options;
    }

    // The interface language with the application font the root view sets for it.
    static void useInterface(const QLocale &locale)
    {
        platform::ViewEnvironment::instance().setLocale(locale);
        // Starts from the current application font and changes only the family, so size and weight
        // stay as they were.
        QFont font = QApplication::font();
        font.setFamily(corvantile::appFontFamily(locale));
        QApplication::setFont(font);
    }

    QFont _applicationFont;

private Q_SLOTS:
    void initTestCase()
    {
        // The overlay signal's argument is read back as a QWidget pointer through QSignalSpy,
        // which needs the type to be known to the meta-type system.
        qRegisterMetaType<QWidget *>();
        corvantile::loadAppFonts();
        // Taken once the fonts are loaded and before any test changes the font, so cleanup() has a
        // value to return to.
        _applicationFont = QApplication::font();
    }
    // Runs after each row, also after a failed check has left the test early, so a Kurdish row
    // cannot pass its locale or font on to the next test.
    void cleanup()
    {
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
        QApplication::setFont(_applicationFont);
    }

    void initialDayStartsWithinTheRange_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("selected");
        QTest::newRow("inside the range") << QDate(2024, 6, 12) << QDate(2024, 6, 12);
        // A day outside the range moves to the nearer end: 2020 to the first day and, in the next
        // row, 2030 to the last. An invalid date starts at the first day.
        QTest::newRow("before the first day") << QDate(2020, 5, 1) << QDate(2023, 1, 1);
        QTest::newRow("after the last day") << QDate(2030, 1, 1) << QDate(2026, 12, 31);
        QTest::newRow("no initial day") << QDate() << QDate(2023, 1, 1);
    }

    void initialDayStartsWithinTheRange()
    {
        QFETCH(QDate, initial);
        QFETCH(QDate, selected);
        platform::CalendarDialog dialog(anchorRange(initial));
        QCOMPARE(dialog.selectedDate(), selected);
        QCOMPARE(dialog.calendar()->minimumDate(), QDate(2023, 1, 1));
        QCOMPARE(dialog.calendar()->maximumDate(), QDate(2026, 12, 31));
        // The setter keeps to the range as well: a day in 2019 becomes 1 January 2023.
        dialog.setSelectedDate(QDate(2019, 1, 1));
        QCOMPARE(dialog.selectedDate(), QDate(2023, 1, 1));
    }

    void answersTheConfirmedDayOrNothing_data()
    {
        // Names the action that the test body picks in its chain of comparisons. An unmatched name
        // ends up in the last branch, which pops a text, so a new row needs a branch of its own.
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<QDate>>("expected");
        QTest::newRow("confirm after picking a day") << u"confirm"_s << std::optional(QDate(2024, 6, 20));
        QTest::newRow("confirm the initial day") << u"confirm-initial"_s << std::optional(QDate(2024, 6, 12));
        // Activating a day answers at once, without the confirm button, and gives the activated
        // day instead of the 12 June selected at the start.
        QTest::newRow("a day activated") << u"activate"_s << std::optional(QDate(2024, 7, 1));
        QTest::newRow("a test answering through the navigator") << u"pop"_s << std::optional(QDate(2025, 2, 3));
        QTest::newRow("cancel") << u"cancel"_s << std::optional<QDate>();
        QTest::newRow("press outside") << u"outside"_s << std::optional<QDate>();
        QTest::newRow("escape") << u"escape"_s << std::optional<QDate>();
        // Values popped through the navigator are checked too. A day past the range gives no
        // answer, nor does a text, even one that spells a date within it.
        QTest::newRow("an answer outside the range") << u"pop-outside"_s << std::optional<QDate>();
        QTest::newRow("an answer that is no day") << u"pop-text"_s << std::optional<QDate>();
    }

    void answersTheConfirmedDayOrNothing()
    {
        QFETCH(QString, how);
        QFETCH(std::optional<QDate>, expected);
        auto navigator = makeNavigator();
        // The spy has to exist before show() is called, because the overlay is announced during
        // that call; the count is checked right after it, with no event loop in between.
        QSignalSpy opened(navigator.get(), &platform::Navigator::overlayOpened);
        auto answer = platform::CalendarDialog::show(*navigator, anchorRange(QDate(2024, 6, 12)));
        QCOMPARE(opened.count(), 1);
        auto *dialog = qobject_cast<platform::CalendarDialog *>(opened.at(0).at(0).value<QWidget *>());
        QVERIFY(dialog);
        QVERIFY(navigator->isDialogOpen());
        auto *confirm = dialog->findChild<QPushButton *>(u"confirmButton"_s);
        if (how == u"confirm"_s) {
            dialog->setSelectedDate(QDate(2024, 6, 20));
            QTest::mouseClick(confirm, Qt::LeftButton);
        } else if (how == u"confirm-initial"_s) {
            QTest::mouseClick(confirm, Qt::LeftButton);
        } else if (how == u"activate"_s) {
            // Emits the calendar's own signal directly, so the test needs neither the position of
            // a cell nor a change of the month on display.
            Q_EMIT dialog->calendar()->activated(QDate(2024, 7, 1));
        } else if (how == u"pop"_s) {
            navigator->pop(QDate(2025, 2, 3));
        } else if (how == u"cancel"_s) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"cancelButton"_s), Qt::LeftButton);
        } else if (how == u"outside"_s) {
            // The click goes to the widget that holds the dialog, near its corner, and not to the
            // dialog itself. Escape below is sent to the same widget.
            QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == u"escape"_s) {
            QTest::keyClick(dialog->parentWidget(), Qt::Key_Escape);
        } else if (how == u"pop-outside"_s) {
            navigator->pop(QDate(2027, 1, 1));
        } else {
            navigator->pop(u"2024-06-20"_s);
        }
        // The answer must already be there once the action returns. Checking this first makes a
        // dialog that stayed open fail here, instead of leaving waitFor() blocked.
        QVERIFY(answer.isReady());
        QCOMPARE(QCoro::waitFor(answer), expected);
        QVERIFY(!navigator->isDialogOpen());
        // Closing the dialog must remove the overlay alone and leave the page beneath it in place.
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/branch/home"_s}));
    }

    void writesArabicRightToLeftInBothLanguages_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::newRow("arabic") << u"ar"_s;
        QTest::newRow("central kurdish") << u"ckb"_s;
    }

    void writesArabicRightToLeftInBothLanguages()
    {
        QFETCH(QString, interface);
        // The interface language changes between rows but the expected texts do not: the dialog
        // writes Arabic under Kurdish as well.
        platform::ViewEnvironment::instance().setLocale(QLocale(interface));
        auto navigator = makeNavigator();
        auto answer = platform::CalendarDialog::show(*navigator, anchorRange(QDate(2024, 6, 12)));
        platform::CalendarDialog *dialog = openDialog(*navigator);
        QVERIFY(dialog);
        // Day and month names are taken from the dialog's own calendar locale, so the test does
        // not depend on how a Qt version spells them.
        const QLocale arabic = platform::CalendarDialog::calendarLocale();
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(dialog->calendar()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(dialog->calendar()->locale().language(), QLocale::Arabic);
        QCOMPARE(dialog->findChild<QLabel *>(u"calendarHelpText"_s)->text(), u"اختيار التاريخ"_s);
        QCOMPARE(dialog->findChild<QPushButton *>(u"cancelButton"_s)->text(), u"إلغاء"_s);
        QCOMPARE(dialog->findChild<QPushButton *>(u"confirmButton"_s)->text(), u"حسنًا"_s);
        // 12 June 2024 is a Wednesday, which is day 3 because Qt counts from Monday as 1.
        QCOMPARE(dialog->findChild<QLabel *>(u"calendarSelectedDate"_s)->text(),
            arabic.dayName(3) + u"، 12 "_s + arabic.monthName(6));
        // This name is one that QCalendarWidget gives to an inner child, not one set by the
        // dialog. If Qt renamed it, the lookup would return null.
        auto *month = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_monthbutton"_s);
        QVERIFY(month);
        QCOMPARE(month->text(), arabic.standaloneMonthName(6));
        auto *previous = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s);
        auto *next = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s);
        // In a right-to-left layout the earlier month lies to the right, so its button needs the
        // larger x. Mapping both points to the dialog makes them comparable.
        QVERIFY(previous->mapTo(dialog, QPoint()).x() > next->mapTo(dialog, QPoint()).x());

        QVERIFY(navigator->view()->grab().save(
            QDir(testsupport::artifactsDir()).filePath(u"calendar_dialog_"_s + interface + u".png"_s)));
        // Popping without a value counts as no answer and finishes the task before the navigator
        // is destroyed.
        navigator->pop();
        QCOMPARE(QCoro::waitFor(answer), std::optional<QDate>());
    }

    void writesWesternDigitsInWeeksFromSunday_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::newRow("arabic") << u"ar"_s;
        QTest::newRow("central kurdish") << u"ckb"_s;
    }

    void writesWesternDigitsInWeeksFromSunday()
    {
        QFETCH(QString, interface);
        platform::ViewEnvironment::instance().setLocale(QLocale(interface));
        auto navigator = makeNavigator();
        auto answer = platform::CalendarDialog::show(*navigator, anchorRange(QDate(2024, 6, 12)));
        platform::CalendarDialog *dialog = openDialog(*navigator);
        QVERIFY(dialog);
        // Lets pending layout work finish, so that the cell positions read below are the final
        // ones.
        QCoreApplication::processEvents();
        auto *days = dialog->calendar()->findChild<QTableView *>(u"qt_calendar_calendarview"_s);
        QVERIFY(days);
        // The day cells are written in the view's locale.
        QCOMPARE(days->locale().toString(27), u"27"_s);
        auto *year = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_yearbutton"_s);
        QVERIFY(year);
        QCOMPARE(year->text(), u"2024"_s);
        QVERIFY(dialog->findChild<QLabel *>(u"calendarSelectedDate"_s)->text().contains(u"12"_s));

        // The first column, at the right, is Sunday's.
        QCOMPARE(dialog->calendar()->firstDayOfWeek(), Qt::Sunday);
        // Column 0 is the first day of the week in the model whatever the layout direction; only
        // the painted position is mirrored. Hence the other six columns must lie to its left.
        const QRect firstColumn = days->visualRect(days->model()->index(3, 0));
        for (int column = 1; column < 7; ++column)
            QVERIFY(days->visualRect(days->model()->index(3, column)).left() < firstColumn.left());
        // Clicking the cell ties position to meaning: the rightmost column must also select a
        // Sunday, not just sit in the right place.
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, firstColumn.center());
        QCOMPARE(dialog->selectedDate().dayOfWeek(), int(Qt::Sunday));
        navigator->pop();
        QCOMPARE(QCoro::waitFor(answer), std::optional<QDate>());
    }

    void everyWeekdayColumnShowsAndPicksItsDay_data()
    {
        QTest::addColumn<QLocale>("interface");
        QTest::addColumn<QSize>("window");
        QTest::newRow("arabic, design size") << QLocale(QLocale::Arabic) << QSize(1280, 720);
        QTest::newRow("arabic, small window") << QLocale(QLocale::Arabic) << QSize(900, 700);
        QTest::newRow("kurdish, design size") << QLocale(QLocale::CentralKurdish) << QSize(1280, 720);
        QTest::newRow("kurdish, small window") << QLocale(QLocale::CentralKurdish) << QSize(900, 700);
        // The tightest case: all seven columns and their weekday names still have to fit in a
        // window 600 pixels wide.
        QTest::newRow("kurdish, narrow window") << QLocale(QLocale::CentralKurdish) << QSize(600, 700);
        QTest::newRow("kurdish, wide window") << QLocale(QLocale::CentralKurdish) << QSize(1920, 1080);
    }

    void everyWeekdayColumnShowsAndPicksItsDay()
    {
        QFETCH(QLocale, interface);
        QFETCH(QSize, window);
        // Set before the window is built, because the width of the weekday names, checked below,
        // depends on the font of the language.
        useInterface(interface);
        auto navigator = makeNavigator(window);
        auto answer = platform::CalendarDialog::show(*navigator, anchorRange(QDate(2024, 6, 12)));
        platform::CalendarDialog *dialog = openDialog(*navigator);
        QVERIFY(dialog);
        QCoreApplication::processEvents();
        auto *days = dialog->calendar()->findChild<QTableView *>(u"qt_calendar_calendarview"_s);
        QVERIFY(days);
        QVERIFY(navigator->view()->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(u"calendar_dialog_%1_%2.png"_s.arg(interface.bcp47Name()).arg(window.width()))));
        const QRect shown = days->viewport()->rect();
        // A cell can lie inside the viewport and still be cut off by the window, so the viewport
        // itself must fit in the window first.
        QVERIFY(QRect(QPoint(), navigator->view()->size())
                    .contains(QRect(days->viewport()->mapTo(navigator->view(), QPoint()), shown.size())));
        QSet<int> picked;
        for (int column = 0; column < 7; ++column) {
            // Row 0 holds the weekday names; the fourth row lies inside the month.
            const QModelIndex name = days->model()->index(0, column);
            const QRect nameCell = days->visualRect(name);
            QVERIFY2(shown.contains(nameCell), qPrintable(u"column %1 is outside the calendar"_s.arg(column)));
            // Measures the weekday name in the view's font; a name wider than its cell would not
            // be shown in full.
            QVERIFY(days->fontMetrics().horizontalAdvance(name.data().toString()) <= nameCell.width());
            const QRect dayCell = days->visualRect(days->model()->index(3, column));
            QVERIFY(shown.contains(dayCell));
            QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, dayCell.center());
            // Row 3 is the week of 9 to 15 June, so a click there must not land on a day of a
            // neighbouring month.
            QCOMPARE(dialog->selectedDate().month(), 6);
            picked.insert(dialog->selectedDate().dayOfWeek());
        }
        // Comparing sets ignores the order of the columns but shows that seven clicks selected
        // seven different weekdays.
        QCOMPARE(picked, QSet<int>({1, 2, 3, 4, 5, 6, 7}));
        // The last click was on column 6, Saturday 15 June. Confirming must return that day and
        // not the initial 12th.
        const QDate last = dialog->selectedDate();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"confirmButton"_s), Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(answer), std::optional(last));
    }

    void callerTextsReplaceTheStandardOnes()
    {
        auto options = anchorRange(QDate(2024, 6, 12));
        options.helpText = u"اختر تاريخاً (يُعرض الشهر كاملاً)"_s;
        options.cancelText = u"إلغاء"_s;
        options.confirmText = u"اختيار"_s;
        platform::CalendarDialog dialog(options);
        QCOMPARE(dialog.findChild<QLabel *>(u"calendarHelpText"_s)->text(), options.helpText);
        QCOMPARE(dialog.findChild<QPushButton *>(u"confirmButton"_s)->text(), u"اختيار"_s);
    }

    void lastDayBeforeTheFirstLeavesOneDay()
    {
        platform::CalendarDialogOptions options;
        options.firstDate = QDate(2024, 3, 10);
        // The last day lies before the first. The first day wins and the range shrinks to 10 March
        // alone, so the initial 5 March moves there too.
        options.lastDate = QDate(2024, 3, 1);
        options.initialDate = QDate(2024, 3, 5);
        platform::CalendarDialog dialog(options);
        QCOMPARE(dialog.firstDate(), QDate(2024, 3, 10));
        QCOMPARE(dialog.lastDate(), QDate(2024, 3, 10));
        QCOMPARE(dialog.selectedDate(), QDate(2024, 3, 10));
    }
};

// Widgets need a QApplication, which this macro creates, unlike the guiless main used for plain
// records.
QTEST_MAIN(CalendarDialogTest)
#include "tst_calendar_dialog.moc"
