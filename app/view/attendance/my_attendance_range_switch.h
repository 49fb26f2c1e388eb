#pragma once

#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// The two-segment switch of the own attendance list, "هذا الأسبوع" then "هذا الشهر" from the right: the
// selected segment white with a light shadow and bold primary text, the other transparent with grey text. A
// change of selection slides over 180 ms; no segment is selected while one day is shown.
class MyAttendanceRangeSwitch final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyAttendanceRangeSwitch)

public:
    static constexpr int kChangeMs = 180;

    explicit MyAttendanceRangeSwitch(QWidget *parent = nullptr);
    ~MyAttendanceRangeSwitch() override;

    void setLabels(const QString &week, const QString &month);
    // 0 week, 1 month, -1 none.
    void setSelected(int segment);
    [[nodiscard]] int selected() const { return _selected; }
    [[nodiscard]] QVariantAnimation *changeAnimation() const { return _animation; }
    // The segment's rectangle, for taps.
    [[nodiscard]] QRect segmentRect(int segment) const;

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void segmentTapped(int segment);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _labels[2];
    int _selected = 0;
    // Where the white segment stands (0 week .. 1 month) and how visible it is.
    double _position = 0;
    double _opacity = 1;
    double _fromPosition = 0;
    double _fromOpacity = 1;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
