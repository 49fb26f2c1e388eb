#pragma once

#include <QList>
#include <QPointer>

namespace platform {

class ObservableBase;

// Collects the observables read while it is the innermost live tracker (one view's build()).
class ReadTracker final
{
public:
    ReadTracker();
    ~ReadTracker();
    ReadTracker(const ReadTracker &) = delete;
    ReadTracker &operator=(const ReadTracker &) = delete;

    [[nodiscard]] QList<const ObservableBase *> reads() const;

    static void noteRead(const ObservableBase *observable);

private:
    ReadTracker *_outer = nullptr;
    QList<QPointer<const ObservableBase>> _reads;
};

} // namespace platform
