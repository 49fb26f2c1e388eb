#pragma once

#include "platform/view.h"

#include <functional>

namespace corvantile {

// The manager's leave hub: the two kinds of leave to choose from, the requests inbox (with its pending marker)
// and the log; the bottom button opens the grant of the chosen kind.
class LeavesPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeavesPage)

public:
    enum class LeaveChoice { daily, timed };

    explicit LeavesPage(QWidget *parent = nullptr);
    ~LeavesPage() override;

    [[nodiscard]] LeaveChoice choice() const { return _choice; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_linkCard(const QString &name, const QString &icon, const QString &title,
        const QString &subtitle, bool marker, QWidget *parent, std::function<void()> tap);
    [[nodiscard]] QWidget *_choiceCard(const QString &name, const QString &title, const QString &description,
        LeaveChoice value, const QString &radioLabel, QWidget *parent);
    void _openChosen();

    LeaveChoice _choice = LeaveChoice::daily;
};

} // namespace corvantile
