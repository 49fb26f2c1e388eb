#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace corvantile {

// One tab of the inbox: tinted in the primary colour with its label in bold primary when chosen, white with a
// slate label when not; the change of look runs over 180 ms.
class NotificationTabButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationTabButton)

public:
    static constexpr int kChangeMs = 180;

    NotificationTabButton(const QString &label, bool chosen, QWidget *parent = nullptr);
    ~NotificationTabButton() override;

    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return _chosen; }
    // 0 for the plain look, 1 for the chosen one; in between while the look changes.
    [[nodiscard]] double fill() const { return _fill; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _chosen = false;
    double _fill = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
