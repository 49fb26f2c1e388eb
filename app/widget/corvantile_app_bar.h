#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace corvantile {

struct CorvantileAppBarOptions
{
    // White when absent.
    std::optional<QColor> backgroundColor;
    QWidget *leading = nullptr;
    std::optional<double> leadingWidth;
    QList<QWidget *> actions;
    double titleSize = 20;
};

// The top bar of pushed screens: a centred title, an optional leading element, actions at the end, and a
// 1-unit line in the field border colour along the bottom. 57 high (toolbar 56 plus the line), not scaled.
class CorvantileAppBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileAppBar)

public:
    static constexpr int kToolbarHeight = 56;
    static constexpr int kPreferredHeight = kToolbarHeight + 1;

    using Options = CorvantileAppBarOptions;

    explicit CorvantileAppBar(const QString &title, Options options = {}, QWidget *parent = nullptr);

    // The back button: runs onPressed when given, else closes the current route.
    [[nodiscard]] static QAbstractButton *leadingBack(std::function<void()> onPressed = {}, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};

} // namespace corvantile
