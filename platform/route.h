#pragma once

#include "platform/binding.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

// Makes the page of a route, each time the route is opened. The argument is a QVariantMap with text keys, or
// one record held in the QVariant for the few routes that take one.
using PageBuilder = std::function<QWidget *(const QVariant &argument)>;

// One entry of the route table.
struct Route
{
    QString name;
    PageBuilder page;
    std::shared_ptr<Binding> binding;
};

} // namespace platform
