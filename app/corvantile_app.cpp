/*
 * Builds the root widget around the navigator's view and starts the app on the splash route.
 * Locale, theme and routes are set up before that first push, and a locale change repeats these
 * steps in the same order. The widget also registers two callbacks with ApiConfig, which the
 * destructor takes back.
 */
#include "corvantile_app.h"
#include "route_table.h"
#include "routes.h"

#include "core/api_config.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/view_prompts.h"

#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

CorvantileApp::CorvantileApp(QWidget *parent)
    : QWidget(parent)
    , _navigator(new platform::Navigator(this))
{
    setObjectName(u"corvantileApp"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_navigator->view());

    _applyLocaleAndTheme();
    installDefaultViewPrompts();
    _navigator->setRoutes(RouteTable::routes());
    // With this as context object, the connection ends with the widget.
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        _applyLocaleAndTheme();
        _navigator->setRoutes(RouteTable::routes());
    });
    // A session the server refused ends on the sign-in page.
    QPointer<platform::Navigator> navigator = _navigator;
    // The callbacks sit in ApiConfig, outside this widget, so they hold a QPointer and check it
    // rather than capture this.
    ApiConfig::setCurrentRouteProvider([navigator] { return navigator ? navigator->currentRoute() : QString(); });
    ApiConfig::setUnauthorizedHandler([navigator] {
        if (navigator)
            (void)navigator->replaceAll(routes::login);
    });
    (void)_navigator->push(routes::splash);
}

// Empty callbacks replace the two set in the constructor, so ApiConfig keeps nothing that refers
// to this window's navigator.
CorvantileApp::~CorvantileApp()
{
    ApiConfig::setUnauthorizedHandler({});
    ApiConfig::setCurrentRouteProvider({});
}

void CorvantileApp::_applyLocaleAndTheme()
{
    const QLocale locale = platform::ViewEnvironment::instance().locale();
    // The default applies to QLocale objects constructed afterwards; setLocale() covers this
    // widget and the children that inherit from it.
    QLocale::setDefault(locale);
    setLocale(locale);

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, AppColors::primary());
    palette.setColor(QPalette::Link, AppColors::primary());
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, AppColors::appBarTitle());
    palette.setColor(QPalette::Text, AppColors::appBarTitle());
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, AppColors::primary());
    setPalette(palette);
    // A plain child widget does not paint its palette's Window colour unless this is on.
    setAutoFillBackground(true);

    // The application's font too: a page builds before it joins this window, and a style sheet keeps the family
    // that it finds then.
    QFont font = QApplication::font();
    // Only the family changes; size and weight stay as the application font has them.
    font.setFamily(appFontFamily());
    QApplication::setFont(font);
    setFont(font);
}

} // namespace corvantile

#include "moc_corvantile_app.cpp"
