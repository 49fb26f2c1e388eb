#pragma once

#include "utils/app_fonts.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <memory>

namespace testsupport {

using namespace Qt::StringLiterals;

// The family that the application and the root view take, following the interface language, as the client sets it.
inline void followAppFont(QWidget *view)
{
    const auto apply = [view] {
        QFont font = view->font();
        font.setFamily(corvantile::appFontFamily());
        QApplication::setFont(font);
        view->setFont(font);
    };
    apply();
    QObject::connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, view, apply);
}

// An offscreen window of the given size with one plain page, the fonts loaded and the interface family set.
struct WindowFixture
{
    explicit WindowFixture(QSize size = {1280, 720})
    {
        corvantile::loadAppFonts();
        navigator = std::make_unique<platform::Navigator>();
        followAppFont(navigator->view());
        navigator->setRoutes({platform::Route {u"/home"_s,
            [](const QVariant &) {
                auto *page = new QLabel(u"الصفحة"_s);
                page->setObjectName(u"homePage"_s);
                return page;
            },
            nullptr}});
        navigator->view()->resize(size);
        navigator->view()->show();
        (void)navigator->push(u"/home"_s);
    }
    ~WindowFixture()
    {
        navigator.reset();
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    [[nodiscard]] QWidget *barrier() const
    {
        return navigator->topOverlayContent() ? navigator->topOverlayContent()->parentWidget() : nullptr;
    }

    std::unique_ptr<platform::Navigator> navigator;
};

// The end of a task that the test does not wait for: whether it finished and with what.
struct Outcome
{
    bool done = false;
    QVariant value;
};

inline std::shared_ptr<Outcome> watch(QCoro::Task<QVariant> task)
{
    auto outcome = std::make_shared<Outcome>();
    [](QCoro::Task<QVariant> running, std::shared_ptr<Outcome> into) -> QCoro::Task<> {
        into->value = co_await std::move(running);
        into->done = true;
    }(std::move(task), outcome);
    return outcome;
}

inline std::shared_ptr<Outcome> watch(QCoro::Task<> task)
{
    auto outcome = std::make_shared<Outcome>();
    [](QCoro::Task<> running, std::shared_ptr<Outcome> into) -> QCoro::Task<> {
        co_await std::move(running);
        into->done = true;
    }(std::move(task), outcome);
    return outcome;
}

} // namespace testsupport
