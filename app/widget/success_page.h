#pragma once

#include "widget/success_burst_icon.h"

#include "platform/view.h"

#include <QFont>
#include <QList>

#include <QString>
#include <functional>

namespace corvantile {

// A manager's confirmation page: two pale blobs on the light background, the burst icon, the title in the primary
// colour, a centred body and the continue button, which leads back to the branch workspace.
class SuccessPage : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuccessPage)

public:
    struct Look
    {
        QString icon;
        int iconSize = 0;
        QList<SuccessBurstIcon::Ring> rings;
        QString title;
        double titleSize = 0;
        QFont::Weight titleWeight = QFont::Bold;
        // How far the lower blob sits below its usual place, 120 units above the bottom edge.
        int lowerBlobDesignDrop = 0;
    };

    // The continue button runs onContinue.
    SuccessPage(Look look, QString body, std::function<void()> onContinue, QWidget *parent);
    ~SuccessPage() override;

protected:
    void build(QWidget *content) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Look _look;
    QString _body;
    std::function<void()> _onContinue;
};

} // namespace corvantile
