#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// One chip or segment of a daily summary's filter row: white with a muted label, or, selected, tinted with the
// primary colour under a soft shadow with a bold primary label. A change of selection fades over 180 ms; a label
// that does not fit ends with an ellipsis.
class SummarySegment final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummarySegment)

public:
    static constexpr int kAnimationMs = 180;

    SummarySegment(QString label, const QColor &unselectedText, QWidget *parent = nullptr);
    ~SummarySegment() override;

    [[nodiscard]] QString label() const { return _label; }
    void setLabel(const QString &label);
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    [[nodiscard]] QColor background() const { return _background; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }
    [[nodiscard]] static QColor selectedBackground();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _label;
    QColor _unselectedText;
    bool _selected = false;
    QColor _background {Qt::white};
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
