#pragma once

#include <QString>
#include <QWidget>

namespace corvantile {

// One bullet point of a policy section: a tinted shield-with-tick box at the right and the bold text.
class BulletTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BulletTile)

public:
    explicit BulletTile(const QString &text, QWidget *parent = nullptr);
    ~BulletTile() override;
};

} // namespace corvantile
