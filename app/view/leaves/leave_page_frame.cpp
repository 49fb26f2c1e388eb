/*
 * Builds the two parts that a leave form page shares: the frame with its title and body, and the
 * bar with the submit button below it. The caller makes the frame first and passes it to the
 * footer, which puts its bar into that frame and ties the button to the frame's body. The button's
 * state is settled once from enabled and busy, and nothing here changes it later.
 */
#include "view/leaves/leave_page_frame.h"

#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

PageFrame leavePageFrame(QWidget *content, const QString &title, const QString &bodyName, int maxWidth, int spacing)
{
    PageFrame::Options options;
    options.title = title;
    options.maxWidth = maxWidth;
    options.margins = QMargins(px(16), px(14), px(16), px(14));
    options.spacing = spacing;
    PageFrame frame(content, options);
    frame.body()->setObjectName(bodyName);
    return frame;
}

QPushButton *leaveSubmitFooter(const PageFrame &frame, const QString &name, const QString &label, bool enabled,
    bool busy, int maxWidth, const std::function<void()> &onSubmit)
{
    auto *bottom = new QFrame;
    bottom->setObjectName(name + u"BottomBar"_s);
    bottom->setProperty(kit::kKindProperty, u"footer"_s);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(px(16), px(10), px(16), px(12));
    QPushButton *submit = kit::primaryButton(busy ? QString() : label, bottom);
    submit->setObjectName(name + u"Submit"_s);
    // Busy wins over enabled, so the button cannot be clicked again while the ring shows.
    submit->setEnabled(enabled && !busy);
    submit->setFixedHeight(48);
    submit->setMaximumWidth(maxWidth);
    // The font is chosen from label because the button's own text is empty while busy.
    submit->setFont(appFontFor(label, platform::pxFont(16), QFont::ExtraBold));
    if (busy)
        platform::ProgressRing::centreIn(submit, Qt::white, 20)->setObjectName(name + u"SubmitProgress"_s);
    // The lambda holds its own copy of onSubmit, since the caller's reference may be gone by the
    // time of a click.
    QObject::connect(submit, &QPushButton::clicked, submit, [onSubmit] { onSubmit(); });
    kit::submitOnEnter(frame.body(), submit);
    row->addWidget(submit);
    // The footer's layout takes the bar into the page.
    frame.footer()->addWidget(bottom);
    return submit;
}

} // namespace corvantile
