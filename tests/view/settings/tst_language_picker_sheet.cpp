/*
 * Drives the language picker sheet in a test window and checks what a tap, a dismissal or a failed
 * write leaves behind in the sheet, the store, the locale and the snackbar queue. A test first
 * calls start(), which builds the store, the window and the registered controller in that order,
 * then opens the sheet and watches its outcome. sheet() and tap() find the sheet through the
 * navigator's top overlay, so they work only while it is open.
 */
#include "controller/settings/locale_controller.h"
#include "l10n/app_l10n.h"
#include "view/settings/language_picker_sheet.h"
#include "widget/my_text.h"

#include "widget/window_fixture.h"

#include "platform/key_value_store.h"
#include "platform/snackbar_queue.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using corvantile::LocaleController;

class LanguagePickerSheetTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<platform::KeyValueStore> _store;
    std::unique_ptr<testsupport::WindowFixture> _window;
    // Numbers the store paths, because all tests and data rows share one temporary folder: the
    // first start() uses box-1.json, the next box-2.json, so no saved language leaks into a later
    // run.
    int _run = 0;

    // The controller gets a plain pointer to the store, so _store must stay alive for as long as
    // the controller is used.
    LocaleController &start(const QString &stored, bool writable = true)
    {
        QString path = _dir.filePath(u"box-%1.json"_s.arg(++_run));
        if (!writable) {
            // A plain file where the store's folder should be: nothing can be written below it, even as root.
            QFile blocker(path);
            blocker.open(QIODevice::WriteOnly);
            path += u"/box.json"_s;
        }
        _store = std::make_unique<platform::KeyValueStore>(path);
        // The code is saved before the controller exists, so it is in place whenever the
        // controller first reads it. An empty code writes nothing and stands for a user who has
        // never chosen.
        if (!stored.isEmpty())
            _store->putString(u"app_locale"_s, stored);
        _window = std::make_unique<testsupport::WindowFixture>();
        return *platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(_store.get()), platform::ControllerRegistry::Lifetime::Permanent);
    }

    corvantile::LanguagePickerSheet *sheet() const
    {
        // Gives null when nothing is open or the top overlay is something other than the picker.
        return qobject_cast<corvantile::LanguagePickerSheet *>(_window->navigator->topOverlayContent());
    }

    void tap(const QString &code) const
    {
        auto *tile = sheet()->findChild<QWidget *>(u"languageTile_"_s + code);
        // A failure here returns from tap() only; the calling test goes on to its next check.
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    }

private Q_SLOTS:
    void cleanup()
    {
        // The window goes first, so no widget has to follow the locale change. Arabic is put back
        // because some tests end in Kurdish.
        _window.reset();
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }

    void sheetShowsTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("title");
        QTest::newRow("arabic") << u"ar"_s << u"اختر اللغة"_s;
        QTest::newRow("kurdish") << u"ckb"_s << u"زمان هەڵبژێرە"_s;
    }
    void sheetShowsTheCurrentLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, title);
        start(stored);
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        // The sheet is already open when the call returns, so no waiting is needed.
        QVERIFY(_window->navigator->isBottomSheetOpen());
        QCOMPARE(sheet()->findChild<corvantile::MyText *>(u"languageSheetTitle"_s)->text(), title);
        QCOMPARE(sheet()->selectedCode(), stored);
        // Each language by its own name, whichever is current.
        const QHash<QString, QString> names {{u"ar"_s, u"العربية"_s}, {u"ckb"_s, u"کوردی (سۆرانی)"_s}};
        for (const QString &code : {u"ar"_s, u"ckb"_s}) {
            auto *tile = sheet()->findChild<QWidget *>(u"languageTile_"_s + code);
            QCOMPARE(tile->property("selected").toBool(), code == stored);
            // The check mark exists only in the selected tile, so its presence is the test: with
            // ckb stored, the ar tile must have none.
            QCOMPARE(tile->findChild<QWidget *>(u"languageTileCheck"_s) != nullptr, code == stored);
            QCOMPARE(tile->findChild<corvantile::MyText *>(u"languageTileLabel"_s)->text(), names.value(code));
        }
        _window->navigator->pop();
        QVERIFY(outcome->done);
    }

    void tappingTheCurrentLanguageOnlyCloses()
    {
        start(u"ckb"_s);
        const QString before = _store->getString(u"app_locale"_s).value_or(QString());
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        tap(u"ckb"_s);
        QVERIFY(outcome->done);
        QVERIFY(!_window->navigator->isBottomSheetOpen());
        QVERIFY(!_window->navigator->snackbars().isShowing());
        QCOMPARE(_store->getString(u"app_locale"_s), before);
        QVERIFY(LocaleController::find().isSorani());
    }

    void dismissingTheSheetChangesNothing()
    {
        start(u"ar"_s);
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        // Ten pixels in from the barrier's top left corner is well away from a sheet at the
        // bottom.
        QTest::mouseClick(_window->barrier(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(outcome->done);
        QVERIFY(!_window->navigator->isBottomSheetOpen());
        QVERIFY(!_window->navigator->snackbars().isShowing());
        QCOMPARE(_store->getString(u"app_locale"_s), u"ar"_s);
        QVERIFY(!LocaleController::find().isSorani());
    }

    void failedWriteLeavesTheSheetOpenWithoutAMessage()
    {
        // With nothing saved and a path that can't be written, choosing Kurdish is a change whose
        // write fails.
        start(QString(), false);
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        tap(u"ckb"_s);
        QVERIFY(!outcome->done);
        QVERIFY(_window->navigator->isBottomSheetOpen());
        QVERIFY(!_window->navigator->snackbars().isShowing());
        // The choice took effect for the run but could not be kept.
        QVERIFY(LocaleController::find().isSorani());
        // A second store on the same path knows only what reached the disk, while _store may still
        // hold the value in memory.
        QVERIFY(!platform::KeyValueStore(_store->path()).contains(u"app_locale"_s));
        _window->navigator->pop();
        QVERIFY(outcome->done);
    }

    void switchIsConfirmedInTheLanguageItWasChosenIn_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("confirmation");
        // The text must be picked before the locale changes: going from ar to ckb is confirmed in
        // Arabic, going back in Kurdish.
        QTest::newRow("arabic to kurdish") << u"ar"_s << u"ckb"_s << u"تم تغيير اللغة"_s;
        QTest::newRow("kurdish to arabic") << u"ckb"_s << u"ar"_s << u"زمان گۆڕدرا"_s;
    }
    void switchIsConfirmedInTheLanguageItWasChosenIn()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, confirmation);
        start(from);
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        tap(to);
        // A switch may need the event loop before it finishes, so it is polled, unlike a tap on
        // the current language, which is done at once.
        QTRY_VERIFY(outcome->done);
        QVERIFY(!_window->navigator->isBottomSheetOpen());
        QCOMPARE(_store->getString(u"app_locale"_s), to);
        QCOMPARE(corvantile::interfaceIsKurdish(), to == u"ckb"_s);
        // Central Kurdish has no two-letter code, so languageToCode() gives ckb, the same form as
        // the stored value.
        QCOMPARE(QLocale::languageToCode(platform::ViewEnvironment::instance().locale().language()), to);
        const auto shown = _window->navigator->snackbars().current();
        QVERIFY(shown.has_value());
        QCOMPARE(shown->message, confirmation);
        QVERIFY(shown->title.isEmpty());
        QCOMPARE(shown->margin, 16);
        QCOMPARE(shown->duration, std::chrono::milliseconds(2000));
    }
};

QTEST_MAIN(LanguagePickerSheetTest)
#include "tst_language_picker_sheet.moc"
