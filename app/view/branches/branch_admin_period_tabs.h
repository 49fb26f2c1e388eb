#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace corvantile {

using namespace Qt::StringLiterals;

// Three equal segments, right to left "اليوم", "هذا الأسبوع", "هذا الشهر"; the filled one slides to a tapped segment
// over 180 ms. Tapping any segment, the selected one too, reports its period key.
class BranchAdminPeriodTabs final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminPeriodTabs)

public:
    static constexpr int kChangeMs = 180;
    static inline const QStringList kKeys {u"today"_s, u"week"_s, u"month"_s};

    BranchAdminPeriodTabs(int selected, std::function<void(const QString &)> onTap, QWidget *parent = nullptr);
    ~BranchAdminPeriodTabs() override;

    [[nodiscard]] int selected() const { return _selected; }
    // The segment's rectangle as drawn (right to left).
    [[nodiscard]] QRect segmentRect(int index) const;
    void tap(int index);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int _selected = 0;
    double _position = 0; // the filled segment's place, animated between indexes
    std::function<void(const QString &)> _onTap;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
