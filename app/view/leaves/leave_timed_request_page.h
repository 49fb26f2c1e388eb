#pragma once

#include "platform/view.h"

#include <functional>

namespace corvantile {

class LeaveTimedRequestController;

// A manager's hourly leave for one person: the person, the day, the start and end time, a note and the rule's
// explanation. Holds its controller; once the leave is recorded the page gives its place to the person's log.
class LeaveTimedRequestPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveTimedRequestPage)

public:
    static constexpr int kMaxContentWidth = 720;

    explicit LeaveTimedRequestPage(QWidget *parent = nullptr);
    ~LeaveTimedRequestPage() override;

    [[nodiscard]] LeaveTimedRequestController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_pickerRow(const QString &name, const QString &label, const QString &value, bool busy,
        QWidget *parent, std::function<void()> tap);
    [[nodiscard]] QWidget *_card(const QString &name, const QString &title, QWidget *body, QWidget *parent);
    [[nodiscard]] QWidget *_noteField(QWidget *parent);

    LeaveTimedRequestController *_controller = nullptr;
};

} // namespace corvantile
