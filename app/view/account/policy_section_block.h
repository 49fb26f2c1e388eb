#pragma once

#include <QWidget>

namespace corvantile {

struct PolicySection;

// One numbered section of the privacy page: the number as received and the title, the body, then one
// BulletTile per bullet point in order.
class PolicySectionBlock final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PolicySectionBlock)

public:
    explicit PolicySectionBlock(const PolicySection &section, QWidget *parent = nullptr);
    ~PolicySectionBlock() override;
};

} // namespace corvantile
