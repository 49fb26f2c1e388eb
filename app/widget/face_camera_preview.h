#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace corvantile {

// The live camera picture, filled to the widget and mirrored like a mirror, under the oval face guide and the hint
// pill. Painted here rather than on a QVideoWidget, whose native window would hide anything drawn over it.
class FaceCameraPreview final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaceCameraPreview)

public:
    static constexpr int kGuideWidth = 250;
    static constexpr int kGuideHeight = 300;

    FaceCameraPreview(QString hint, QColor guideColour, QWidget *parent = nullptr);
    ~FaceCameraPreview() override;

    void setFrame(const QImage &frame);
    [[nodiscard]] const QImage &frame() const { return _frame; }
    [[nodiscard]] QColor guideColour() const { return _guideColour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _hint;
    QColor _guideColour;
    QImage _frame;
};

} // namespace corvantile
