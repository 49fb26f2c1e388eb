#pragma once

#include <QWidget>

#include <optional>

namespace corvantile {

class CachedNetImage;

// The assignee's square photo tile on the task details: the picture from the image cache, cropped to cover and
// fading in, a small ring while it loads; a person icon when there is no picture or it cannot be loaded.
class TaskAssigneePhotoTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAssigneePhotoTile)

public:
    static constexpr int kSide = 52;
    static constexpr int kRadius = 12;
    static constexpr int kIconSize = 28;

    explicit TaskAssigneePhotoTile(const std::optional<QString> &imagePath, QWidget *parent = nullptr);
    ~TaskAssigneePhotoTile() override;

    // The picture being loaded or shown; nullptr without an image path.
    [[nodiscard]] CachedNetImage *photo() const { return _photo; }

private:
    [[nodiscard]] static QWidget *_personIcon(QWidget *parent);

    CachedNetImage *_photo = nullptr;
};

} // namespace corvantile
