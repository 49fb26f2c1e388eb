#pragma once

#include "platform/view.h"

namespace corvantile {

// The usage guide: one card per topic that the stored role may read (read on every build); a card opens its steps.
class UsageGuidePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsageGuidePage)

public:
    explicit UsageGuidePage(QWidget *parent = nullptr);
    ~UsageGuidePage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
