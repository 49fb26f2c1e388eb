/*
 * Builds the alert form over the route's controller: the employee choice, the message box, the
 * ready-made messages and a send button in the footer. Static parts are laid out once per build,
 * while the parts that depend on observable values sit in LiveSection builders that read them with
 * get(), so a change rebuilds that part and not the form. The message box stays outside these
 * sections and is tied to messageController in both directions, which keeps the caret while the
 * user types. User actions end as calls on the controller or its picker, and the new state comes
 * back through the observables.
 */
#include "view/notifications/send_alert_page.h"

#include "controller/notifications/send_alert_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/notifications/selectable_employee_section.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/flow_layout.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::SendAlertPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

const QColor kPageBackground = AppColors::workspaceBackground();

MyText *label(const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(text, size, style, parent);
}

MyText *heading(const QString &text, QWidget *parent)
{
    return label(text, 17, AppColors::appBarTitle(), QFont::Bold, parent);
}

void whiteBox(QWidget *box)
{
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1});
}

// A pill that puts its text into the message; filled while it is the message.
class TemplateChip final : public QPushButton
{
public:
    // The taken look is fixed at construction; a chip does not change afterwards, so the row has
    // to be rebuilt when the message changes. The property exposes the same state by name.
    TemplateChip(const QString &text, bool taken, QWidget *parent)
        : QPushButton(text, parent)
    {
        setObjectName(u"templateChip"_s);
        setProperty("taken", taken);
        setCursor(Qt::PointingHandCursor);
        setFont(appFontFor(text, platform::pxFont(15), QFont::DemiBold));
        // A taken chip keeps the text colour makeFilled gives it on the primary fill; the others
        // get primary text on the tint.
        kit::makeFilled(this, taken ? AppColors::primary() : AppColors::primaryTint(), px(18));
        if (!taken)
            kit::setTextColour(this, AppColors::primary());
        kit::setPadding(this, QSize(px(14), px(8)));
    }
};

} // namespace

SendAlertPage::SendAlertPage(QWidget *parent)
    : platform::View(parent)
    , _controller(platform::ControllerRegistry::instance().find<SendAlertController>())
    , _place(new ScrollPlace(this))
{
    setObjectName(u"sendAlertPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The section needs a picker, so without a controller _employees stays null, and build() must
    // stop before it reaches the methods that use either of them.
    if (_controller)
        _employees = new SelectableEmployeeSection(_controller->picker,
            {.showActiveDot = true, .selectAllDesignFontSize = 14, .listMaxDesignHeight = kListMaxDesignHeight}, this);
}

SendAlertPage::~SendAlertPage() = default;

void SendAlertPage::build(QWidget *content)
{
    PageFrame::Options options;
    //: A title of the send alert page.
    options.title = tr("ارسال تنبيه");
    options.background = kPageBackground;
    options.margins = QMargins(px(16), px(16), px(16), 0);
    options.spacing = px(12);
    // The place object belongs to the page and not to the content, so the same one is handed to
    // the frame at each build.
    options.place = _place;
    const PageFrame frame(content, options);
    frame.scroll()->setObjectName(u"sendAlertScroll"_s);
    // Without a controller the page is just its titled frame. The section methods below use
    // _controller unchecked and rely on this return.
    if (!_controller)
        return;
    QWidget *body = frame.body();
    QVBoxLayout *stack = frame.column();
    stack->addWidget(_employeeSection(body));
    stack->addSpacing(px(6));
    //: A heading of the send alert page.
    stack->addWidget(heading(tr("رسالة التنبيه"), body));
    stack->addWidget(_messageField(body));
    // A section of its own lets the chips follow the message without rebuilding the message box,
    // which would disturb the typing.
    stack->addWidget(new LiveSection([this](QWidget *section) { _buildQuickTemplates(section); }, body));
    stack->addSpacing(px(110));
    stack->addStretch(1);
    frame.footer()->addWidget(_bottomBar(content));
}

QWidget *SendAlertPage::_employeeSection(QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    auto *top = new QHBoxLayout;
    //: A heading of the send alert page.
    top->addWidget(heading(tr("تحديد الموظف"), section), 1);
    top->addWidget(new LiveSection([this](QWidget *row) { _employees->buildSelectAllRow(row); }, section));
    column->addLayout(top);
    auto *box = new QWidget(section);
    box->setObjectName(u"employeeBoxFrame"_s);
    whiteBox(box);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(px(10), px(10), px(10), px(10));
    inside->addWidget(new LiveSection([this](QWidget *content) { _buildEmployeeBox(content); }, box));
    column->addWidget(box);
    return section;
}

void SendAlertPage::_buildEmployeeBox(QWidget *content)
{
    SelectableEmployeePicker &picker = _controller->picker;
    const bool all = picker.selectAll.get();
    // Select all closes the box even if the picker still has it marked as expanded, since there is
    // nobody left to choose. For example expanded true with all true gives open false.
    const bool open = picker.assigneesExpanded.get() && !all;
    const int selected = static_cast<int>(picker.selectedIds.get().size());
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    AuthInputField::Options options;
    options.bare = true;
    auto *searchIcon = new QLabel(content);
    searchIcon->setAlignment(Qt::AlignCenter);
    searchIcon->setPixmap(assetIcon(u"search"_s, AuthInputField::hintGrey(), px(20), content->devicePixelRatioF()));
    options.prefix = searchIcon;
    // The closed box is a read-only field that shows the summary. A tap opens the list unless all
    // are selected; then no handler is set and the box stays closed.
    if (!open) {
        options.readOnly = true;
        if (!all)
            options.onTap = [this] { _controller->picker.openAssigneesExpanded(); };
        auto *summary = new AuthInputField(
            picker.searchController, SelectableEmployeeSection::closedBoxText(all, selected), options, content);
        summary->setObjectName(u"employeeSummary"_s);
        column->addWidget(summary);
        return;
    }
    // From here the box is open: the field becomes the search input, with the button that closes
    // the list as its suffix.
    options.suffix = _employees->closeListButton(content);
    auto *search = new AuthInputField(picker.searchController, tr("حدد الموظفين المعنيين"), options, content);
    search->setObjectName(u"employeeSearch"_s);
    column->addWidget(search);

    // The failure view replaces the list only when no employees are held. After a failed reload
    // with, say, ten employees still loaded, the list is shown as usual.
    if (const QString &failure = _controller->employeesFailure.get();
        !failure.isEmpty() && picker.employees.get().isEmpty()) {
        // The retry holds a QPointer because the callback is kept by the failure view and may run
        // after the controller is gone; it then does nothing.
        QWidget *failed = loadFailure(
            failure,
            [controller = QPointer(_controller)] {
                if (controller)
                    platform::detach(controller, controller->loadEmployees());
            },
            content);
        failed->setObjectName(u"employeePickerLoadFailure"_s);
        column->addWidget(failed);
        return;
    }
    column->addWidget(_employees->openList(content));
}

QWidget *SendAlertPage::_messageField(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"messageBox"_s);
    whiteBox(box);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(12), px(8), px(12), px(8));
    auto *input = new QPlainTextEdit(box);
    input->setObjectName(u"messageField"_s);
    input->setFrameShape(QFrame::NoFrame);
    input->setLayoutDirection(Qt::RightToLeft);
    QTextOption direction = input->document()->defaultTextOption();
    direction.setTextDirection(Qt::RightToLeft);
    // In a right-to-left layout Qt mirrors AlignRight to the left edge; AlignAbsolute turns the
    // mirroring off, so the text stays at the right.
    direction.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    input->document()->setDefaultTextOption(direction);
    const QString placeholder = tr("ادخل رسالة التنبيه");
    input->setPlaceholderText(placeholder);
    input->setFont(appFontFor(placeholder, platform::pxFont(15)));
    QPalette palette = input->palette();
    palette.setColor(QPalette::Text, AppColors::appBarTitle());
    palette.setColor(QPalette::PlaceholderText, AuthInputField::hintGrey());
    palette.setColor(QPalette::Base, Qt::white);
    input->setPalette(palette);
    const QFontMetrics metrics(input->font());
    const QMargins margins = input->contentsMargins();
    // The height fits kMessageLines lines plus the document margin above and below and the
    // widget's own margins. With a line spacing of 20, a document margin of 4 and no widget
    // margins that is 4 * 20 + 2 * 4 = 88. The font must be set before this, as the metrics come
    // from it.
    input->setFixedHeight(metrics.lineSpacing() * kMessageLines
        + 2 * static_cast<int>(input->document()->documentMargin()) + margins.top() + margins.bottom());
    // The text and caret are restored before the signals below are connected. Otherwise filling
    // the new box would report caret position 0 and overwrite _messageCursor before it is used.
    input->setPlainText(_controller->messageController.peek());
    QTextCursor cursor = input->textCursor();
    // The caret is clamped to the text, because the message may have become shorter since the
    // position was stored: a stored 12 with a message of 5 characters gives 5. Setting a position
    // beyond the end would leave the caret where it was.
    cursor.setPosition(qMin(_messageCursor, static_cast<int>(input->toPlainText().size())));
    input->setTextCursor(cursor);
    connect(input, &QPlainTextEdit::textChanged, this,
        [this, input] { _controller->messageController.set(input->toPlainText()); });
    // The position is kept in the page, which outlives the box, so that a rebuilt box can put the
    // caret back.
    connect(input, &QPlainTextEdit::cursorPositionChanged, this,
        [this, input] { _messageCursor = input->textCursor().position(); });
    // A template taken from the chips shows in the box.
    connect(&_controller->messageController, &platform::ObservableBase::changed, input, [this, input] {
        const QString text = _controller->messageController.peek();
        // Typing also lands here, through textChanged and the controller. The comparison stops the
        // loop, and it matters for more than speed: setPlainText would move the caret to the start
        // and clear the undo history at each key press.
        if (input->toPlainText() != text)
            input->setPlainText(text);
    });
    column->addWidget(input);
    return box;
}

void SendAlertPage::_buildQuickTemplates(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    // Outer spaces are dropped before both uses below, so a template with a space typed after it
    // still counts as that template and its chip stays filled.
    const QString message = _controller->messageText.get().trimmed();
    // When the controller offers no templates for this message, the section stays empty, without
    // its heading. The message has been read by then, so the section still follows later changes.
    if (!SendAlertController::offersTemplates(message))
        return;
    //: A heading of the send alert page.
    auto *title = heading(tr("تنبيهات سريعة"), content);
    title->setObjectName(u"quickTemplatesTitle"_s);
    column->addWidget(title);
    auto *chips = new QWidget(content);
    chips->setObjectName(u"quickTemplates"_s);
    auto *flow = new FlowLayout(px(8), px(8), chips);
    flow->setAlignment(Qt::AlignHCenter);
    for (const QString &text : SendAlertController::quickTemplates()) {
        auto *chip = new TemplateChip(text, text == message, chips);
        flow->addWidget(chip);
        // The text is captured by value, since the loop variable is a reference that ends with its
        // iteration.
        connect(chip, &QPushButton::clicked, this, [this, text] { _controller->applyQuickTemplate(text); });
    }
    column->addWidget(chips);
}

QWidget *SendAlertPage::_bottomBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"bottomSendBar"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    fillBackground(bar, kPageBackground);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(px(16), px(10), px(16), px(14));
    column->addWidget(new LiveSection([this](QWidget *content) { _buildSendButton(content); }, bar));
    return bar;
}

void SendAlertPage::_buildSendButton(QWidget *content)
{
    // Reading the flag here makes the section rebuild when sending starts or ends, which swaps the
    // caption and the ring.
    const bool sending = _controller->sending.get();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(content);
    button->setObjectName(u"sendButton"_s);
    button->setFixedHeight(px(56));
    // A disabled button takes no clicks, so a second alert cannot be started from here while one
    // is being sent.
    button->setEnabled(!sending);
    button->setCursor(Qt::PointingHandCursor);
    kit::makeFilled(button, AppColors::primary(), px(14));
    // The button has no text of its own; its content is laid out inside it, with equal stretches
    // on both sides to keep the ring or the caption centred.
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(px(16), 0, px(16), 0);
    row->addStretch(1);
    if (sending) {
        auto *ring = new platform::ProgressRing(button);
        ring->setColor(Qt::white);
        ring->setFixedSize(px(22), px(22));
        row->addWidget(ring);
    } else {
        //: A label of the send alert page.
        auto *caption = label(tr("ارسال تنبيه"), 18, Qt::white, QFont::Bold, button);
        caption->setObjectName(u"sendCaption"_s);
        // The caption lies over the button and would otherwise be the widget under the mouse;
        // letting events through leaves the press to the button.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(caption, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    column->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(_controller, _controller->sendAlert()); });
}

} // namespace corvantile

#include "moc_send_alert_page.cpp"
