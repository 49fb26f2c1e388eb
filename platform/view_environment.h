#pragma once

#include "platform/design_scale.h"

#include <QLocale>
#include <QObject>
#include <QSize>

#include <qcoro/qcorotask.h>

namespace platform {

// What every view is built against: the interface locale and the scale of the window. A change of either
// rebuilds every open view; the navigation stack and the controllers stay.
class ViewEnvironment final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewEnvironment)

public:
    static ViewEnvironment &instance();

    [[nodiscard]] QLocale locale() const { return _locale; }
    [[nodiscard]] const DesignScale &scale() const { return _scale; }
    [[nodiscard]] QSize windowSize() const { return _windowSize; }

    void setLocale(const QLocale &locale);
    // Switches the locale and completes once every open view has been rebuilt in it.
    QCoro::Task<> switchLocale(QLocale locale);
    void setWindowSize(QSize size);

Q_SIGNALS:
    void localeChanged();
    void scaleChanged();

private:
    ViewEnvironment();
    ~ViewEnvironment() override = default;

    QLocale _locale {QLocale::Arabic};
    QSize _windowSize {DesignScale::kDesignWidth, DesignScale::kDesignHeight};
    DesignScale _scale {_windowSize};
};

} // namespace platform
