#include "main.h"

#include "controller/settings/locale_controller.h"
#include "corvantile_app.h"
#include "utils/app_fonts.h"

#include "platform/controller_registry.h"
#include "platform/font_configuration_load.h"
#include "platform/key_value_store.h"
#include "platform/view_environment.h"
#include "platform/window_opening.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QScreen>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

Q_LOGGING_CATEGORY(lcStart, "corvantile.start")

void startApp(QMainWindow &window)
{
    if (!QTimeZone(QByteArrayLiteral("Asia/Baghdad")).isValid())
        qCWarning(lcStart) << "time-zone data lacks Asia/Baghdad";
    (void)platform::KeyValueStore::defaultBox();
    // Starting it reads the stored language, so the first page is built in it.
    platform::ControllerRegistry::instance().put(
        std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
    // Every face before the first page: one registered later empties the font cache under the open pages.
    platform::finishFontConfigurationLoad();
    loadAppFonts();

    window.setWindowTitle(
        //: Stays Arabic in the Kurdish interface too.
        QCoreApplication::translate("MainWindow", "كورفانتيل — المؤسسة"));
    window.setLayoutDirection(Qt::RightToLeft);
    const auto opening = platform::WindowOpening::on(window.screen()->availableGeometry());
    // The first page is built at the scale of the size the window opens at, instead of again when it takes it.
    platform::ViewEnvironment::instance().setWindowSize(opening.geometry.size());
    auto *root = new CorvantileApp(&window);
    window.setCentralWidget(root);
    opening.show(window);
}

} // namespace corvantile
