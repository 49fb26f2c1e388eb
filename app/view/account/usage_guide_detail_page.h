#pragma once

#include "view/account/usage_guide_topic.h"

#include "platform/view.h"

namespace corvantile {

// One topic of the usage guide with its numbered steps; pushed without a route name.
class UsageGuideDetailPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsageGuideDetailPage)

public:
    explicit UsageGuideDetailPage(UsageGuideTopic topic, QWidget *parent = nullptr);
    ~UsageGuideDetailPage() override;

protected:
    void build(QWidget *content) override;

private:
    UsageGuideTopic _topic;
};

} // namespace corvantile
