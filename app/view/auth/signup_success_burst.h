#pragma once

#include <QWidget>

namespace corvantile {

// The large check mark of the sign-up's success page: white on a filled primary circle, three fainter rings behind
// it and a few dots round it.
class SignupSuccessBurst final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupSuccessBurst)

public:
    explicit SignupSuccessBurst(QWidget *parent = nullptr);
    ~SignupSuccessBurst() override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvantile
