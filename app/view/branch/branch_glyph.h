#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace corvantile {

// The small line icons of the branch workspace, drawn in one colour from their pictures (assets/glyphs/, in
// currentColor on a 24-unit grid).
class BranchGlyph final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchGlyph)

public:
    enum class Shape {
        House,
        Users,
        Clipboard,
        Chart,
        Ellipsis,
        Building,
        Bell,
        Smartphone,
        ChevronDown,
        ChevronLeft,
        ChevronRight,
        Calendar,
        CalendarBusy,
        Checklist,
        PersonPlus,
        Person,
        Gift,
        FocusFrame,
        Wallet,
        Payments,
        Trophy,
        Warning,
        Globe,
        Shield,
        Umbrella,
        Clock,
        Fingerprint,
        Document,
        Star,
        TrendingDown,
        Note,
        History,
        Lock,
        Book,
        Chat,
        Pencil,
        Logout,
        Trash,
        Grid,
    };
    Q_ENUM(Shape)

    // Size in design units.
    BranchGlyph(Shape shape, double size, QColor color, QWidget *parent = nullptr);
    ~BranchGlyph() override;

    [[nodiscard]] Shape shape() const { return _shape; }
    [[nodiscard]] QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape _shape;
    QColor _color;
    // Made on the first paint.
    std::unique_ptr<QSvgRenderer> _picture;
};

} // namespace corvantile
