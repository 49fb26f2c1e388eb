#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace corvantile {

// A selectable card of the apply dialog: icon, title, subtitle and a radio mark. Selected: primary border 1.5 on
// selectedBackground; not: border border 1 on white; disabled: pageBackground and taps ignored. Changes blend over 180
// ms.
class EmployeeBulkApplyOptionTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyOptionTile)

public:
    static constexpr int kAnimationMs = 180;

    EmployeeBulkApplyOptionTile(
        QString icon, QString title, QString subtitle, std::function<void()> onTap, QWidget *parent = nullptr);
    ~EmployeeBulkApplyOptionTile() override;

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    // 0 unselected to 1 selected, moving while the blend runs.
    [[nodiscard]] double selection() const { return _selection; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString _icon;
    QString _title;
    QString _subtitle;
    std::function<void()> _onTap;
    bool _selected = false;
    double _selection = 0;
    QVariantAnimation *_blend = nullptr;
};

} // namespace corvantile
