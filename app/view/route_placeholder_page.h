#pragma once

#include "platform/view.h"

#include <QStringList>

namespace corvantile {

// Stands for a screen that is not built yet: the route's name, what the route table read for it, and a way back.
class RoutePlaceholderPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutePlaceholderPage)

public:
    explicit RoutePlaceholderPage(QString route, QStringList details = {}, QWidget *parent = nullptr);
    ~RoutePlaceholderPage() override;

    [[nodiscard]] QString route() const { return _route; }
    [[nodiscard]] QStringList details() const { return _details; }

protected:
    void build(QWidget *content) override;

private:
    QString _route;
    QStringList _details;
};

} // namespace corvantile
