#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace corvantile {

// A white card with a switch row: the title, the description below it, and the switch, on in the primary colour.
// While enabled, flipping the switch or tapping the row runs the change action with the new value; while disabled
// the switch is greyed, keeps showing the value and does nothing.
class ToggleCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToggleCard)

public:
    ToggleCard(const QString &title, const QString &description, bool value, bool enabled,
        std::function<void(bool)> onChanged, QWidget *parent = nullptr);
    ~ToggleCard() override;

    [[nodiscard]] QAbstractButton *toggle() const { return _switch; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QAbstractButton *_switch;
};

} // namespace corvantile
