#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace corvantile {

// A picture read from a file on disk, drawn to cover or fit its box with rounded corners; a broken-image icon on
// the given background when the file cannot be decoded.
class LocalImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalImage)

public:
    enum class Fit { Cover, Contain };

    LocalImage(
        const QString &path, Fit fit, int cornerRadius, const QColor &fallbackBackground, QWidget *parent = nullptr);
    ~LocalImage() override;

    [[nodiscard]] bool isBroken() const { return _image.isNull(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage _image;
    Fit _fit;
    int _radius;
    QColor _fallback;
};

} // namespace corvantile
