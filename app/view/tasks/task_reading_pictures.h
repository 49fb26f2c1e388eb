#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

namespace corvantile {

// The profile pictures of a painted list, asked once from the network image cache; each fades in over the same
// time as a CachedNetImage once it arrives. Failures stay empty.
class TaskReadingPictures final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskReadingPictures)

public:
    explicit TaskReadingPictures(QObject *parent = nullptr);
    ~TaskReadingPictures() override;

    // The picture once it is loaded; starts the load the first time.
    [[nodiscard]] QImage picture(const QString &url);
    // How far the loaded picture has faded in, from 0 to 1.
    [[nodiscard]] double opacity(const QString &url) const;

Q_SIGNALS:
    // The picture arrived or its fade moved on: its cards repaint.
    void changed(const QString &url);

private:
    void _fadeIn(const QString &url);

    QHash<QString, QImage> _pictures;
    QHash<QString, double> _opacities;
    QSet<QString> _asked;
};

} // namespace corvantile
