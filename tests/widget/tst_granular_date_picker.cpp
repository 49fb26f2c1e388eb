/*
 * Tests a date picker for a year with an optional month and day, on three levels. Some tests drive
 * the state object alone, which corrects out-of-range values and builds the preview text. Others
 * click the dialog's buttons and watch its state, its chips and its answered and dismissed
 * signals. The last level opens the dialog through a Navigator, where show returns a task that
 * yields the answer, or nullopt when the user backs out. Language and layout direction are shared
 * by the whole process, so the tests that change them do so through scope objects.
 */
#include "support/await_task.h"
#include "support/test_env.h"

#include "platform/navigator.h"
#include "platform/overlay_barrier.h"
#include "support/text_language.h"
#include "utils/salary_month_label.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/granular_date_picker_state.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

using corvantile::GranularDatePickerDialog;
using corvantile::GranularDatePickerState;
using corvantile::GranularDatePickResult;

namespace {

// Lets the data tables use plain int columns, with 0 for an absent month or day. Other values pass
// through unchecked, so opt(13) is still 13 and the state has to reject it.
std::optional<int> opt(int value)
{
    return value == 0 ? std::nullopt : std::optional<int>(value);
}

// Ends the whole run if the button is missing, which lets callers use the result without a null
// check. Tests that expect a button to be absent call findChild themselves.
QPushButton *button(QWidget &root, const QString &name)
{
    auto *found = root.findChild<QPushButton *>(name);
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

// Whether the chevron drawn on the button points right: its tip, the ink's rightmost column, is narrower than the
// open side at its leftmost one.
bool chevronPointsRight(QWidget *step)
{
    const QImage image = step->grab().toImage();
    // These start values are an empty range: if no pixel is dark enough, right stays -1, the final
    // comparison is false and spread is never called with a column outside the image.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Height between the topmost and bottommost dark pixel of one column. If the left column has
    // ink from row 4 to 14 and the right one from 9 to 10, the spreads are 10 and 1, so the
    // chevron points right.
    const auto spread = [&image](int x) {
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 110) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return bottom - top;
    };
    return right > left && spread(right) < spread(left);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row, so column names and types must match the QFETCH and QTEST lines.
class GranularDatePickerTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns: initial year, month, day (0 = none), max year; expected start and preview.
    void startCorrectsInitialValues_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("expectedYear");
        QTest::addColumn<int>("expectedMonth");
        QTest::addColumn<int>("expectedDay");
        QTest::addColumn<QString>("preview");

        QTest::newRow("year before 2020 starts at 2020") << 2019 << 0 << 0 << 2020 << 0 << 0 << u"سنة 2020"_s;
        QTest::newRow("year past the maximum starts at it") << 2031 << 0 << 0 << 2027 << 0 << 0 << u"سنة 2027"_s;
        // The day goes together with the rejected month: 4 would be a valid day, but it means
        // nothing without a month.
        QTest::newRow("month 13 gives no month and no day") << 2025 << 13 << 4 << 2025 << 0 << 0 << u"سنة 2025"_s;
        QTest::newRow("day 31 of February 2025 becomes 28")
            << 2025 << 2 << 31 << 2025 << 2 << 28 << u"28 فبراير 2025"_s;
        QTest::newRow("day without month is dropped") << 2025 << 0 << 9 << 2025 << 0 << 0 << u"سنة 2025"_s;
        QTest::newRow("day padded to two digits") << 2026 << 3 << 5 << 2026 << 3 << 5 << u"05 مارس 2026"_s;
        QTest::newRow("month without day") << 2026 << 12 << 0 << 2026 << 12 << 0 << u"ديسمبر 2026"_s;
    }

    void startCorrectsInitialValues()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, expectedYear);
        QFETCH(int, expectedMonth);
        QFETCH(int, expectedDay);
        QFETCH(QString, preview);

        // All corrections happen in the constructor, as no setter is called before the checks. The
        // last argument is the highest year allowed, so 2031 comes out as 2027.
        const GranularDatePickerState state(year, opt(month), opt(day), 2027);
        QCOMPARE(state.year(), expectedYear);
        QCOMPARE(state.month(), opt(expectedMonth));
        QCOMPARE(state.day(), opt(expectedDay));
        QCOMPARE(state.previewLabel(false), preview);
    }

    void kurdishTextsFollowTheLanguage()
    {
        // Lives until the end of the test, so both the state's labels and the texts the dialog
        // sets while it is built are made in Kurdish.
        const testsupport::TextLanguageScope kurdish(true);
        GranularDatePickerState state(2024, std::nullopt, std::nullopt, 2027);
        QCOMPARE(state.previewLabel(false), u"ساڵی 2024"_s);
        // Setting a month switches the preview from its whole-year form to month and year; no day
        // is set, so none is shown.
        state.setMonth(4);
        QCOMPARE(state.previewLabel(false), u"نیسان 2024"_s);
        GranularDatePickerDialog dialog(2024, 1, std::nullopt, 2027);
        QCOMPARE(button(dialog, u"confirmButton"_s)->text(), u"دڵنیاکردنەوە"_s);
        QCOMPARE(button(dialog, u"monthChip_1"_s)->text(), u"کانوونی دووەم"_s);
    }

    void monthChangeLowersTheDayAndNoMonthClearsIt()
    {
        GranularDatePickerDialog dialog(2025, 1, 31, 2027);
        dialog.show();
        // April has 30 days, so the chosen 31 is lowered to 30 rather than cleared.
        button(dialog, u"monthChip_4"_s)->click();
        QCOMPARE(dialog.state().month(), std::optional<int>(4));
        QCOMPARE(dialog.state().day(), std::optional<int>(30));
        QVERIFY(button(dialog, u"dayChip_30"_s)->property("selected").toBool());
        // Only the chips whose selection changed blend over, in 160 ms.
        const auto blend = [&](const QString &name) { return button(dialog, name)->findChild<QVariantAnimation *>(); };
        // The event loop does not run between the click and these checks, so the animations cannot
        // have finished yet. The end value tells the direction: 1.0 for the chip that became
        // selected, 0.0 for the one that lost the selection, and no animation for a chip that was
        // in neither role.
        QVERIFY(blend(u"monthChip_4"_s));
        QCOMPARE(blend(u"monthChip_4"_s)->duration(), 160);
        QCOMPARE(blend(u"monthChip_4"_s)->endValue().toDouble(), 1.0);
        QCOMPARE(blend(u"monthChip_1"_s)->endValue().toDouble(), 0.0);
        QVERIFY(!blend(u"monthChip_2"_s));
        QVERIFY(blend(u"dayChip_30"_s));
        // A chip merely queued with deleteLater would still be found here, because no events have
        // been processed. It has to leave the dialog's object tree during the click.
        QVERIFY(!dialog.findChild<QPushButton *>(u"dayChip_31"_s));

        button(dialog, u"allMonthsChip"_s)->click();
        QCOMPARE(dialog.state().month(), std::nullopt);
        QCOMPARE(dialog.state().day(), std::nullopt);
        // With no month there are no days to offer, so even the chip for all days is gone, and the
        // preview returns to the year alone.
        QVERIFY(!dialog.findChild<QPushButton *>(u"allDaysChip"_s));
        QCOMPARE(dialog.findChild<QLabel *>(u"previewLabel"_s)->text(), u"سنة 2025"_s);
    }

    void yearBackFromLeapDayGivesThe28th()
    {
        // 29 February exists in 2024 but not in 2023, so one step back has to lower the day. The
        // confirmed answer must carry the corrected day, not the one the dialog was opened with.
        GranularDatePickerDialog dialog(2024, 2, 29, 2027);
        // A spy records only what is emitted after it is made, so it has to exist before the
        // click.
        QSignalSpy answers(&dialog, &GranularDatePickerDialog::answered);
        button(dialog, u"previousYearButton"_s)->click();
        QCOMPARE(dialog.findChild<QLabel *>(u"yearLabel"_s)->text(), u"2023"_s);
        button(dialog, u"confirmButton"_s)->click();
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(0).value<GranularDatePickResult>(), GranularDatePickResult::chosen(2023, 2, 28));
    }

    // Right to left, the previous year is on the right with its chevron pointing right, the next on the left
    // pointing left; each is named, since it shows no text.
    void yearStepsPointOutwardsAndAreNamed()
    {
        // As the application sets it for every window.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        // A failed QVERIFY returns from the test at once; the guard still restores the direction,
        // so later tests do not run right to left.
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        GranularDatePickerDialog dialog(2024, std::nullopt, std::nullopt, 2027);
        dialog.resize(480, 900);
        dialog.show();
        // Positions and pixels are read below, so the window has to be laid out and on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton *back = button(dialog, u"previousYearButton"_s);
        QPushButton *forward = button(dialog, u"nextYearButton"_s);
        // Both positions are mapped to the dialog, since x() is relative to each button's own
        // parent and would not be comparable if the parents differ.
        QVERIFY(back->mapTo(&dialog, QPoint()).x() > forward->mapTo(&dialog, QPoint()).x());
        QVERIFY(chevronPointsRight(back));
        QVERIFY(!chevronPointsRight(forward));
        QVERIFY(back->text().isEmpty() && forward->text().isEmpty());
        QCOMPARE(back->accessibleName(), u"السنة السابقة"_s);
        QCOMPARE(forward->toolTip(), u"السنة التالية"_s);
    }

    void yearButtonsStopAtTheRange()
    {
        // The range holds just two years, so a single step goes from the lower limit to the upper
        // one and shows both buttons changing state.
        GranularDatePickerDialog dialog(2020, std::nullopt, std::nullopt, 2021);
        QVERIFY(!button(dialog, u"previousYearButton"_s)->isEnabled());
        button(dialog, u"nextYearButton"_s)->click();
        QCOMPARE(dialog.state().year(), 2021);
        QVERIFY(!button(dialog, u"nextYearButton"_s)->isEnabled());
        QVERIFY(button(dialog, u"previousYearButton"_s)->isEnabled());
    }

    void buttonsGiveConfirmClearOrNoAnswer_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("hasAnswer");
        QTest::addColumn<GranularDatePickResult>("answer");
        QTest::newRow("confirm with a year only")
            << u"confirmButton"_s << true << GranularDatePickResult::chosen(2026, std::nullopt, std::nullopt);
        // Clearing is an answer of its own, so the caller can tell a request to remove the filter
        // from a cancel, which leaves things as they are.
        QTest::newRow("clear filter") << u"clearFilterButton"_s << true << GranularDatePickResult::clearOrder();
        // The empty result only fills the column; it is not compared when hasAnswer is false.
        QTest::newRow("cancel") << u"cancelButton"_s << false << GranularDatePickResult {};
        QTest::newRow("close button") << u"closeButton"_s << false << GranularDatePickResult {};
    }

    void buttonsGiveConfirmClearOrNoAnswer()
    {
        QFETCH(QString, buttonName);
        QFETCH(bool, hasAnswer);
        QFETCH(GranularDatePickResult, answer);
        GranularDatePickerDialog dialog(2026, std::nullopt, std::nullopt, 2027);
        QSignalSpy answers(&dialog, &GranularDatePickerDialog::answered);
        QSignalSpy dismissals(&dialog, &GranularDatePickerDialog::dismissed);
        button(dialog, buttonName)->click();
        QCOMPARE(answers.count(), hasAnswer ? 1 : 0);
        // The two signals exclude each other: confirm and clear emit answered, cancel and close
        // emit dismissed, and each click emits exactly one of them.
        QCOMPARE(dismissals.count(), hasAnswer ? 0 : 1);
        if (hasAnswer)
            QCOMPARE(answers.at(0).at(0).value<GranularDatePickResult>(), answer);
    }

    // Through the window's dialog layer, as list screens open it.
    void showAnswersThroughTheDialogLayer_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("hasAnswer");
        QTest::addColumn<GranularDatePickResult>("answer");
        QTest::newRow("31 January then April gives the 30th")
            << u"confirmButton"_s << true << GranularDatePickResult::chosen(2025, 4, 30);
        QTest::newRow("clear gives the clear order")
            << u"clearFilterButton"_s << true << GranularDatePickResult::clearOrder();
        QTest::newRow("cancel gives no answer") << u"cancelButton"_s << false << GranularDatePickResult {};
    }

    // Each row first changes 31 January to April. Confirm must return that change as 30 April,
    // while clear and cancel must ignore it.
    void showAnswersThroughTheDialogLayer()
    {
        QFETCH(QString, buttonName);
        QFETCH(bool, hasAnswer);
        QFETCH(GranularDatePickResult, answer);

        platform::Navigator navigator;
        navigator.setRoutes({platform::Route {u"/list"_s, [](const QVariant &) { return new QWidget; }, nullptr}});
        auto opened = navigator.push(u"/list"_s);
        navigator.view()->resize(1280, 720);
        navigator.view()->show();

        // The dialog is already open when show returns, before the task is awaited. That lets the
        // test find it and click its buttons; awaiting first would wait for an answer nobody
        // gives.
        auto picked = GranularDatePickerDialog::show(navigator, 2025, 1, 31, 2027);
        QVERIFY(navigator.isDialogOpen());
        auto *dialog = qobject_cast<GranularDatePickerDialog *>(navigator.topOverlayContent());
        // The cast gives null if the top overlay holds some other widget, so this has to be
        // checked before the pointer is used.
        QVERIFY(dialog);
        button(*dialog, u"monthChip_4"_s)->click();
        QCoreApplication::processEvents();
        // Only this row saves a picture. The text must equal the row's name above; if just one of
        // them is changed, the picture is no longer saved and no check fails.
        if (QTest::currentDataTag() == QByteArrayView("31 January then April gives the 30th")) {
            // The picture once the chips have blended over.
            QVERIFY(QTest::qWaitFor([&] { return !dialog->findChild<QVariantAnimation *>(); }, 2000));
            QVERIFY(navigator.view()->grab().save(testsupport::artifactsDir() + u"/granular_date_picker_ar.png"_s));
        }
        button(*dialog, buttonName)->click();
        const std::optional<GranularDatePickResult> result = testsupport::awaitTask(std::move(picked));
        QVERIFY(!navigator.isDialogOpen());
        // A clear order arrives as a set optional, so only cancel gives nullopt.
        QCOMPARE(result.has_value(), hasAnswer);
        if (hasAnswer)
            QCOMPARE(*result, answer);
    }

    void pressOutsideGivesNoAnswer()
    {
        platform::Navigator navigator;
        navigator.setRoutes({platform::Route {u"/list"_s, [](const QVariant &) { return new QWidget; }, nullptr}});
        auto opened = navigator.push(u"/list"_s);
        navigator.view()->resize(1280, 720);
        navigator.view()->show();
        auto picked = GranularDatePickerDialog::show(navigator, 2026, 5, 5, 2027);
        auto *barrier = navigator.view()->findChild<platform::OverlayBarrier *>();
        QVERIFY(barrier);
        // The click is sent to the barrier itself, near its top left corner. It has to end like
        // the cancel button: nullopt from the task and no dialog left open.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(testsupport::awaitTask(std::move(picked)), std::nullopt);
        QVERIFY(!navigator.isDialogOpen());
    }

    // The picker as the salary log opens it: clamped days and years, an unpadded day in the preview.
    void salaryLogPickerClamps_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // A shift or nextMonth of 0 means that step is skipped, and a wantDay of 0 means that no
        // day is expected.
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("nextMonth");
        QTest::addColumn<int>("wantYear");
        QTest::addColumn<int>("wantDay");
        QTest::addColumn<QString>("preview");
        QTest::newRow("29 February moved to 2025 becomes the 28th")
            << 2024 << 2 << 29 << 1 << 0 << 2025 << 28 << u"28 فبراير 2025"_s;
        QTest::newRow("31 March, then April: the 30th")
            << 2026 << 3 << 31 << 0 << 4 << 2026 << 30 << u"30 أبريل 2026"_s;
        QTest::newRow("an initial 2019 opens on 2020") << 2019 << 0 << 0 << 0 << 0 << 2020 << 0 << u"سنة 2020"_s;
        QTest::newRow("a single-digit day stays unpadded") << 2026 << 3 << 5 << 0 << 0 << 2026 << 5 << u"5 مارس 2026"_s;
    }

    void salaryLogPickerClamps()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, shift);
        QFETCH(int, nextMonth);
        // The constructor takes absent values as nullopt, so the table's zeros are converted
        // before the state sees them.
        GranularDatePickerState state(
            year, month > 0 ? std::optional(month) : std::nullopt, day > 0 ? std::optional(day) : std::nullopt, 2027);
        if (shift != 0)
            state.shiftYear(shift);
        if (nextMonth > 0)
            state.setMonth(nextMonth);
        // QTEST compares with the current row's column of that name, which is why the want columns
        // and preview are not fetched above.
        QTEST(state.year(), "wantYear");
        QTEST(state.day().value_or(0), "wantDay");
        QTEST(state.previewLabel(true, false), "preview");
        // Applies to the 2019 row: its year was raised to the minimum, so there must be no further
        // step back.
        if (year < GranularDatePickerState::kMinYear)
            QVERIFY(!state.canShiftBack());
    }

    void kurdishMonthNameIsTheSalaryMonthLabel()
    {
        // Both sides are evaluated in Kurdish, so the picker and the salary label have to agree on
        // the name of month 12.
        QCOMPARE(testsupport::inLanguage(true, [] { return GranularDatePickerState::monthName(12, false); }),
            testsupport::inLanguage(true, [] { return corvantile::salaryMonthLabel(12); }));
    }

    // The salary log's picker keeps every text Arabic when the interface is Kurdish; the shared one follows it.
    void salaryLogPickerStaysArabicInKurdish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("title") << u"pickerTitle"_s << u"تحديد التاريخ"_s;
        QTest::newRow("whole-year preview") << u"previewLabel"_s << u"سنة 2025"_s;
        QTest::newRow("month chip") << u"monthChip_1"_s << u"يناير"_s;
        QTest::newRow("all months chip") << u"allMonthsChip"_s << u"كل الفترات"_s;
        QTest::newRow("confirm") << u"confirmButton"_s << u"تطبيق"_s;
        QTest::newRow("cancel") << u"cancelButton"_s << u"إلغاء"_s;
    }

    void salaryLogPickerStaysArabicInKurdish()
    {
        QFETCH(QString, name);
        QFETCH(QString, arabic);
        const testsupport::TextLanguageScope kurdish(true);
        // Reads the text of a label or a button, as the rows name both kinds. A missing widget
        // gives an empty string, which fails the comparison with the Arabic text.
        const auto shown = [&](GranularDatePickerDialog &dialog) {
            auto *widget = dialog.findChild<QWidget *>(name);
            if (auto *label = qobject_cast<QLabel *>(widget))
                return label->text();
            if (auto *push = qobject_cast<QPushButton *>(widget))
                return push->text();
            return QString();
        };
        // Built while Kurdish is active, so only the look passed here can account for the Arabic
        // texts.
        GranularDatePickerDialog salaryLog(
            2025, std::nullopt, std::nullopt, 2027, corvantile::GranularDatePickerLook::salaryLog());
        QCOMPARE(shown(salaryLog), arabic);
        GranularDatePickerDialog shared(2025, std::nullopt, std::nullopt, 2027);
        // Needed before the next check: an empty text also differs from the Arabic one, so a
        // missing widget would otherwise pass.
        QVERIFY(!shown(shared).isEmpty());
        QVERIFY(shown(shared) != arabic);
    }
};

QTEST_MAIN(GranularDatePickerTest)
#include "tst_granular_date_picker.moc"
