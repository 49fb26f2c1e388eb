#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace corvantile {

// One step of the branch list's tutorial over the whole window, top bar included: the window dimmed, and a bubble
// whose arrow points at the first card (steps 0 and 2) or its edit button (step 1). It takes every input on the
// window; only its own buttons act.
class BranchesTutorialOverlay final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchesTutorialOverlay)

public:
    struct Actions
    {
        std::function<void()> next;
        std::function<void()> skip;
        std::function<void()> finish;
    };

    // Rectangles in the window's coordinates; the overlay covers the window and follows its size.
    BranchesTutorialOverlay(
        QWidget *window, int step, std::optional<QRect> cardRect, std::optional<QRect> editRect, Actions actions);
    ~BranchesTutorialOverlay() override;

    [[nodiscard]] int step() const { return _step; }
    [[nodiscard]] static QString title(int step);
    [[nodiscard]] static QString description(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _build();
    [[nodiscard]] QWidget *_header(QWidget *parent) const;
    [[nodiscard]] QWidget *_body(QWidget *parent) const;
    [[nodiscard]] QWidget *_buttons(QWidget *parent);
    [[nodiscard]] bool _isOwn(const QObject *object) const;

    int _step = 0;
    std::optional<QRect> _cardRect;
    std::optional<QRect> _editRect;
    Actions _actions;
};

} // namespace corvantile
