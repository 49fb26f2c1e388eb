// The client as its host starts it, with a session of the demo manager kept before the start, measured on the
// branch dashboard once its first load has finished and it has been left alone for a moment.
//   bench_memory_client_signed_in <stand-in address> <scratch folder>
#include "resident_memory.h"

#include "controller/auth/auth_post_login.h"
#include "controller/branch/branch_home_controller.h"
#include "core/api_config.h"
#include "core/token_storage.h"
#include "host_start.h"
#include "main.h"
#include "main_host_window.h"
#include "register_native_services.h"
#include "service_layer/auth_api_service.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSettleMs = 2000;
constexpr int kGiveUpMs = 60000;

QCoro::Task<> signIn()
{
    const QString email = u"manager@rafidain-demo.iq"_s;
    const corvantile::AuthLoginResult session
        = co_await corvantile::AuthApiService().login(email, std::nullopt, u"Manager#2026"_s);
    co_await corvantile::TokenStorage::saveSession(session.accessToken, email, session.role);
}

// Measures once the dashboard's controller has finished its first load and the settle time has passed.
void measureOnTheDashboard()
{
    auto *controller = platform::ControllerRegistry::instance().find<corvantile::BranchHomeController>();
    if (!controller) {
        QTimer::singleShot(50, qApp, measureOnTheDashboard);
        return;
    }
    QObject::connect(controller, &corvantile::BranchHomeController::startupFinished, qApp, [] {
        QTimer::singleShot(kSettleMs, qApp, [] {
            memory::printResident();
            QCoreApplication::exit(0);
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <stand-in address> <scratch folder>\n", argv[0]);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    corvantile::ApiConfig::setBaseUrlForTesting(QString::fromLocal8Bit(argv[1]));
    platform::KeyValueStore::openDefault(QString::fromLocal8Bit(argv[2]) + u"/box.json"_s);
    platform::KeyValueStore::defaultBox().putBool(corvantile::AuthPostLogin::kHasSeenOnboardingKey, true);
    prepareHostApplication();
    MainHostWindow window;
    registerNativeServices();
    bool signedIn = false;
    QCoro::Task<> signingIn = [](bool &done) -> QCoro::Task<> {
        try {
            co_await signIn();
            done = true;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "sign-in failed: %s\n", error.what());
        }
        QCoreApplication::exit(0);
    }(signedIn);
    QApplication::exec();
    if (!signedIn)
        return 1;
    corvantile::startApp(window);
    measureOnTheDashboard();
    QTimer::singleShot(kGiveUpMs, &application, [] {
        std::fprintf(stderr, "the dashboard did not finish loading\n");
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}
