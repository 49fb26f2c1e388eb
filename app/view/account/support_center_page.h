#pragma once

#include "platform/observable.h"
#include "platform/view.h"

#include <QString>

namespace corvantile {

// Greeting, the way to the FAQ and the questions under a search field (Arabic only).
class SupportCenterPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SupportCenterPage)

public:
    explicit SupportCenterPage(QWidget *parent = nullptr);
    ~SupportCenterPage() override;

protected:
    void build(QWidget *content) override;

private:
    platform::Observable<QString> _query;
};

} // namespace corvantile
