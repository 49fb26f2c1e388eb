#pragma once

#include "platform/view.h"

namespace corvantile {

// "/home": a note that the home screen is being built and a button to the branch list.
class HomePlaceholderPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomePlaceholderPage)

public:
    explicit HomePlaceholderPage(QWidget *parent = nullptr);
    ~HomePlaceholderPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
