/*
 * Opens the standard dialog in four kinds and the language sheet for two stored languages, saves a
 * picture of each and measures where the dark pixels of their texts lie. A test first builds a
 * window fixture, then starts the overlay without waiting for its task and takes the content from
 * the navigator. Pending events run before the picture is saved. Popping the overlay must end the
 * task, which the watched outcome shows.
 */
#include "controller/settings/locale_controller.h"
#include "view/settings/language_picker_sheet.h"
#include "widget/app_dialog.h"
#include "widget/my_text.h"

#include "support/test_env.h"
#include "widget/window_fixture.h"

#include "platform/key_value_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using corvantile::AppDialogAction;
using corvantile::AppDialogKind;

// Lets the enum travel in the QVariant-based data table; it has to stand outside the namespaces
// and before the first column of this type.
Q_DECLARE_METATYPE(AppDialogKind)

namespace {

// Leftmost and rightmost columns of a widget's image that are darker than its light background.
std::pair<int, int> inkSpan(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    // Without a dark pixel the result stays {width, -1}, so a right end below zero means that
    // nothing was drawn.
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 170) {
                left = qMin(left, x);
                right = qMax(right, x);
                // One dark pixel settles a column, so the rest of it need not be read.
                break;
            }
        }
    }
    return {left, right};
}

void save(QWidget *view, const QString &name)
{
    // A failed save leaves only this helper: the test is marked as failed, but the caller runs on.
    const QString path = QDir(testsupport::artifactsDir()).filePath(name);
    QVERIFY2(view->grab().save(path), qPrintable(path));
}

} // namespace

// Pictures of the standard dialog and the language sheet for a person to look at, with the checks that can be
// made on them here: the Arabic text starts at the right edge of its box.
class ViewKitScreenshotsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogKinds_data()
    {
        QTest::addColumn<AppDialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("actionCount");
        // The row names become part of the picture names, so they must stay unique and fit for a
        // file name.
        QTest::newRow("info") << AppDialogKind::info << u"تسجيل بصمة الحضور"_s << 0;
        QTest::newRow("warning") << AppDialogKind::warning << u"تأكيد تسجيل الخروج"_s << 2;
        QTest::newRow("success") << AppDialogKind::success << QString() << 0;
        QTest::newRow("danger") << AppDialogKind::danger << u"تعذّر الحفظ"_s << 2;
    }
    void dialogKinds()
    {
        QFETCH(AppDialogKind, kind);
        QFETCH(QString, title);
        QFETCH(int, actionCount);
        testsupport::WindowFixture window;
        QList<AppDialogAction> actions;
        // The count works as a switch: any value but 0 adds the same two actions.
        if (actionCount) {
            actions.append({u"تأكيد"_s, {}, true, {}});
            actions.append({u"إلغاء"_s, {}, false, {}});
        }
        auto outcome = testsupport::watch(corvantile::showAppDialog(kind,
            u"تسجيل بصمة حضور الموظفين يتم عبر تطبيق الجوال فقط، بما في ذلك تسجيل الحضور والانصراف اليومي."_s, title,
            actions));
        QWidget *card = window.navigator->topOverlayContent();
        QVERIFY(card);
        QCoreApplication::processEvents();
        save(window.navigator->view(), u"app_dialog_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));

        auto *message = card->findChild<corvantile::MyText *>(u"appDialogMessage"_s);
        const auto [messageLeft, messageRight] = inkSpan(message);
        QVERIFY(messageRight > 0);
        if (!title.isEmpty()) {
            auto *titleText = card->findChild<corvantile::MyText *>(u"appDialogTitle"_s);
            // Columns count from 0, so ink touching the edge of a 200 wide label gives right = 199
            // and a distance of 1; the limit of 4 allows three blank columns.
            const auto [left, right] = inkSpan(titleText);
            // Right-aligned: the ink ends at the right edge and leaves room on the left.
            QVERIFY2(titleText->width() - right <= 4, qPrintable(u"%1 of %2"_s.arg(right).arg(titleText->width())));
            QVERIFY(left > titleText->width() / 4);
            QVERIFY(message->width() - messageRight <= 4);
        } else {
            // Centred: about as much room on either side.
            QVERIFY(qAbs(messageLeft - (message->width() - 1 - messageRight)) <= 6);
        }
        // No events run between the pop and the check, so the task has to finish within the pop
        // itself.
        window.navigator->pop();
        QVERIFY(outcome->done);
    }

    void languageSheet_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("ar") << u"ar"_s;
        QTest::newRow("ckb") << u"ckb"_s;
    }
    void languageSheet()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        platform::KeyValueStore store(dir.filePath(u"box.json"_s));
        store.putString(u"app_locale"_s, stored);
        // Declared after the store, so the fixture is destroyed first and clears the controller
        // registry while the store still exists.
        testsupport::WindowFixture window;
        platform::ControllerRegistry::instance().put(
            std::make_unique<corvantile::LocaleController>(&store), platform::ControllerRegistry::Lifetime::Permanent);
        auto outcome = testsupport::watch(corvantile::showLanguagePickerSheet());
        QWidget *sheet = window.navigator->topOverlayContent();
        QVERIFY(sheet);
        QCoreApplication::processEvents();
        save(window.navigator->view(), u"language_sheet_%1.png"_s.arg(stored));
        for (auto *label : sheet->findChildren<corvantile::MyText *>(u"languageTileLabel"_s)) {
            const auto [left, right] = inkSpan(label);
            QVERIFY(label->width() - right <= 4);
            QVERIFY(left > label->width() / 2);
        }
        window.navigator->pop();
        QVERIFY(outcome->done);
        // The view environment is shared by the whole process, so the locale is put back for the
        // next row.
        platform::ViewEnvironment::instance().setLocale(corvantile::LocaleController::arabic());
    }
};

QTEST_MAIN(ViewKitScreenshotsTest)
#include "tst_view_kit_screenshots.moc"
