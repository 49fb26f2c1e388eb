#include "controller/branch/branch_home_controller.h"
#include "controller/employees/add_employee_controller.h"
#include "controller/employees/employee_bulk_apply_dialog_state.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "utils/app_colors.h"
#include "view/employees/add_employee_page.h"
#include "view/employees/desktop_form_row.h"
#include "view/employees/employee_bulk_apply_dialog.h"
#include "view/employees/employee_bulk_apply_filter_model.h"
#include "view/employees/employee_bulk_apply_list_model.h"
#include "view/employees/employee_bulk_apply_option_tile.h"
#include "view/employees/employee_working_weekdays_picker.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The form's inputs carry their name as a property: the object name styles the input box.
AuthInputField *formField(QWidget *page, const QString &name)
{
    // The search goes through the whole widget tree, so an input is found on whichever tab it
    // stands. The result is null when no input carries the name.
    for (AuthInputField *field : page->findChildren<AuthInputField *>()) {
        if (field->property("formField").toString() == name)
            return field;
    }
    return nullptr;
}

} // namespace

// The data functions supply the rows, and the slot of the same name runs once for each of them.
// Since the fixture is a local of the slot, no page or navigator passes from one row to the next;
// the server, the branches last fetched and the temporary directory do.
class TestAddEmployeePage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void columnAndBreakpoints_data();
    void columnAndBreakpoints();
    void tabOneFollowsTheWindow_data();
    void tabOneFollowsTheWindow();
    void modes_data();
    void modes();
    void addAnotherStaysOnTheTabWithAnEmptyForm();
    void refusalOpensTheTabOfItsFieldAndFocusesIt_data();
    void refusalOpensTheTabOfItsFieldAndFocusesIt();
    void amountFieldsDropWhatIsNotAllowed_data();
    void amountFieldsDropWhatIsNotAllowed();
    void delegateSwitchHidesAndRestoresTheSchedule();
    void documentThumbnails();
    void bulkDialogListsChoosesAndCannotCloseWhileSubmitting_data();
    void bulkDialogListsChoosesAndCannotCloseWhileSubmitting();
    void savedEditClosesTheFormWithThePageOpenedOverIt();
    void leavingTypedValuesAsksFirst_data();
    void leavingTypedValuesAsksFirst();
    void savingRingTurnsInThePressedButton_data();
    void savingRingTurnsInThePressedButton();
    void screenshots_data();
    void screenshots();

private:
    AddEmployeePage *_open(testsupport::WayInFixture &app, const QString &mode);
    QString _employeeIdOf(const QString &number);
    QString _image(const QString &name);

    // Filled again by every _open, which takes the first entry as the branch to work in; empty
    // until then.
    QList<BranchItem> _branches;
    // Holds the pictures the tests write. The directory is deleted with the test object, so the
    // paths stay valid through every test.
    QTemporaryDir _files;
};

void TestAddEmployeePage::initTestCase()
{
    startStandIn();
}

QString TestAddEmployeePage::_employeeIdOf(const QString &number)
{
    // The tests know an employee by the readable number, while the route wants the id, so the id
    // is looked up in the full list. The request needs a signed-in session, which is why _open
    // calls this only after signInAs.
    for (const EmployeeListRow &row : awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items) {
        if (row.employeeNumber == number)
            return row.id;
    }
    // Ends the whole run: without the employee the edit and copy rows have nothing to open. qFatal
    // does not return, so no value follows.
    qFatal("no such employee");
}

QString TestAddEmployeePage::_image(const QString &name)
{
    const QString path = _files.filePath(name);
    QFile file(path);
    // A real 60 x 40 PNG, so the form can decode it. Asking for the same name again overwrites the
    // file.
    const std::string bytes = testsupport::encodedImage("PNG", 60, 40);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) <= 0)
        qFatal("cannot write the test image");
    // The file is closed, and its buffer written out, when the local QFile goes out of scope, so
    // the caller gets the path of a complete picture.
    return path;
}

// mode: "add", "copy" or "edit" (of employee 1001 of the main branch).
AddEmployeePage *TestAddEmployeePage::_open(testsupport::WayInFixture &app, const QString &mode)
{
    // The order matters: signing in comes before the requests, the branches before the controller
    // built from the first of them, and that controller is registered before the form's route is
    // pushed.
    app.api.signInAs(*_server, "org_admin");
    _branches = awaitTask(BranchesApiService().fetchAllBranches()).items;
    platform::ControllerRegistry::instance().put(std::make_unique<BranchHomeController>(_branches.first()));
    QVariantMap argument;
    // Copy passes only the employee to copy from; edit passes the employee and the branch. For
    // "add" the map stays empty and the route gets an invalid QVariant instead of an empty map.
    if (mode == u"edit"_s)
        argument = {{u"employee_id"_s, _employeeIdOf(u"1001"_s)}, {u"branch_id"_s, _branches.first().id}};
    else if (mode == u"copy"_s)
        argument = {{u"copy_from_employee_id"_s, _employeeIdOf(u"1001"_s)}};
    (void)app.navigator->push(u"/branch/add-employee"_s, argument.isEmpty() ? QVariant() : QVariant(argument));
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // The push creates the controller, so the spy can be attached only afterwards. It catches the
    // signal because the loading ends in a later turn of the event loop, which wait() runs.
    QSignalSpy finished(c, &AddEmployeeController::bootstrapFinished);
    if (!finished.wait(10'000))
        return nullptr;
    // Null after ten seconds without the signal, or when the page on show is of another type, so
    // callers check it first. The page belongs to the fixture's navigator and must not be used
    // after the fixture is gone.
    return qobject_cast<AddEmployeePage *>(app.page());
}

void TestAddEmployeePage::columnAndBreakpoints_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("cardsSideBySide");
    // The column is 0.52 of the window: 0.52 x 1280 = 665.6, still too narrow for two cards.
    QTest::newRow("1280: 665.6, the cards stacked") << 1280.0 << 665.6 << false;
    QTest::newRow("1308: the cards side by side") << 1308.0 << 680.16 << true;
    // 0.52 x 1462 = 760.24, just over the cap, so this is about the first window that reaches it.
    QTest::newRow("1462: capped at 760") << 1462.0 << 760.0 << true;
    // Below 720 the column takes the whole window, so one pixel more narrows it from 719 to 374.4
    // and stacks the cards again. The cards therefore depend on the column's width and not on the
    // window's.
    QTest::newRow("719: the whole window") << 719.0 << 719.0 << true;
    QTest::newRow("720: 374.4") << 720.0 << 374.4 << false;
}

void TestAddEmployeePage::columnAndBreakpoints()
{
    QFETCH(double, window);
    QFETCH(double, column);
    QFETCH(bool, cardsSideBySide);
    // 0.52 has no exact binary form, so the products are compared with a small tolerance.
    QVERIFY(qAbs(AddEmployeePage::contentMaxWidth(window) - column) < 1e-9);
    QCOMPARE(AddEmployeePage::personalCardsSideBySide(AddEmployeePage::contentMaxWidth(window)), cardsSideBySide);
    // The limit itself counts as wide enough: 520 stands side by side, 519.9 does not.
    QVERIFY(DesktopFormRow::standsSideBySide(520));
    QVERIFY(!DesktopFormRow::standsSideBySide(519.9));
}

void TestAddEmployeePage::tabOneFollowsTheWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("1280 stacks") << 1280 << false;
    QTest::newRow("1400 side by side") << 1400 << true;
}

void TestAddEmployeePage::tabOneFollowsTheWindow()
{
    QFETCH(int, window);
    QFETCH(bool, sideBySide);
    testsupport::WayInFixture app(_server->baseUrl());
    // Resized before the page is opened, so the form is built at the width under test.
    app.navigator->view()->resize(window, 800);
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    platform::View::flushPendingRebuilds();
    auto *row = page->findChild<DesktopFormRow *>(u"personalLayout"_s);
    QVERIFY(row);
    // The row decides once the layout has given it a width, which may take some turns of the event
    // loop, hence the retrying checks.
    QTRY_COMPARE(row->isSideBySide(), sideBySide);
    // Widgets have whole-pixel widths while the column may be 665.6, so a difference of up to one
    // pixel is accepted.
    QTRY_VERIFY(qAbs(row->width() - AddEmployeePage::contentMaxWidth(window)) <= 1);
}

void TestAddEmployeePage::modes_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    // The number of buttons in the bottom panel: adding offers save, and save and add another;
    // editing offers the one that saves the changes.
    QTest::addColumn<int>("buttons");
    // Whether the fields carry the marks that open the bulk dialog; only an existing employee has
    // them.
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QString>("password"); // the password field's label
    QTest::addColumn<QString>("save"); // the button that saves and closes
    QTest::newRow("add") << false << u"add"_s << u"اضافة موظف"_s << 2 << false << u"كلمة المرور"_s << u"حفظ"_s;
    QTest::newRow("copy") << false << u"copy"_s << u"إضافة موظف (من نسخة)"_s << 2 << false << u"كلمة المرور"_s
                          << u"حفظ"_s;
    QTest::newRow("edit") << false << u"edit"_s << u"تعديل بيانات الموظف"_s << 1 << true
                          << u"كلمة المرور (جديدة — اختياري)"_s << u"حفظ التغييرات"_s;
    QTest::newRow("add in Kurdish") << true << u"add"_s << u"زیادکردنی فەرمانبەر"_s << 2 << false << u"وشەی نهێنی"_s
                                    << u"پاشەکەوتکردن"_s;
    QTest::newRow("copy in Kurdish") << true << u"copy"_s << u"زیادکردنی فەرمانبەر (لە کۆپی)"_s << 2 << false
                                     << u"وشەی نهێنی"_s << u"پاشەکەوتکردن"_s;
    QTest::newRow("edit in Kurdish") << true << u"edit"_s << u"دەستکاری زانیارییەکانی فەرمانبەر"_s << 1 << true
                                     << u"وشەی نهێنی (نوێ — هەڵبژاردەیی)"_s << u"پاشەکەوتکردنی گۆڕانکارییەکان"_s;
}

void TestAddEmployeePage::modes()
{
    QFETCH(bool, kurdish);
    QFETCH(QString, mode);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    QFETCH(bool, marks);
    QFETCH(QString, password);
    QFETCH(QString, save);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    AddEmployeePage *page = _open(app, mode);
    QVERIFY(page);
    const QList<MyText *> texts = page->findChildren<MyText *>();
    // The title has no object name to find it by, so any text on the page may match, but it must
    // match in full.
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [&](const MyText *t) { return t->text() == title; }));
    QWidget *panel = page->findChild<QWidget *>(u"addEmployeeBottomPanel"_s);
    QVERIFY(panel);
    QCOMPARE(panel->findChildren<QPushButton *>().size(), buttons);
    QCOMPARE(page->findChild<QPushButton *>(u"saveChangesButton"_s) != nullptr, mode == u"edit"_s);
    // Fourteen marks: nine chips and three wraps/strips.. counted by kind.
    int chips = 0;
    // A field counts once, whether it shows a chip or a strip. The wraps are left out of the count
    // because the one around the working days exists in every mode and would make the expected 0
    // impossible.
    for (const EmployeeBulkApplyField field : kEmployeeBulkApplyFields) {
        const int n = static_cast<int>(field);
        if (page->findChild<QWidget *>(u"bulkApplyChip%1"_s.arg(n))
            || page->findChild<QWidget *>(u"bulkApplyStrip%1"_s.arg(n)))
            ++chips;
    }
    QCOMPARE(chips, marks ? 14 : 0);
    // The working-days frame stays in every mode.
    QVERIFY(page->findChild<QWidget *>(
        u"bulkApplyWrap%1"_s.arg(static_cast<int>(EmployeeBulkApplyField::workingWeekdays))));
    // The label tells the modes apart: when editing, it says that the password is new and
    // optional.
    QCOMPARE(page->findChild<MyText *>(u"passwordLabel"_s)->text(), password);
    QCOMPARE(
        page->findChild<QPushButton *>(mode == u"edit"_s ? u"saveChangesButton"_s : u"saveButton"_s)->text(), save);
    QCOMPARE(page->findChild<QWidget *>(u"passwordEditNote"_s) != nullptr, mode == u"edit"_s);
    if (buttons == 2) {
        auto *row = panel->findChild<DesktopFormRow *>(u"bottomActionsRow"_s);
        QVERIFY(row);
        // The panel's width depends on the window the fixture opens, so the row is checked against
        // its own limit of 520 instead of a fixed arrangement.
        QCOMPARE(row->isSideBySide(), row->width() >= 520);
    }
}

void TestAddEmployeePage::addAnotherStaysOnTheTabWithAnEmptyForm()
{
    testsupport::WayInFixture app(_server->baseUrl());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // The test moves off the first tab, because staying on tab 0 could not be told from a form
    // that jumps back to the start.
    page->findChild<QPushButton *>(u"addEmployeeTab1"_s)->click();
    QCOMPARE(page->currentTab(), 1);
    // The chosen tab alone is drawn in the primary colour.
    for (int tab = 0; tab < 3; ++tab) {
        const QColor drawn
            = page->findChild<QPushButton *>(u"addEmployeeTab%1"_s.arg(tab))->palette().color(QPalette::ButtonText);
        QCOMPARE(drawn, tab == 1 ? AppColors::primary() : AppColors::bodyText());
    }
    // The values go straight into the controller, as the inputs would leave them: the salary is
    // grouped and the date is written year first. Together they make a form the server accepts.
    c->fullNameField.set(u"سارا كريم"_s);
    c->jobTitleField.set(u"محاسبة"_s);
    c->employeeNumberField.set(u"NEW-7781"_s);
    c->passwordField.set(u"secret1"_s);
    c->salaryField.set(u"900,000"_s);
    c->firstPaymentField.set(u"2025/03/10"_s);
    page->findChild<QPushButton *>(u"saveAndAddAnotherButton"_s)->click();
    // The success dialog first; closing it clears the form.
    QVERIFY(QTest::qWaitFor([&app] { return app.navigator->topOverlayContent() != nullptr; }, 10'000));
    // The dialog's text is matched only by its beginning, the words for "saved", so whatever
    // follows them is free to vary.
    const QList<MyText *> said = app.navigator->topOverlayContent()->findChildren<MyText *>();
    QVERIFY(
        std::any_of(said.cbegin(), said.cend(), [](const MyText *t) { return t->text().startsWith(u"تم الحفظ"_s); }));
    QVERIFY(app.navigator->pop());
    // Clearing goes on after the dialog has closed, so both signs are awaited: the save is over
    // and the name is empty. Looking at the inputs earlier could still find the old values.
    QVERIFY(QTest::qWaitFor([c] { return !c->isSaving.peek() && c->fullNameField.peek().isEmpty(); }, 10'000));
    platform::View::flushPendingRebuilds();
    // The same page object must still be on top: the form is emptied in place and not pushed anew.
    QCOMPARE(app.page(), page);
    QCOMPARE(page->currentTab(), 1);
    // The controller's name was checked above; this checks that a visible input on another field
    // follows as well.
    QVERIFY(formField(page, u"salaryAmountField"_s)->lineEdit()->text().isEmpty());
}

void TestAddEmployeePage::refusalOpensTheTabOfItsFieldAndFocusesIt_data()
{
    QTest::addColumn<bool>("kurdish");
    // This one name does two jobs: it chooses which value is spoilt during the setup, and it is
    // the formField property by which the input expected to have the focus is found.
    QTest::addColumn<QString>("wrong"); // the one input left wrong on an otherwise complete form
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("message");
    struct Row
    {
        const char *name;
        QString wrong;
        int startTab;
        int tab;
        QString arabic;
        QString kurdish;
    };
    // In every row the start tab differs from the tab of the wrong field, so the page has to move
    // for the test to pass.
    const QList<Row> rows {
        {"first payout on the financial tab", u"firstPaymentField"_s, 0, 1,
            u"يرجى اختيار تاريخ أول صرف للراتب الشهري"_s, u"تکایە بەرواری یەکەم پارەدانی مووچەی مانگانە هەڵبژێرە"_s},
        {"name on the personal tab", u"fullNameField"_s, 2, 0, u"يرجى إدخال اسم الموظف"_s,
            u"تکایە ناوی فەرمانبەر داخل بکە"_s},
        {"password on the login tab", u"passwordField"_s, 1, 2, u"كلمة المرور يجب أن لا تقل عن 6 أحرف"_s,
            u"وشەی نهێنی نابێت کەمتر لە 6 پیت بێت"_s},
        {"flexible hours on the financial tab", u"flexibleHoursField"_s, 2, 1,
            u"أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"_s,
            u"ژمارەی کاتژمێرەکانی دەوام بنووسە (لە 0.5 تا 24) کاتێک نەرمی کاتژمێر چالاکە"_s},
        {"automatic fingerprint duration on the login tab", u"autoIfpDurationField"_s, 0, 2,
            u"فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية"_s,
            u"کاتێک چالاکە: کات و لانیکەم یەک ڕۆژ دیاری بکە"_s},
    };
    // Five rows in two languages make ten runs, each with the message of its own language.
    for (const bool kurdish : {false, true}) {
        for (const Row &row : rows) {
            QTest::addRow("%s, %s", row.name, kurdish ? "Kurdish" : "Arabic")
                << kurdish << row.wrong << row.startTab << row.tab << (kurdish ? row.kurdish : row.arabic);
        }
    }
}

void TestAddEmployeePage::refusalOpensTheTabOfItsFieldAndFocusesIt()
{
    QFETCH(bool, kurdish);
    QFETCH(QString, wrong);
    QFETCH(int, startTab);
    QFETCH(int, tab);
    QFETCH(QString, message);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // A single letter is refused with the same message as a missing name.
    c->fullNameField.set(wrong == u"fullNameField"_s ? u"س"_s : u"سارا كريم"_s);
    c->jobTitleField.set(u"محاسبة"_s);
    c->employeeNumberField.set(u"NEW-6104"_s);
    // Five characters, one below the minimum of 6 that the message names.
    c->passwordField.set(wrong == u"passwordField"_s ? u"12345"_s : u"secret1"_s);
    c->salaryField.set(u"900,000"_s);
    c->firstPaymentField.set(wrong == u"firstPaymentField"_s ? QString() : u"2025/03/10"_s);
    // 25 hours lies above the upper limit of 24 and 0 is no usable duration. Both are set in every
    // row, but a row turns on only the switch of the field it names, so the remaining rows must
    // not be stopped by them.
    c->flexibleWorkHours.set(wrong == u"flexibleHoursField"_s);
    c->flexibleHoursField.set(u"25"_s);
    c->autoIfpEnabled.set(wrong == u"autoIfpDurationField"_s);
    c->autoIfpDurationField.set(u"0"_s);
    page->setCurrentTab(startTab);
    // The start tab and the values have to be in the widgets before the click, or the check behind
    // the warning would look at an older state.
    platform::View::flushPendingRebuilds();

    page->findChild<QPushButton *>(u"saveButton"_s)->click();
    QVERIFY(QTest::qWaitFor([&app] { return app.navigator->topOverlayContent() != nullptr; }, 10'000));
    const QList<MyText *> said = app.navigator->topOverlayContent()->findChildren<MyText *>();
    QVERIFY(std::any_of(said.cbegin(), said.cend(), [&message](const MyText *t) { return t->text() == message; }));
    QCOMPARE(page->currentTab(), startTab); // behind the warning nothing moves yet
    QVERIFY(app.navigator->pop());

    // Closing the warning is what sets off the move, which is why the tab was compared before the
    // pop and is retried after it.
    QTRY_COMPARE(page->currentTab(), tab);
    AuthInputField *field = formField(page, wrong);
    QVERIFY(field);
    // The focus belongs on the line edit inside the field, not on the field's frame, so that
    // typing can go on at once.
    QTRY_COMPARE(QApplication::focusWidget(), field->lineEdit());
    // isVisible() is true only if all ancestors are shown too, so this proves that the field's tab
    // is really open and not merely recorded as current.
    QVERIFY(field->lineEdit()->isVisible());
    QCOMPARE(page->findChild<QPushButton *>(u"addEmployeeTab%1"_s.arg(tab))->isChecked(), true);
}

void TestAddEmployeePage::amountFieldsDropWhatIsNotAllowed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The letter, the point and the typed comma are dropped, which leaves 1250, and the grouping
    // then gives 1,250.
    QTest::newRow("salary drops letters and the point and groups")
        << u"salaryAmountField"_s << u"1a2.5,0"_s << u"1,250"_s;
    QTest::newRow("salary reads Arabic-Indic digits") << u"salaryAmountField"_s << u"٣4٥"_s << u"345"_s;
    QTest::newRow("a rate keeps its point") << u"checkInDeductionField"_s << u"2.5x"_s << u"2.5"_s;
}

void TestAddEmployeePage::amountFieldsDropWhatIsNotAllowed()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    testsupport::WayInFixture app(_server->baseUrl());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    page->setCurrentTab(1);
    QLineEdit *edit = formField(page, field)->lineEdit();
    // The input may start with a value of its own, which would mix with the typed one.
    edit->clear();
    // The characters arrive one at a time, so the filter also has to cope with each unfinished
    // state. The text travels with the event and the key code is unknown, so an Arabic-Indic digit
    // takes the same way as a Latin one.
    for (const QChar ch : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCOMPARE(edit->text(), shown);
    // A paste goes through the same filter.
    edit->clear();
    // Here the whole string arrives in one change and must end as the same text as typing it.
    edit->insert(typed);
    QCOMPARE(edit->text(), shown);
}

void TestAddEmployeePage::delegateSwitchHidesAndRestoresTheSchedule()
{
    testsupport::WayInFixture app(_server->baseUrl());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    page->setCurrentTab(2);
    // Two values set before hiding serve as proof later: they live in the controller, so they have
    // to outlast the widgets that show them.
    c->toggleWeekday(5, true);
    c->workStart.set(QTime(7, 45));
    platform::View::flushPendingRebuilds();
    QVERIFY(page->findChild<EmployeeWorkingWeekdaysPicker *>(u"workingWeekdaysPicker"_s));
    page->findChild<corvantile::ToggleSwitch *>(u"delegateSwitch"_s)->click();
    platform::View::flushPendingRebuilds();
    QVERIFY(!page->findChild<EmployeeWorkingWeekdaysPicker *>(u"workingWeekdaysPicker"_s));
    QVERIFY(!page->findChild<QWidget *>(u"arrivalTile"_s));
    page->findChild<corvantile::ToggleSwitch *>(u"delegateSwitch"_s)->click();
    platform::View::flushPendingRebuilds();
    // The picker is looked up anew because the earlier one was removed with the schedule; an old
    // pointer must not be used after a rebuild.
    auto *picker = page->findChild<EmployeeWorkingWeekdaysPicker *>(u"workingWeekdaysPicker"_s);
    QVERIFY(picker);
    QVERIFY(picker->tile(5)->property("dayOn").toBool());
    // The label is compared with the controller's own wording, so the test does not depend on how
    // 7:45 is written.
    QCOMPARE(page->findChild<MyText *>(u"arrivalTileValue"_s)->text(), c->arrivalTimeLabel());
    // A tap asks for the opposite flag through the controller; Sunday stands on the right.
    const bool sunday = c->weekdayToggles.peek().at(0);
    QTest::mouseClick(picker->tile(0), Qt::LeftButton);
    QCOMPARE(c->weekdayToggles.peek().at(0), !sunday);
    platform::View::flushPendingRebuilds();
    picker = page->findChild<EmployeeWorkingWeekdaysPicker *>(u"workingWeekdaysPicker"_s);
    QVERIFY(picker);
    // Both positions are mapped into the picker, since a tile's own x counts from its direct
    // parent. Day 0 must lie to the right of day 6, as the week runs from right to left.
    QTRY_VERIFY(picker->tile(0)->mapTo(picker, QPoint()).x() > picker->tile(6)->mapTo(picker, QPoint()).x());
    // Flexible hours replace the times with their note; the days stay.
    c->flexibleWorkHours.set(true);
    platform::View::flushPendingRebuilds();
    QVERIFY(page->findChild<QWidget *>(u"flexibleScheduleNote"_s));
    QVERIFY(!page->findChild<QWidget *>(u"arrivalTile"_s));
}

void TestAddEmployeePage::documentThumbnails()
{
    testsupport::WayInFixture app(_server->baseUrl());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    const QString first = _image(u"first.png"_s);
    QFile broken(_files.filePath(u"broken.png"_s));
    // The file exists and can be read but does not decode, which is a different case from a
    // missing file.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the bytes out, so the page meets the full content and not an empty file.
    broken.close();
    // Three kinds of slot in a fixed order: a good picture, one whose text is only blanks, and the
    // undecodable file. The thumbnails are numbered in this order from 0.
    c->idDocuments.set({EmployeeIdDocSlot {first, std::nullopt}, EmployeeIdDocSlot {std::nullopt, u"  "_s},
        EmployeeIdDocSlot {broken.fileName(), std::nullopt}});
    platform::View::flushPendingRebuilds();
    QWidget *blank = page->findChild<QWidget *>(u"idDocThumb1"_s);
    // A blank text counts as no picture: the placeholder stands in for it and there is nothing to
    // preview, yet the slot can still be removed.
    QVERIFY(blank->findChild<QWidget *>(u"idDocPlaceholder"_s));
    QVERIFY(!blank->property("previewable").toBool());
    QVERIFY(blank->findChild<QToolButton *>(u"removeIdDocButton"_s));
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    QTest::mouseClick(blank, Qt::LeftButton, {}, QPoint(blank->width() / 2, blank->height() - 4));
    // The click has been delivered when mouseClick returns, and it must not have opened a preview.
    QCOMPARE(opened.count(), 0);
    QVERIFY(page->findChild<QWidget *>(u"idDocThumb2"_s)
                ->findChild<QWidget *>(u"localImage"_s)
                ->property("broken")
                .toBool());
    // Removing the first renumbers the rest: the blank one is now the first.
    page->findChild<QWidget *>(u"idDocThumb0"_s)->findChild<QToolButton *>(u"removeIdDocButton"_s)->click();
    platform::View::flushPendingRebuilds();
    // Of the slots 0, 1 and 2 the last two are left as 0 and 1, so the placeholder moves to
    // thumbnail 0 and no thumbnail 2 remains.
    QCOMPARE(c->idDocuments.peek().size(), 2);
    QVERIFY(page->findChild<QWidget *>(u"idDocThumb0"_s)->findChild<QWidget *>(u"idDocPlaceholder"_s));
    QVERIFY(!page->findChild<QWidget *>(u"idDocThumb2"_s));
}

// A page opened while the edit is being saved goes with the form; the page under the form stays.
void TestAddEmployeePage::savedEditClosesTheFormWithThePageOpenedOverIt()
{
    testsupport::WayInFixture app(_server->baseUrl());
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Remembered by pointer, so the end can check that this very page is left and not just one
    // page.
    QWidget *under = app.navigator->currentPage();
    AddEmployeePage *page = _open(app, u"edit"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    QVERIFY(c);
    // The save is started without being awaited, so the test can act while it runs. It marks
    // itself as saving before it first gives up control, which the next check relies on.
    platform::detach(c, c->save(false));
    QVERIFY(c->isSaving.peek());
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // The stack goes from three pages to one: the form and the page above it both go once the
    // server has answered. Removing only the top page would leave the form standing.
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator->pages(), QList<QWidget *> {under}, 10'000);
}

void TestAddEmployeePage::bulkDialogListsChoosesAndCannotCloseWhileSubmitting_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QStringList>("texts"); // no result, apply, cancel
    QTest::newRow("Arabic") << false << QStringList {u"لا يوجد نتائج"_s, u"تطبيق"_s, u"إلغاء"_s};
    QTest::newRow("Kurdish") << true << QStringList {u"هیچ ئەنجامێک نییە"_s, u"جێبەجێکردن"_s, u"هەڵوەشاندنەوە"_s};
}

void TestAddEmployeePage::bulkDialogListsChoosesAndCannotCloseWhileSubmitting()
{
    QFETCH(bool, kurdish);
    QFETCH(QStringList, texts);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    AddEmployeePage *page = _open(app, u"edit"_s);
    QVERIFY(page);
    page->setCurrentTab(1);
    platform::View::flushPendingRebuilds();
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    page->findChild<QToolButton *>(u"bulkApplyChip%1"_s.arg(static_cast<int>(EmployeeBulkApplyField::salary)))->click();
    // The overlay may open during the click or later. wait() notices only signals that come after
    // it is called, so the count is looked at first.
    QVERIFY(opened.count() == 1 || opened.wait(10'000));
    // The signal's first argument is the overlay's content, and the cast gives null if some other
    // dialog was opened.
    auto *dialog = qobject_cast<EmployeeBulkApplyDialog *>(opened.last().first().value<QWidget *>());
    QVERIFY(dialog);
    QVERIFY(dialog->allTile()->isSelected());
    // The dialog starts with "all" selected; choosing single employees brings up the list, whose
    // loading has to end before the view and the models are examined.
    QTest::mouseClick(dialog->chosenTile(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->state()->loading.peek(); }, 10'000));
    platform::View::flushPendingRebuilds();
    QVERIFY(dialog->listView());
    // Both testers stay attached to the end of the test, so the resets and row changes caused by
    // the searches below are checked as well and reported as test failures.
    QAbstractItemModelTester tester(dialog->listModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(
        dialog->filterModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int all = dialog->filterModel()->rowCount();
    QVERIFY(all > 10);
    // The employee being edited comes first in the list and starts unticked, while the others
    // start ticked.
    QVERIFY(dialog->listModel()->index(0).data(EmployeeBulkApplyListModel::EditedRole).toBool());
    QCOMPARE(dialog->listModel()->index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Untick a row, search it away: it stays unticked, the others stay ticked.
    const QString hidden = dialog->listModel()->index(2).data(EmployeeBulkApplyListModel::IdRole).toString();
    QTest::mouseClick(dialog->listView()->viewport(), Qt::LeftButton, {},
        dialog->listView()->visualRect(dialog->filterModel()->index(2, 0)).center());
    QVERIFY(!dialog->state()->isSelected(hidden));
    dialog->state()->query.set(u"EMP-1001"_s.toLower());
    QVERIFY(dialog->filterModel()->rowCount() < all);
    dialog->state()->query.set(u"zzz-nobody"_s);
    QCOMPARE(dialog->filterModel()->rowCount(), 0);
    // isHidden() reads the widget's own flag. With no rows left, the list makes way for the
    // message.
    QVERIFY(!dialog->findChild<MyText *>(u"bulkApplyNoResult"_s)->isHidden());
    QCOMPARE(dialog->findChild<MyText *>(u"bulkApplyNoResult"_s)->text(), texts.at(0));
    QCOMPARE(dialog->findChild<QPushButton *>(u"bulkApplyButton"_s)->text(), texts.at(1));
    QCOMPARE(dialog->findChild<QPushButton *>(u"bulkApplyCancelButton"_s)->text(), texts.at(2));
    QVERIFY(dialog->listView()->isHidden());
    dialog->state()->query.set(QString());
    QCOMPARE(dialog->filterModel()->rowCount(), all);
    QVERIFY(!dialog->state()->isSelected(hidden));
    // Two are missing from the selection: the edited employee and the one unticked above. With 12
    // rows, 10 stay selected, so the searches have changed nothing.
    QCOMPARE(dialog->state()->selectedIds.peek().size(), all - 2);

    // While the request runs neither Escape, nor a tap outside, nor the close button closes it.
    dialog->state()->submitting.set(true);
    QVERIFY(!dialog->closeButton()->isEnabled());
    QVERIFY(!dialog->allTile()->isEnabled());
    // The navigator reports the refusal through its return value, and the dialog stays on top.
    QVERIFY(!app.navigator->pop());
    // The key goes to the widget that has the focus, as on a real keyboard, or to the dialog when
    // none has it.
    QTest::keyClick(
        app.navigator->view()->focusWidget() ? app.navigator->view()->focusWidget() : dialog, Qt::Key_Escape);
    QCOMPARE(app.navigator->topOverlayContent(), dialog);
    dialog->state()->submitting.set(false);
    // The same call succeeds once the flag is down, so it was the flag that held the dialog.
    QVERIFY(app.navigator->pop());
}

void TestAddEmployeePage::leavingTypedValuesAsksFirst_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed"); // the job title typed over what the form was filled with; empty: none
    QTest::addColumn<bool>("byBackButton");
    QTest::addColumn<bool>("asks");
    QTest::newRow("a new form left untouched: leaves at once") << u"add"_s << QString() << false << false;
    QTest::newRow("a new form with a job title: Escape asks") << u"add"_s << u"محاسب"_s << false << true;
    QTest::newRow("a new form with a job title: the back arrow asks") << u"add"_s << u"محاسب"_s << true << true;
    // Spaces count as nothing typed, so there is nothing to lose and no question.
    QTest::newRow("a new form with blanks only: leaves at once") << u"add"_s << u"   "_s << false << false;
    // The loaded values are the starting point here: a filled form has no changes as long as it
    // equals what was loaded.
    QTest::newRow("a loaded employee left untouched: leaves at once") << u"edit"_s << QString() << true << false;
    QTest::newRow("a loaded employee with a new job title: asks") << u"edit"_s << u"مدير مبيعات"_s << true << true;
}

// Escape or the back arrow with typed values asks first, as the bonus form does; keeping them stays with them.
void TestAddEmployeePage::leavingTypedValuesAsksFirst()
{
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(bool, byBackButton);
    QFETCH(bool, asks);
    testsupport::WayInFixture app(_server->baseUrl());
    // A page under the form to go back to.
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    AddEmployeePage *page = _open(app, mode);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // Null and not merely empty decides, which keeps a row that types nothing apart from one that
    // types a text, even one made of blanks.
    if (!typed.isNull())
        c->jobTitleField.set(typed);
    // The routes before leaving: one entry fewer means that the form has gone, an equal list that
    // it has stayed.
    const QStringList form = app.navigator->pageRoutes();
    const auto leave = [&] {
        if (byBackButton) {
            auto *back = page->findChild<QAbstractButton *>(u"backButton"_s);
            QVERIFY(back);
            back->click();
        } else {
            // Without a focused widget the key goes to the navigator's view, so Escape still has
            // somewhere to arrive.
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : app.navigator->view(), Qt::Key_Escape);
        }
    };
    leave();
    if (!asks) {
        QTRY_COMPARE(app.navigator->pageRoutes().size(), form.size() - 1);
        return;
    }
    QTRY_VERIFY(app.navigator->isDialogOpen());
    QCOMPARE(app.navigator->pageRoutes(), form);
    // Enter keeps the values: the keeping button is the default one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!app.navigator->isDialogOpen());
    QCOMPARE(app.navigator->pageRoutes(), form);
    QCOMPARE(c->jobTitleField.peek(), typed);
    // A second attempt has to ask again: choosing to keep the values must not switch the question
    // off for the next time.
    leave();
    QTRY_VERIFY(app.navigator->isDialogOpen());
    // The second action is the one that discards. It closes the dialog and the form together,
    // which the shorter list of routes shows.
    auto *discard = app.navigator->topOverlayContent()->findChild<QPushButton *>(u"appDialogAction1"_s);
    QVERIFY(discard);
    discard->click();
    QTRY_COMPARE(app.navigator->pageRoutes().size(), form.size() - 1);
}

void TestAddEmployeePage::savingRingTurnsInThePressedButton_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("other");
    QTest::newRow("save") << u"saveButton"_s << u"saveAndAddAnotherButton"_s;
    QTest::newRow("save and add another") << u"saveAndAddAnotherButton"_s << u"saveButton"_s;
}

// While a save runs, its ring turns in the button that was pressed; the other keeps its text, both disabled.
void TestAddEmployeePage::savingRingTurnsInThePressedButton()
{
    QFETCH(QString, pressed);
    QFETCH(QString, other);
    testsupport::WayInFixture app(_server->baseUrl());
    AddEmployeePage *page = _open(app, u"add"_s);
    QVERIFY(page);
    auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // As a running save holds them.
    c->savingAddsAnother.set(pressed == u"saveAndAddAnotherButton"_s);
    c->isSaving.set(true);
    QTRY_VERIFY(page->findChild<QWidget *>(u"savingRing"_s));
    // The ring is a direct child of the button it turns in, so its parent names that button.
    const auto *ringButton = page->findChild<QWidget *>(u"savingRing"_s)->parentWidget();
    QCOMPARE(ringButton->objectName(), pressed);
    const auto *untouched = page->findChild<QPushButton *>(other);
    QVERIFY(untouched && !untouched->text().isEmpty() && !untouched->isEnabled());
    // One ring on the whole page; a second would mean that both buttons show progress.
    QCOMPARE(page->findChildren<QWidget *>(u"savingRing"_s).size(), 1);
    // Puts the form back into its resting state before the fixture takes the page down.
    c->isSaving.set(false);
}

void TestAddEmployeePage::screenshots_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::newRow("Arabic") << false;
    QTest::newRow("Kurdish") << true;
}

void TestAddEmployeePage::screenshots()
{
    QFETCH(bool, kurdish);
    const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
    // A save refused over the first payout date, pressed on the personal tab, once the warning is closed.
    for (const QSize size : {QSize(1280, 720), QSize(900, 700)}) {
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(size);
        AddEmployeePage *page = _open(app, u"add"_s);
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
        // Salary and first payout are left out on purpose for the refusal; both belong to the
        // financial tab, which has to open by itself.
        c->fullNameField.set(u"سارا كريم"_s);
        c->jobTitleField.set(u"محاسبة"_s);
        c->employeeNumberField.set(u"NEW-6105"_s);
        c->passwordField.set(u"secret1"_s);
        page->findChild<QPushButton *>(u"saveButton"_s)->click();
        QVERIFY(QTest::qWaitFor([&app] { return app.navigator->topOverlayContent() != nullptr; }, 10'000));
        QVERIFY(app.navigator->pop());
        // Waits for the move to the financial tab, as a picture taken sooner would still show the
        // personal one.
        QTRY_COMPARE(page->currentTab(), 1);
        testsupport::saveScreenshot(app.navigator->view(),
            u"employee-form-refused-first-payout-%1x%2-%3.png"_s.arg(size.width()).arg(size.height()).arg(lang));
    }
    for (const QString &mode : {u"add"_s, u"edit"_s}) {
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // 0.52 x 1440 = 748.8, wide enough for the personal cards to stand side by side.
        app.navigator->view()->resize(1440, 1000);
        AddEmployeePage *page = _open(app, mode);
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<AddEmployeeController>();
        // The new form shows one picture next to an empty slot; the edit form shows the settings
        // of the automatic fingerprint, which its switch unfolds.
        if (mode == u"add"_s)
            c->idDocuments.set({EmployeeIdDocSlot {_image(u"doc.png"_s), std::nullopt}, EmployeeIdDocSlot {}});
        else
            c->autoIfpEnabled.set(true);
        for (int tab = 0; tab < 3; ++tab) {
            page->setCurrentTab(tab);
            // Tabs count from 0 in the code and from 1 in the file names, so tab 0 is saved as
            // tab1.
            testsupport::saveScreenshot(
                app.navigator->view(), u"employee-form-%1-tab%2-%3.png"_s.arg(mode).arg(tab + 1).arg(lang));
        }
        // Attached after the tab pictures, so the count of one below belongs to the dialog or the
        // preview opened next.
        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        if (mode == u"edit"_s) {
            page->setCurrentTab(1);
            platform::View::flushPendingRebuilds();
            page->findChild<QToolButton *>(u"bulkApplyChip%1"_s.arg(static_cast<int>(EmployeeBulkApplyField::salary)))
                ->click();
            QVERIFY(opened.count() == 1 || opened.wait(10'000));
            auto *dialog = qobject_cast<EmployeeBulkApplyDialog *>(opened.last().first().value<QWidget *>());
            // Set through the state and not by a click; the employees then load as they do when
            // the tile is chosen.
            dialog->state()->applyToAll.set(false);
            QVERIFY(QTest::qWaitFor([dialog] { return !dialog->state()->loading.peek(); }, 10'000));
            // The list is loaded, but its rows still have to be laid out and painted; the event
            // loop runs for a quarter of a second before the picture is taken.
            QTest::qWait(250);
            testsupport::saveScreenshot(app.navigator->view(), u"employee-form-bulk-dialog-%1.png"_s.arg(lang));
        } else {
            page->setCurrentTab(0);
            platform::View::flushPendingRebuilds();
            QWidget *thumb = page->findChild<QWidget *>(u"idDocThumb0"_s);
            QVERIFY(thumb);
            // A hidden widget would not take the click as a user's, so the thumbnail must be on
            // show after the change of tab.
            QTRY_VERIFY(thumb->isVisible());
            QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(thumb->width() / 2, thumb->height() - 6));
            QVERIFY(opened.count() == 1 || opened.wait(10'000));
            testsupport::saveScreenshot(app.navigator->view(), u"employee-form-document-preview-%1.png"_s.arg(lang));
        }
    }
}

// Widgets need a QApplication and an event loop, which this main function sets up before the tests
// run.
QTEST_MAIN(TestAddEmployeePage)
#include "tst_add_employee_page.moc"
