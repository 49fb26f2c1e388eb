#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;

namespace corvantile {

// Where a page's scrolling body stands, kept across the page's rebuilds: the page holds one and hands it each scroll
// area it builds, which then opens where the last one was (or as far as its content reaches).
class ScrollPlace final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollPlace)

public:
    explicit ScrollPlace(QObject *parent = nullptr);
    ~ScrollPlace() override;

    void follow(QAbstractScrollArea *area);
    [[nodiscard]] int value() const { return _value; }
    // The next area opens at the top (a new list, another day).
    void reset();

private:
    void _restore(QScrollBar *bar);
    [[nodiscard]] bool _isCurrent(const QScrollBar *bar) const;

    QPointer<QScrollBar> _bar;
    int _value = 0;
    bool _restoring = false;
    bool _applying = false;
};

} // namespace corvantile
