#pragma once

#include <QObject>

namespace platform {

// The untyped half of an observable value: the change signal, and registration of reads with the view that is
// being built so that it rebuilds when the value changes.
class ObservableBase : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObservableBase)

public:
    explicit ObservableBase(QObject *parent = nullptr);
    ~ObservableBase() override;

Q_SIGNALS:
    void changed();

protected:
    void _noteRead() const;
};

} // namespace platform
