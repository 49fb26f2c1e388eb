#pragma once

#include "controller/settings/locale_controller.h"
#include "route_table.h"
#include "support/api_test_environment.h"
#include "support/test_env.h"
#include "utils/app_fonts.h"
#include "widget/window_fixture.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <memory>

namespace testsupport {

using namespace Qt::StringLiterals;

// A picture of the window for a person to look at, under the test artefacts.
inline void saveScreenshot(QWidget *view, const QString &name)
{
    platform::View::flushPendingRebuilds();
    QTest::qWait(30);
    const QString path = QDir(artifactsDir()).filePath(name);
    QVERIFY2(view->grab().save(path), qPrintable(path));
}

// The client's own route table in an offscreen window, its API client pointed at a server, a fresh store and
// the interface language.
struct WayInFixture
{
    explicit WayInFixture(const QString &baseUrl, const QLocale &locale = QLocale(QLocale::Arabic))
        : api(baseUrl)
    {
        corvantile::loadAppFonts();
        platform::ViewEnvironment::instance().setLocale(locale);
        if (locale.language() == QLocale::CentralKurdish)
            platform::KeyValueStore::defaultBox().putString(u"app_locale"_s, u"ckb"_s);
        platform::ControllerRegistry::instance().put(
            std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        navigator = std::make_unique<platform::Navigator>();
        navigator->setRoutes(corvantile::RouteTable::routes());
        followAppFont(navigator->view());
        navigator->view()->setLayoutDirection(Qt::RightToLeft);
        navigator->view()->resize(1280, 720);
        navigator->view()->show();
    }
    ~WayInFixture()
    {
        navigator.reset();
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
    }
    WayInFixture(const WayInFixture &) = delete;
    WayInFixture &operator=(const WayInFixture &) = delete;

    // Builds what is pending and returns the page on top.
    [[nodiscard]] QWidget *page() const
    {
        platform::View::flushPendingRebuilds();
        return navigator->currentPage();
    }
    template <typename T> [[nodiscard]] T *find(const QString &name) const
    {
        return page() ? page()->findChild<T *>(name) : nullptr;
    }

    ApiTestEnvironment api;
    std::unique_ptr<platform::Navigator> navigator;
};

} // namespace testsupport
