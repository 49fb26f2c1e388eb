#pragma once

#include <QWidget>

class QBoxLayout;

namespace corvantile {

// Two columns side by side (the first on the right in right-to-left) from a breakpoint width on, stacked below it
// (the first on top). Follows its own width.
class DesktopFormRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopFormRow)

public:
    static constexpr double kFormRowBreakpoint = 520;

    DesktopFormRow(QWidget *first, QWidget *second, double breakpoint = kFormRowBreakpoint, QWidget *parent = nullptr,
        int firstStretch = 1, int secondStretch = 1);

    [[nodiscard]] static bool standsSideBySide(double availableWidth, double breakpoint = kFormRowBreakpoint)
    {
        return availableWidth >= breakpoint;
    }
    // The narrowest row whose two columns are each at least the width.
    [[nodiscard]] static double breakpointForColumns(int columnWidth);
    [[nodiscard]] bool isSideBySide() const { return _sideBySide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _arrange(bool sideBySide);

    QBoxLayout *_layout = nullptr;
    QWidget *_first = nullptr;
    QWidget *_second = nullptr;
    double _breakpoint;
    int _firstStretch;
    int _secondStretch;
    bool _sideBySide = false;
};

} // namespace corvantile
