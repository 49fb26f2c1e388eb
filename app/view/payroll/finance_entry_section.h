#pragma once

#include "platform/view.h"

#include <functional>

namespace corvantile {

// A part of a bonus or deduction page that is rebuilt on its own when what it reads changes, so that the inputs
// around it keep their focus.
class FinanceEntrySection final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceEntrySection)

public:
    FinanceEntrySection(std::function<void(QWidget *content)> builder, QWidget *parent = nullptr);
    ~FinanceEntrySection() override;

protected:
    void build(QWidget *content) override;

private:
    std::function<void(QWidget *)> _builder;
};

} // namespace corvantile
