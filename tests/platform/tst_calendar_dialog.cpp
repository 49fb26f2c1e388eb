#include "platform/calendar_dialog.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include "support/test_env.h"
#include "utils/app_fonts.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

platform::CalendarDialog *openDialog(platform::Navigator &navigator)
{
    return qobject_cast<platform::CalendarDialog *>(navigator.topOverlayContent());
}

} // namespace

class CalendarDialogTest final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<platform::Navigator> makeNavigator()
    {
        auto navigator = std::make_unique<platform::Navigator>();
        navigator->setRoutes({{u"/branch/home"_s, [](const QVariant &) { return new QLabel(u"home"_s); }, nullptr}});
        navigator->view()->resize(1280, 720);
        navigator->view()->show();
        (void)navigator->push(u"/branch/home"_s);
        return navigator;
    }

    static platform::CalendarDialogOptions anchorRange(QDate initial)
    {
        platform::CalendarDialogOptions options;
        options.initialDate = initial;
        options.firstDate = QDate(2023, 1, 1);
        options.lastDate = QDate(2026, 12, 31);
        return options;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<QWidget *>();
        corvantile::loadAppFonts();
    }
    void cleanup() { platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic)); }

    void initialDayStartsWithinTheRange_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("selected");
        QTest::newRow("inside the range") << QDate(2024, 6, 12) << QDate(2024, 6, 12);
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
        dialog.setSelectedDate(QDate(2019, 1, 1));
        QCOMPARE(dialog.selectedDate(), QDate(2023, 1, 1));
    }

    void answersTheConfirmedDayOrNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<QDate>>("expected");
        QTest::newRow("confirm after picking a day") << u"confirm"_s << std::optional(QDate(2024, 6, 20));
        QTest::newRow("confirm the initial day") << u"confirm-initial"_s << std::optional(QDate(2024, 6, 12));
        QTest::newRow("a day activated") << u"activate"_s << std::optional(QDate(2024, 7, 1));
        QTest::newRow("a test answering through the navigator") << u"pop"_s << std::optional(QDate(2025, 2, 3));
        QTest::newRow("cancel") << u"cancel"_s << std::optional<QDate>();
        QTest::newRow("press outside") << u"outside"_s << std::optional<QDate>();
        QTest::newRow("escape") << u"escape"_s << std::optional<QDate>();
        QTest::newRow("an answer outside the range") << u"pop-outside"_s << std::optional<QDate>();
        QTest::newRow("an answer that is no day") << u"pop-text"_s << std::optional<QDate>();
    }

    void answersTheConfirmedDayOrNothing()
    {
        QFETCH(QString, how);
        QFETCH(std::optional<QDate>, expected);
        auto navigator = makeNavigator();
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
            Q_EMIT dialog->calendar()->activated(QDate(2024, 7, 1));
        } else if (how == u"pop"_s) {
            navigator->pop(QDate(2025, 2, 3));
        } else if (how == u"cancel"_s) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"cancelButton"_s), Qt::LeftButton);
        } else if (how == u"outside"_s) {
            QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == u"escape"_s) {
            QTest::keyClick(dialog->parentWidget(), Qt::Key_Escape);
        } else if (how == u"pop-outside"_s) {
            navigator->pop(QDate(2027, 1, 1));
        } else {
            navigator->pop(u"2024-06-20"_s);
        }
        QVERIFY(answer.isReady());
        QCOMPARE(QCoro::waitFor(answer), expected);
        QVERIFY(!navigator->isDialogOpen());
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
        platform::ViewEnvironment::instance().setLocale(QLocale(interface));
        auto navigator = makeNavigator();
        auto answer = platform::CalendarDialog::show(*navigator, anchorRange(QDate(2024, 6, 12)));
        platform::CalendarDialog *dialog = openDialog(*navigator);
        QVERIFY(dialog);
        const QLocale arabic(QLocale::Arabic);
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(dialog->calendar()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(dialog->calendar()->locale().language(), QLocale::Arabic);
        QCOMPARE(dialog->findChild<QLabel *>(u"calendarHelpText"_s)->text(), u"اختيار التاريخ"_s);
        QCOMPARE(dialog->findChild<QPushButton *>(u"cancelButton"_s)->text(), u"إلغاء"_s);
        QCOMPARE(dialog->findChild<QPushButton *>(u"confirmButton"_s)->text(), u"حسنًا"_s);
        QCOMPARE(dialog->findChild<QLabel *>(u"calendarSelectedDate"_s)->text(),
            arabic.dayName(3) + u"، "_s + arabic.toString(12) + u" "_s + arabic.monthName(6));
        auto *month = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_monthbutton"_s);
        QVERIFY(month);
        QCOMPARE(month->text(), arabic.standaloneMonthName(6));
        auto *previous = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s);
        auto *next = dialog->calendar()->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s);
        QVERIFY(previous->mapTo(dialog, QPoint()).x() > next->mapTo(dialog, QPoint()).x());

        QVERIFY(navigator->view()->grab().save(
            QDir(testsupport::artifactsDir()).filePath(u"calendar_dialog_"_s + interface + u".png"_s)));
        navigator->pop();
        QCOMPARE(QCoro::waitFor(answer), std::optional<QDate>());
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
        options.lastDate = QDate(2024, 3, 1);
        options.initialDate = QDate(2024, 3, 5);
        platform::CalendarDialog dialog(options);
        QCOMPARE(dialog.firstDate(), QDate(2024, 3, 10));
        QCOMPARE(dialog.lastDate(), QDate(2024, 3, 10));
        QCOMPARE(dialog.selectedDate(), QDate(2024, 3, 10));
    }
};

QTEST_MAIN(CalendarDialogTest)
#include "tst_calendar_dialog.moc"
