#pragma once

#include <QListView>
#include <QPointer>

namespace corvantile {

// The leave log's list: its first row holds the page's header widget, kept as wide as the list and as tall as
// that width makes it, so that the header scrolls away with the entries.
class LeaveLogListView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogListView)

public:
    explicit LeaveLogListView(QWidget *parent = nullptr);
    ~LeaveLogListView() override;

    // Puts the header into the model's header row; the model must be a LeaveLogModel with one.
    void setHeader(QWidget *header);
    // Gives the header row the height the header now needs at the list's width.
    void fitHeader();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    QPointer<QWidget> _header;
};

} // namespace corvantile
