/*
 * Checks the time picker both as a bare dialog and as an overlay opened through a navigator. The
 * bare dialog shows how a 24-hour time is turned into an hour field, a minute field and a morning
 * or evening mark, and how these make a time again. The overlay tests start a coroutine that waits
 * for the answer and stores it in a shared outcome, while the test presses the dialog's buttons or
 * the barrier and then waits for that outcome. The interface language is shared state, which
 * cleanup sets back to Arabic.
 */
#include "support/text_language.h"
#include "utils/app_colors.h"
#include "widget/time_picker_dialog.h"

#include "support/test_env.h"
#include "widget/window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

using corvantile::TimePickerDialog;

namespace {

// Gives null when the top overlay is not a time picker, so callers check the result before using
// it.
TimePickerDialog *openPicker(platform::Navigator &navigator)
{
    return qobject_cast<TimePickerDialog *>(navigator.topOverlayContent());
}

// QVERIFY returns without a value and cannot be used in a function that returns one, so a missing
// button ends the process instead. Callers can use the result unchecked.
QPushButton *button(QWidget &root, const QString &name)
{
    auto *found = root.findChild<QPushButton *>(name);
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

// The task's answer, once it has finished.
struct PickOutcome
{
    // Tells a picker that is still open from one closed without a choice, since the time is empty
    // in both cases.
    bool done = false;
    std::optional<QTime> time;
};

// Starts the picker and returns while it is still open. The coroutine and the caller share the
// outcome, so the later write stays valid even if the test has already returned early.
std::shared_ptr<PickOutcome> open(platform::Navigator &navigator, QTime initial, const QString &code)
{
    auto outcome = std::make_shared<PickOutcome>();
    // Everything is passed as a parameter because parameters live in the coroutine's frame, while
    // captures would vanish with the temporary lambda. The navigator is only a reference and has
    // to outlive the coroutine.
    [](platform::Navigator &nav, QTime at, QString lang, std::shared_ptr<PickOutcome> into) -> QCoro::Task<> {
        platform::followInterfaceLanguage(QLocale(lang));
        into->time = co_await TimePickerDialog::show(nav, at, corvantile::AppColors::primary());
        into->done = true;
    }(navigator, initial, code, outcome);
    return outcome;
}

} // namespace

class TimePickerDialogTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::followInterfaceLanguage(QLocale(QLocale::Arabic)); }

    void showsTheTwelveHourClockWithTheMarksOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hourField");
        QTest::addColumn<QString>("checkedMark");
        // Hours 0 and 12 both read as 12, so only the mark tells midnight from noon. From 13 on,
        // 12 is taken off: 17:30 reads 5:30.
        QTest::newRow("quarter past midnight in Arabic") << u"ar"_s << QTime(0, 15) << u"12:15 ص"_s << 12 << u"ص"_s;
        QTest::newRow("quarter past noon in Arabic") << u"ar"_s << QTime(12, 15) << u"12:15 م"_s << 12 << u"م"_s;
        QTest::newRow("quarter past midnight in Kurdish")
            << u"ckb"_s << QTime(0, 15) << u"12:15 ب.ن"_s << 12 << u"ب.ن"_s;
        QTest::newRow("quarter past noon in Kurdish") << u"ckb"_s << QTime(12, 15) << u"12:15 د.ن"_s << 12 << u"د.ن"_s;
        QTest::newRow("evening hour") << u"ar"_s << QTime(17, 30) << u"5:30 م"_s << 5 << u"م"_s;
    }

    void showsTheTwelveHourClockWithTheMarksOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QTime, time);
        QFETCH(QString, label);
        QFETCH(int, hourField);
        QFETCH(QString, checkedMark);

        const testsupport::TextLanguageScope texts(language == u"ckb"_s);
        QCOMPARE(TimePickerDialog::label(time), label);
        TimePickerDialog dialog(time, corvantile::AppColors::primary());
        QCOMPARE(dialog.findChild<QLabel *>(u"timePickerSelection"_s)->text(), label);
        QCOMPARE(dialog.findChild<QSpinBox *>(u"hourField"_s)->value(), hourField);
        QCOMPARE(dialog.findChild<QSpinBox *>(u"minuteField"_s)->text(), time.toString(u"mm"_s));
        const QPushButton *checked = button(dialog, u"morningMark"_s)->isChecked() ? button(dialog, u"morningMark"_s)
                                                                                   : button(dialog, u"eveningMark"_s);
        QCOMPARE(checked->text(), checkedMark);
        QCOMPARE(dialog.selectedTime(), time);
    }

    void hourMinuteAndMarkMakeTheTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QTime>("expected");
        // Twelve counts as hour 0 of its half of the day: 12:05 gives 0:05 in the morning and 0 +
        // 12 = 12:05 in the evening, while 11:59 in the evening gives 23:59.
        QTest::newRow("12 in the morning is midnight") << 12 << 5 << u"morningMark"_s << QTime(0, 5);
        QTest::newRow("12 in the evening is noon") << 12 << 5 << u"eveningMark"_s << QTime(12, 5);
        QTest::newRow("11 in the evening") << 11 << 59 << u"eveningMark"_s << QTime(23, 59);
        QTest::newRow("1 in the morning") << 1 << 0 << u"morningMark"_s << QTime(1, 0);
    }

    void hourMinuteAndMarkMakeTheTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, mark);
        QFETCH(QTime, expected);
        TimePickerDialog dialog(QTime(9, 0), corvantile::AppColors::primary());
        dialog.findChild<QSpinBox *>(u"hourField"_s)->setValue(hour);
        dialog.findChild<QSpinBox *>(u"minuteField"_s)->setValue(minute);
        button(dialog, mark)->click();
        QCOMPARE(dialog.selectedTime(), expected);
        QCOMPARE(dialog.findChild<QLabel *>(u"timePickerSelection"_s)->text(), TimePickerDialog::label(expected));
    }

    void confirmGivesTheTimeAndCancelGivesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("picked");
        QTest::newRow("confirm") << u"confirmButton"_s << true;
        QTest::newRow("cancel") << u"cancelButton"_s << false;
        QTest::newRow("press outside") << u"barrier"_s << false;
    }

    void confirmGivesTheTimeAndCancelGivesNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, picked);
        testsupport::WindowFixture window;
        const auto outcome = open(*window.navigator, QTime(0, 15), u"ar"_s);
        TimePickerDialog *picker = openPicker(*window.navigator);
        QVERIFY(picker);
        QCOMPARE(picker->selectedTime(), QTime(0, 15));
        // The edit shows that confirming returns the changed time, 0:15 becoming 7:15 with the
        // morning mark kept, and that the other two ways drop it.
        picker->findChild<QSpinBox *>(u"hourField"_s)->setValue(7);
        // The barrier is not a button, so it gets a real mouse click near its corner, away from
        // the dialog.
        if (how == u"barrier"_s)
            QTest::mouseClick(window.barrier(), Qt::LeftButton, {}, QPoint(4, 4));
        else
            button(*picker, how)->click();
        QTRY_VERIFY(outcome->done);
        QCOMPARE(outcome->time, picked ? std::optional<QTime>(QTime(7, 15)) : std::nullopt);
        QVERIFY(!window.navigator->topOverlayContent());
    }

    void invalidStartOpensAtNine()
    {
        // A default QTime is invalid, so the dialog has to choose a start of its own.
        TimePickerDialog dialog(QTime(), corvantile::AppColors::primary());
        QCOMPARE(dialog.selectedTime(), QTime(9, 0));
    }

    void screenshotsInBothLanguages()
    {
        for (const QString &code : {u"ar"_s, u"ckb"_s}) {
            testsupport::WindowFixture window({900, 600});
            const auto outcome = open(*window.navigator, QTime(14, 5), code);
            QVERIFY(openPicker(*window.navigator));
            QTest::qWait(350);
            window.navigator->view()->grab().save(
                QDir(testsupport::artifactsDir()).filePath(u"time_picker_%1.png"_s.arg(code)));
            window.navigator->pop();
            // The coroutine has to end before the fixture goes, because it holds a reference to
            // the fixture's navigator.
            QTRY_VERIFY(outcome->done);
        }
    }
};

QTEST_MAIN(TimePickerDialogTest)
#include "tst_time_picker_dialog.moc"
