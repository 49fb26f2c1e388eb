#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

// One titled section of a form: the caller's leading element and the title (and subtitle, when given) above a
// divider, then the section's content, in a white bordered card.
class CorvantileFormSectionCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileFormSectionCard)

public:
    // Takes ownership of content and leading.
    CorvantileFormSectionCard(QWidget *content, const QString &title, const std::optional<QString> &subtitle,
        QWidget *leading, QWidget *parent = nullptr);
    ~CorvantileFormSectionCard() override;
};

} // namespace corvantile
