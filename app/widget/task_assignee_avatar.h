#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

class CachedNetImage;

// The round picture of a person: the profile photo (a server path or an absolute URL) when there is one, else,
// and while it loads or when it fails, the first letter of the name on a light tint of the primary colour.
class TaskAssigneeAvatar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAssigneeAvatar)

public:
    // radius in design units.
    TaskAssigneeAvatar(
        const QString &displayName, const std::optional<QString> &imagePath, double radius, QWidget *parent = nullptr);
    ~TaskAssigneeAvatar() override;

    // The trimmed name's first character (UTF-16 unit) upper-cased; "?" for a blank name.
    [[nodiscard]] static QString firstInitial(const QString &name);

    [[nodiscard]] QString initial() const { return _initial; }
    // The resolved photo address; empty when the letter disc is all there is.
    [[nodiscard]] QString imageUrl() const { return _url; }
    // Whether the letter disc shows (no photo, or the photo is loading or failed).
    [[nodiscard]] bool showsInitial() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _initial;
    QString _url;
    double _radius = 0;
    CachedNetImage *_image = nullptr;
};

} // namespace corvantile
