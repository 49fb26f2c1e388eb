#pragma once

#include "platform/view.h"

#include <functional>

namespace corvantile {

// A part of a page that is rebuilt on its own when what it reads changes, so that the inputs around it keep their
// focus and the rest of the page is not built again.
class LiveSection final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LiveSection)

public:
    explicit LiveSection(std::function<void(QWidget *content)> builder, QWidget *parent = nullptr);
    ~LiveSection() override;

protected:
    void build(QWidget *content) override;

private:
    std::function<void(QWidget *)> _builder;
};

} // namespace corvantile
