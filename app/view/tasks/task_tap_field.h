#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace corvantile {

// A white bordered box, 52 high, with an icon and a text right to left; a tap anywhere runs the action.
class TaskTapField final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskTapField)

public:
    TaskTapField(const QString &text, const QString &iconName, std::function<void()> onTap, QWidget *parent = nullptr);
    ~TaskTapField() override;

    [[nodiscard]] QString text() const { return _text; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _text;
    std::function<void()> _onTap;
};

} // namespace corvantile
