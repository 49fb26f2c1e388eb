#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

// A round avatar ringed in a colour with a soft shadow of it: the photo through the image cache, or a person on a
// pale ground when there is no address.
class EomRingAvatar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRingAvatar)

public:
    struct Look
    {
        int diameter = 108;
        double ringWidth = 2.5;
        QColor ring;
        QColor person;
        QColor ground;
    };

    EomRingAvatar(const std::optional<QString> &profileImagePath, const Look &look, QWidget *parent = nullptr);
    ~EomRingAvatar() override;

    [[nodiscard]] bool hasPhoto() const { return _photo != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look _look;
    QWidget *_photo = nullptr;
};

} // namespace corvantile
