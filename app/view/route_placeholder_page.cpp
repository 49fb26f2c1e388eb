/*
 * Draws a plain page from a route's text: a back button at the right, the route centred in bold,
 * and the detail lines under it when there are some. The constructor only stores its arguments;
 * the widgets are made in build, which reads the scale and the language from the shared view
 * environment.
 */
#include "view/route_placeholder_page.h"

#include "l10n/app_localizations.h"

#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

RoutePlaceholderPage::RoutePlaceholderPage(QString route, QStringList details, QWidget *parent)
    : platform::View(parent)
    , _route(std::move(route))
    , _details(std::move(details))
{
    setObjectName(QStringLiteral("routePlaceholderPage"));
}

RoutePlaceholderPage::~RoutePlaceholderPage() = default;

void RoutePlaceholderPage::build(QWidget *content)
{
    const auto &environment = platform::ViewEnvironment::instance();
    const platform::DesignScale &scale = environment.scale();
    const AppLocalizations &l10n = lookupAppLocalizations(environment.locale());

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(int(scale.w(24)), int(scale.h(24)), int(scale.w(24)), int(scale.h(24)));
    layout->setSpacing(int(scale.h(12)));

    auto *back = new QPushButton(l10n.pick(QStringLiteral("رجوع"), QStringLiteral("گەڕانەوە")), content);
    back->setObjectName(QStringLiteral("backButton"));
    // The navigator is looked up at the tap, not when the page is built; with none current the tap
    // does nothing.
    connect(back, &QPushButton::clicked, this, [] {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop();
    });
    layout->addWidget(back, 0, Qt::AlignRight);

    auto *name = new QLabel(_route, content);
    name->setObjectName(QStringLiteral("routeName"));
    QFont nameFont = name->font();
    nameFont.setPixelSize(int(scale.sp(20)));
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    // One share of the spare height goes above the text and two below it: of 300 spare pixels, 100
    // lie above and 200 below.
    layout->addStretch(1);
    layout->addWidget(name);

    if (!_details.isEmpty()) {
        auto *details = new QLabel(_details.join(QLatin1Char('\n')), content);
        details->setObjectName(QStringLiteral("routeDetails"));
        details->setAlignment(Qt::AlignCenter);
        layout->addWidget(details);
    }
    layout->addStretch(2);
}

} // namespace corvantile
