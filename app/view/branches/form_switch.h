#pragma once

#include <QAbstractButton>

namespace corvantile {

// A checkable on/off switch: a rounded track in the primary colour with the knob at the end when on, grey with
// the knob at the start when off; greyed while disabled.
class FormSwitch final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormSwitch)

public:
    explicit FormSwitch(QWidget *parent = nullptr);
    ~FormSwitch() override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvantile
