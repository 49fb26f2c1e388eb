#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

namespace corvantile {

// The profile pictures of a painted list, asked once from the network image cache; failures stay empty.
class TaskReadingPictures final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskReadingPictures)

public:
    explicit TaskReadingPictures(QObject *parent = nullptr);
    ~TaskReadingPictures() override;

    // The picture once it is loaded; starts the load the first time.
    [[nodiscard]] QImage picture(const QString &url);

Q_SIGNALS:
    void arrived(const QString &url);

private:
    QHash<QString, QImage> _pictures;
    QSet<QString> _asked;
};

} // namespace corvantile
