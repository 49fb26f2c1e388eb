/*
 * Checks a registry that keeps shared service objects under an interface type. The template
 * argument is the key, so a service is found by the interface it was put under and not by its own
 * class. Each test builds its own registry, so nothing carries over between them. Together they
 * cover a miss, a hit, one object under two keys, the throwing lookup and the moment a service is
 * destroyed.
 */
#include "platform/plugin_registry.h"
#include "platform/qt_file_dialogs.h"
#include "platform/url_launcher_service.h"
#include "support/fake_url_launcher.h"

#include <QTest>

using namespace Qt::StringLiterals;

using platform::PluginRegistry;
using testsupport::FakeUrlLauncher;

namespace {

// Counts its own destruction, to see when the registry lets go.
class CountingLauncher final : public platform::UrlLauncherService
{
public:
    // Keeps the address of the test's counter, so several launchers can add to the same number.
    explicit CountingLauncher(int &destroyed)
        : _destroyed(&destroyed)
    { }
    ~CountingLauncher() override { ++*_destroyed; }
    bool openUrl(const QUrl &) override { return true; }

private:
    int *_destroyed = nullptr;
};

} // namespace

class PluginRegistryTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findAnswersWhatWasPutUnderThatInterface()
    {
        PluginRegistry registry;
        QVERIFY(!registry.contains<platform::UrlLauncherService>());
        // A miss is a null pointer here, while require throws for the same case.
        QCOMPARE(registry.find<platform::UrlLauncherService>(), nullptr);

        auto launcher = std::make_shared<FakeUrlLauncher>();
        registry.put<platform::UrlLauncherService>(launcher);
        QVERIFY(registry.contains<platform::UrlLauncherService>());
        QCOMPARE(registry.find<platform::UrlLauncherService>().get(), launcher.get());
        QVERIFY(!registry.contains<platform::FilePickerService>());

        // Calling through the found pointer and reading the fake shows that both reach the same
        // object.
        registry.find<platform::UrlLauncherService>()->openUrl(QUrl(u"tel:+9647700000000"_s));
        QCOMPARE(launcher->opened(), QList<QUrl> {QUrl(u"tel:+9647700000000"_s)});
    }

    void oneObjectCanServeTwoInterfaces()
    {
        PluginRegistry registry;
        auto dialogs = std::make_shared<platform::QtFileDialogs>();
        registry.put<platform::FilePickerService>(dialogs);
        registry.put<platform::SaveDialogService>(dialogs);
        // The expected pointer is cast to the interface first, because two base parts of one
        // object can lie at different addresses.
        QCOMPARE(registry.find<platform::FilePickerService>().get(),
            static_cast<platform::FilePickerService *>(dialogs.get()));
        QCOMPARE(registry.find<platform::SaveDialogService>().get(),
            static_cast<platform::SaveDialogService *>(dialogs.get()));
        // Removing one key must leave the same object reachable under the other.
        registry.remove<platform::FilePickerService>();
        QVERIFY(!registry.contains<platform::FilePickerService>());
        QVERIFY(registry.contains<platform::SaveDialogService>());
    }

    void requireNamesTheMissingService()
    {
        PluginRegistry registry;
        try {
            (void)registry.require<platform::UrlLauncherService>();
            QFAIL("require answered a service that was never registered");
        } catch (const platform::MissingServiceError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"no URL launcher service is registered"_s);
        }
        registry.put<platform::UrlLauncherService>(std::make_shared<FakeUrlLauncher>());
        QVERIFY(registry.require<platform::UrlLauncherService>() != nullptr);
    }

    void replacingRemovingAndClearingReleaseTheOldService()
    {
        PluginRegistry registry;
        int destroyed = 0;
        registry.put<platform::UrlLauncherService>(std::make_shared<CountingLauncher>(destroyed));
        registry.put<platform::UrlLauncherService>(std::make_shared<CountingLauncher>(destroyed));
        // The second put drops the first launcher, which had no other owner, so the count is 1.
        QCOMPARE(destroyed, 1);

        // A caller holding the service keeps it alive past its removal.
        auto held = registry.find<platform::UrlLauncherService>();
        registry.remove<platform::UrlLauncherService>();
        QCOMPARE(destroyed, 1);
        // The held pointer was the last owner, so the count goes from 1 to 2 here and not at the
        // removal.
        held.reset();
        QCOMPARE(destroyed, 2);

        registry.put<platform::UrlLauncherService>(std::make_shared<CountingLauncher>(destroyed));
        registry.clear();
        QCOMPARE(destroyed, 3);
        QVERIFY(!registry.contains<platform::UrlLauncherService>());
    }
};

QTEST_GUILESS_MAIN(PluginRegistryTest)
#include "tst_plugin_registry.moc"
