#pragma once

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// One tab of the rules page: filled in the primary colour with white text when selected, clear with grey text
// otherwise; the fill moves to its new state over kFillMs.
class ProcedureRuleTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRuleTab)

public:
    static constexpr int kFillMs = 200;

    // fromFill is where the fill starts (0 clear, 1 filled); it runs to the selected state.
    ProcedureRuleTab(const QString &label, bool selected, double fromFill, QWidget *parent = nullptr);
    ~ProcedureRuleTab() override;

    [[nodiscard]] double fill() const { return _fill; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _label;
    bool _selected = false;
    double _fill = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
