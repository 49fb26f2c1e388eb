#include "corvantile_app.h"
#include "routes.h"

#include "core/api_config.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/font_warm_up.h"
#include "view/auth/splash_page.h"
#include "widget/page_frame.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/first_frame_watch.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

Q_LOGGING_CATEGORY(lcPages, "corvantile.pages")

namespace {

// The page in the splash's place when the pages cannot be loaded: the message alone, centred.
QWidget *pagesMissingPage(const QString &message)
{
    auto *page = new QWidget();
    page->setObjectName(u"pagesMissingPage"_s);
    fillBackground(page, AppColors::pageBackground());
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(platform::px(24), platform::pxHeight(24), platform::px(24), platform::pxHeight(24));
    QLabel *text = wrappedLabel(message, 16, QFont::Medium, AppColors::appBarTitle(), page);
    text->setObjectName(u"pagesMissingText"_s);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    return page;
}

} // namespace

CorvantileApp::CorvantileApp(QWidget *parent, QString pagesLibrary)
    : QWidget(parent)
    , _navigator(new platform::Navigator(this))
    , _fontWarmUp(new FontWarmUp(this))
    , _pagesLibrary(std::move(pagesLibrary))
{
    setObjectName(u"corvantileApp"_s);
    connect(new platform::FirstFrameWatch(this), &platform::FirstFrameWatch::painted, this, [this] {
        _fontWarmUp->start();
        _loadPages();
    });
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_navigator->view());

    _applyLocaleAndTheme();
    _installRoutes();
    _navigator->setUnknownRouteHook([this] { _loadPages(); });
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        _applyLocaleAndTheme();
        _installRoutes();
    });
    // A session the server refused ends on the sign-in page.
    QPointer<platform::Navigator> navigator = _navigator;
    ApiConfig::setCurrentRouteProvider([navigator] { return navigator ? navigator->currentRoute() : QString(); });
    ApiConfig::setUnauthorizedHandler([navigator] {
        if (navigator)
            (void)navigator->replaceAll(routes::login);
    });
    (void)_navigator->push(routes::splash);
}

CorvantileApp::~CorvantileApp()
{
    ApiConfig::setUnauthorizedHandler({});
    ApiConfig::setCurrentRouteProvider({});
}

void CorvantileApp::_installRoutes()
{
    if (_pages) {
        _navigator->setRoutes(_pages->routes());
        return;
    }
    _navigator->setRoutes({{routes::splash, [](const QVariant &) { return new SplashPage(); }, nullptr}});
}

void CorvantileApp::_loadPages()
{
    if (_pagesAsked)
        return;
    _pagesAsked = true;
    _navigator->setUnknownRouteHook({});
    QString failure;
    _pages = loadClientPages(_pagesLibrary, failure);
    if (!_pages) {
        qCWarning(lcPages).noquote() << "the pages could not be loaded:" << failure;
        // Not in the middle of the push that may have asked for them.
        QTimer::singleShot(0, this, &CorvantileApp::_showPagesMissing);
        return;
    }
    _pages->installDefaultViewPrompts();
    _installRoutes();
}

void CorvantileApp::_showPagesMissing()
{
    const QString message = tr("تعذّر تحميل صفحات التطبيق. أعد تثبيت التطبيق ثم افتحه من جديد.");
    (void)_navigator->replacePage([message](const QVariant &) { return pagesMissingPage(message); });
}

void CorvantileApp::_applyLocaleAndTheme()
{
    const QLocale locale = platform::ViewEnvironment::instance().locale();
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
    setAutoFillBackground(true);

    // The application's font too: a page builds before it joins this window, and a style sheet keeps the family
    // that it finds then.
    QFont font = QApplication::font();
    font.setFamily(appFontFamily());
    QApplication::setFont(font);
    setFont(font);
}

} // namespace corvantile
