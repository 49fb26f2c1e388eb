#pragma once

#include "model/leaves/leave_detail_view_data.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class Navigator;
}

namespace corvantile {

class CachedNetImage;
class TapTile;

// The read-only sheet of one leave: a white card 16 units in from the sides with the name, the kind, period,
// status, paid and note rows, and the attached picture (a tap opens it full screen) or the no-attachment box.
class LeaveDetailSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveDetailSheet)

public:
    static constexpr double kMaxHeightShare = 0.88;
    static constexpr int kPreviewHeight = 200;

    explicit LeaveDetailSheet(LeaveDetailViewData viewData, QWidget *parent = nullptr);
    ~LeaveDetailSheet() override;

    // "براتب", "بدون راتب", or none without a paid flag.
    [[nodiscard]] static std::optional<QString> paidLabel(std::optional<bool> isPaid);

    // The label of every row shown, in order, with its value.
    [[nodiscard]] QList<std::pair<QString, QString>> rows() const { return _rows; }
    // The attachment's absolute address; empty without one.
    [[nodiscard]] QString attachmentUrl() const { return _url; }
    [[nodiscard]] TapTile *previewTile() const { return _tile; }
    [[nodiscard]] CachedNetImage *previewImage() const { return _image; }
    [[nodiscard]] QWidget *noAttachmentBox() const { return _noAttachment; }
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }

Q_SIGNALS:
    void closeRequested();

private:
    void _addRow(QWidget *card, const QString &label, const QString &value);
    [[nodiscard]] QWidget *_attachmentArea(QWidget *card, int width);

    LeaveDetailViewData _data;
    QList<std::pair<QString, QString>> _rows;
    QString _url;
    TapTile *_tile = nullptr;
    CachedNetImage *_image = nullptr;
    QWidget *_noAttachment = nullptr;
    QPushButton *_cancel = nullptr;
};

// Opens the sheet; completes when it has closed.
[[nodiscard]] QCoro::Task<> showLeaveDetailSheet(platform::Navigator &navigator, LeaveDetailViewData data);

// The attachment full screen over a 92 % veil that a press beside the picture does not close; returns at once.
void showLeaveAttachmentFullScreen(const QString &url);

} // namespace corvantile
