#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <optional>

class QTextLayout;

namespace corvantile {

// How a MyText looks beyond its size; every field is optional.
struct MyTextStyle
{
    enum class Decoration { None, Underline, LineThrough, Overline };
    enum class Overflow { Clip, Ellipsis };

    std::optional<QColor> color;
    Decoration decoration = Decoration::None;
    // 0: as many lines as the text needs.
    int maxLines = 0;
    Overflow overflow = Overflow::Clip;
    std::optional<QFont::Weight> fontWeight;
    // Left and right as seen, whatever the direction; the start of the line (the right) when absent.
    std::optional<Qt::Alignment> textAlign;
    // Line height as a factor of the font size.
    std::optional<double> height;
};

// The text element of every screen: Cairo (the system font for a text that Cairo cannot draw whole), right to
// left, sizes in design units scaled to the window. An ellipsis cuts after the last word that fits, and the whole
// text is then the tooltip.
class MyText final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyText)

public:
    using Style = MyTextStyle;
    using Decoration = MyTextStyle::Decoration;
    using Overflow = MyTextStyle::Overflow;

    MyText(QString text, double fontSize, Style style = {}, QWidget *parent = nullptr);
    ~MyText() override;

    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] QColor color() const;
    [[nodiscard]] Qt::Alignment alignment() const;
    [[nodiscard]] const Style &style() const { return _style; }
    // The text as drawn at the current width: fewer lines, and an ellipsis, when maxLines cut it.
    [[nodiscard]] QStringList visibleLines() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Line
    {
        QString text;
        double y = 0;
    };
    [[nodiscard]] QList<Line> _lines(double width) const;
    [[nodiscard]] double _lineHeight() const;

    QString _text;
    Style _style;
};

} // namespace corvantile
