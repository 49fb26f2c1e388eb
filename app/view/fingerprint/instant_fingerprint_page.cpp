/*
 * Lets a manager choose a response window, employees and an optional deduction, then send the
 * fingerprint request. The form's values live in a controller looked up in the registry, not in
 * the widgets: input handlers write to it and the widgets read it back. build() lays out the cards
 * once; the parts that change shape, namely the select-all row, the employee box and the submit
 * button, sit in LiveSections that rerun their build methods. The duration chips and the deduction
 * field stay in place instead, to keep an animation running or the typing undisturbed. Without a
 * controller, only the empty frame is shown.
 */
#include "view/fingerprint/instant_fingerprint_page.h"

#include "controller/branch/workspace.h"
#include "controller/fingerprint/instant_fingerprint_controller.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "view/fingerprint/instant_fingerprint_duration_chip.h"
#include "view/notifications/selectable_employee_section.h"
#include "widget/asset_picture.h"
#include "widget/flow_layout.h"
#include "widget/icon_label.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/number_field_validator.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

// Sets no line limit, so long hints can wrap inside their cards.
MyText *label(const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(text, size, style, parent);
}

// A white rounded card with a title, a hint and its content below them.
QWidget *sectionCard(const QString &name, const QString &title, const QString &hint, QWidget *parent,
    QVBoxLayout **contentColumn, QHBoxLayout **titleRow = nullptr)
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(16), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(14), px(16), px(16));
    column->setSpacing(px(6));
    auto *top = new QHBoxLayout;
    top->setSpacing(px(8));
    top->addWidget(label(title, 16, AppColors::titleText(), QFont::Black, card), 1);
    column->addLayout(top);
    column->addWidget(label(hint, 12.5, AppColors::bodyText(), QFont::Normal, card));
    column->addSpacing(px(6));
    *contentColumn = column;
    if (titleRow)
        *titleRow = top;
    return card;
}

// The shared look of the input boxes and the log link, kept in one place so that they match.
void whiteBox(QWidget *box)
{
    kit::paintCard(box, {AppColors::surface(), AppColors::border(), px(12), 1});
}

} // namespace

// The controller is found, not created, so it must be registered before the page is made. The
// employee section works directly on the controller's picker and therefore exists only together
// with the controller.
InstantFingerprintPage::InstantFingerprintPage(QWidget *parent)
    : platform::View(parent)
    , _controller(platform::ControllerRegistry::instance().find<InstantFingerprintController>())
    , _place(new ScrollPlace(this))
{
    setObjectName(u"instantFingerprintPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    if (_controller)
        _employees = new SelectableEmployeeSection(_controller->picker,
            {.showActiveDot = false, .selectAllDesignFontSize = 13, .listMaxDesignHeight = kListMaxDesignHeight}, this);
}

InstantFingerprintPage::~InstantFingerprintPage() = default;

// The order of the calls is the order on the screen. The submit bar goes into the frame's footer
// instead of the scrolled column, so it stays in view while the form scrolls.
void InstantFingerprintPage::build(QWidget *content)
{
    PageFrame::Options options;
    //: A title of the instant fingerprint page.
    //: Stays Arabic in the Kurdish interface too.
    options.title = tr("بصمة فورية");
    options.background = AppColors::workspaceBackground();
    options.margins = QMargins(px(16), px(16), px(16), 0);
    options.spacing = px(14);
    options.place = _place;
    const PageFrame frame(content, options);
    frame.scroll()->setObjectName(u"requestScroll"_s);
    // The sections below use _controller and _employees without checking them, so this return is
    // what protects them. It comes after the frame is made, which leaves a page with a title and
    // an empty body.
    if (!_controller)
        return;
    QWidget *body = frame.body();
    QVBoxLayout *stack = frame.column();
    stack->addWidget(_heroCard(body));
    stack->addWidget(_logLink(body));
    stack->addWidget(_durationSection(body));
    stack->addWidget(_employeeSection(body));
    stack->addWidget(_deductionSection(body));
    // Leaves room after the last card, so it can be scrolled clear of the bottom edge.
    stack->addSpacing(px(110));
    stack->addStretch(1);
    frame.footer()->addWidget(_bottomBar(content));
}

QWidget *InstantFingerprintPage::_heroCard(QWidget *parent) const
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"heroCard"_s);
    kit::paintCard(card, {AppColors::primary(), QColor(), px(18), 0});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(16), px(16), px(16), px(16));
    row->setSpacing(px(12));
    auto *badge = new QLabel(card);
    badge->setFixedSize(px(52), px(52));
    badge->setAlignment(Qt::AlignCenter);
    // A translucent surface colour over the card's primary colour gives the badge a lighter shade
    // of it.
    QColor glass = AppColors::surface();
    glass.setAlphaF(0.18F);
    kit::paintCard(badge, {glass, QColor(), px(14), 0});
    badge->setPixmap(assetIcon(u"center_focus"_s, Qt::white, px(28), card->devicePixelRatioF()));
    row->addWidget(badge, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(6));
    texts->addWidget(label(
        //: Stays Arabic in the Kurdish interface too.
        tr("طلب تحقق فوري من الموظفين"), 17, Qt::white, QFont::Black, card));
    texts->addWidget(label(
        //: Stays Arabic in the Kurdish interface too.
        tr("يُرسل إشعاراً للموظفين المختارين لإجراء بصمة الوجه خلال المدة المحددة. من لم يستجب يُخصم حسب الإعدادات."), 13,
        QColor(255, 255, 255, 225), QFont::Normal, card));
    row->addLayout(texts, 1);
    return card;
}

// The whole row acts as one button: the tile reports the tap, and the icons and the text inside
// are decoration.
QWidget *InstantFingerprintPage::_logLink(QWidget *parent) const
{
    auto *link = new TapTile(parent);
    link->setObjectName(u"logLinkButton"_s);
    whiteBox(link);
    auto *row = new QHBoxLayout(link);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    row->setSpacing(px(10));
    row->addWidget(iconLabel(u"clipboard_list"_s, AppColors::primary(), px(22), link));
    row->addWidget(label(
                       //: Stays Arabic in the Kurdish interface too.
                       tr("سجل البصمة الفورية"), 15, AppColors::primary(), QFont::Bold, link),
        1);
    row->addWidget(iconLabel(u"chevron_left"_s, AppColors::bodyText(), px(20), link));
    connect(link, &TapTile::tapped, this, &InstantFingerprintPage::_openLog);
    return link;
}

// Opens the log for the branch this page was opened for. The route's own argument comes first, and
// the workspace's branch is the fallback. With {"branch_id": "7"} as argument the log gets "7";
// with no map, or a map without that key, it gets the workspace's id.
void InstantFingerprintPage::_openLog() const
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    const QVariant argument = navigator->currentArgument();
    QString branchId;
    // The type is checked first, as the argument may be of another kind. A missing key yields an
    // invalid QVariant, whose text is empty, so it ends in the fallback as well.
    if (argument.typeId() == QMetaType::QVariantMap)
        branchId = argument.toMap().value(u"branch_id"_s).toString();
    if (branchId.isEmpty())
        branchId = Workspace::branchId().value_or(QString());
    (void)navigator->push(routes::branchInstantFingerprintLog, QVariantMap {{u"branch_id"_s, branchId}});
}

// A click does not touch the chip's look. It sets the controller's duration, and the change signal
// then updates the whole row, so the chips show what the controller holds even when the duration
// is changed from elsewhere.
QWidget *InstantFingerprintPage::_durationSection(QWidget *parent)
{
    QVBoxLayout *content = nullptr;
    QWidget *card = sectionCard(u"durationSection"_s,
        //: A text of the instant fingerprint page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مدة الاستجابة"),
        //: Stays Arabic in the Kurdish interface too.
        tr("من الآن حتى انتهاء المهلة (مثلاً 5 دقائق)"), parent, &content);
    auto *chips = new QWidget(card);
    auto *flow = new FlowLayout(px(8), px(8), chips);
    QList<InstantFingerprintDurationChip *> all;
    for (const int minutes : kDurations) {
        // The starting choice is passed to the constructor, so the chip that matches the current
        // duration is filled from the start, without an animation.
        auto *chip = new InstantFingerprintDurationChip(minutes, minutes == _controller->durationMinutes.peek(), chips);
        flow->addWidget(chip);
        all.append(chip);
        connect(chip, &QAbstractButton::clicked, this, [this, minutes] { _controller->setDurationMinutes(minutes); });
    }
    // The chips stay and change their look, so that the change can be animated.
    connect(&_controller->durationMinutes, &platform::ObservableBase::changed, chips, [this, all] {
        // The chips are told their state one by one, and setChosen() ignores those whose state is
        // unchanged. Moving from one window to another thus animates two chips: the one left and
        // the one picked.
        for (InstantFingerprintDurationChip *chip : all)
            chip->setChosen(chip->minutes() == _controller->durationMinutes.peek());
    });
    content->addWidget(chips);
    return card;
}

// Two separate LiveSections share this card, one beside the title and one below it. Both draw from
// the same picker, and each is rebuilt on its own.
QWidget *InstantFingerprintPage::_employeeSection(QWidget *parent)
{
    QVBoxLayout *content = nullptr;
    QHBoxLayout *titleRow = nullptr;
    QWidget *card = sectionCard(u"employeeSection"_s,
        //: A text of the instant fingerprint page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الموظفون"),
        //: Stays Arabic in the Kurdish interface too.
        tr("اختر موظفاً واحداً أو أكثر، أو كل الموظفين"), parent, &content, &titleRow);
    titleRow->addWidget(new LiveSection([this](QWidget *row) { _employees->buildSelectAllRow(row); }, card));
    content->addWidget(new LiveSection([this](QWidget *box) { _buildEmployeeBox(box); }, card));
    return card;
}

// Builds one of three forms: a failure view with a retry, a closed box that sums up the selection,
// or an open box with a search field and the list. The picker's observables decide between the
// last two, so opening and closing are done by changing the picker, not the widgets.
void InstantFingerprintPage::_buildEmployeeBox(QWidget *content)
{
    // A load error comes before everything else, since without the employees there is nothing to
    // pick from.
    if (const std::optional<QString> &failure = _controller->employeesError.get()) {
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        QWidget *view = loadFailure(
            *failure, [controller = _controller] { platform::detach(controller, controller->loadEmployees()); },
            content);
        view->setObjectName(u"employeesLoadFailure"_s);
        column->addWidget(view);
        return;
    }
    SelectableEmployeePicker &picker = _controller->picker;
    const bool all = picker.selectAll.get();
    // Selecting all wins over an expanded list: while it is on, the box stays closed even if
    // assigneesExpanded is still true.
    const bool open = picker.assigneesExpanded.get() && !all;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    // The closed box is one large tap target, while the open one must leave clicks to the search
    // field. The cast to TapTile further down relies on this choice: it is reached only when open
    // is false.
    QWidget *field = open ? new QWidget(content) : new TapTile(content);
    field->setObjectName(u"employeeBox"_s);
    whiteBox(field);
    auto *line = new QHBoxLayout(field);
    line->setContentsMargins(px(12), px(4), px(8), px(4));
    line->setSpacing(px(8));
    line->addWidget(iconLabel(u"search"_s, AppColors::bodyText(), px(20), field));
    auto *input = new QLineEdit(field);
    input->setObjectName(open ? u"employeeSearch"_s : u"employeeSummary"_s);
    kit::makeField(input, {});
    kit::setTextFont(input, platform::pxFont(14));
    input->setMinimumHeight(px(40));
    line->addWidget(input, 1);
    column->addWidget(field);
    if (!open) {
        // The closed box reuses the line edit to show text. It is read-only and its placeholder
        // carries the summary, so a search text left from before is shown in place of the summary.
        input->setReadOnly(true);
        input->setPlaceholderText(
            SelectableEmployeeSection::closedBoxText(all, static_cast<int>(picker.selectedIds.get().size())));
        if (!picker.searchController.peek().isEmpty())
            input->setText(picker.searchController.peek());
        // The line edit covers most of the tile. Without focus and mouse events it lets a tap
        // through to the tile beneath, which opens the list.
        input->setFocusPolicy(Qt::NoFocus);
        input->setAttribute(Qt::WA_TransparentForMouseEvents);
        // With everyone selected there is nothing to open, so the cursor stays an arrow and no tap
        // handler is connected.
        field->setCursor(all ? Qt::ArrowCursor : Qt::PointingHandCursor);
        if (!all)
            connect(static_cast<TapTile *>(field), &TapTile::tapped, this,
                [this] { _controller->picker.openAssigneesExpanded(); });
        return;
    }
    input->setPlaceholderText(
        //: Stays Arabic in the Kurdish interface too.
        tr("حدد الموظفين المعنيين"));
    // The stored search is filled in before the connection is made, so this does not write back to
    // the controller. It is read with peek() so that typing does not rebuild the box, which would
    // replace the field under the user's cursor.
    input->setText(picker.searchController.peek());
    connect(input, &QLineEdit::textChanged, this,
        [this](const QString &text) { _controller->picker.searchController.set(text); });
    line->addWidget(_employees->closeListButton(field));

    column->addWidget(_employees->openList(content));
}

// The field is filled once from the controller and writes each edit back. The amount is kept as
// text, so an empty field stays distinct from a zero; the hint tells the user that empty means the
// computed deduction.
QWidget *InstantFingerprintPage::_deductionSection(QWidget *parent)
{
    QVBoxLayout *content = nullptr;
    QWidget *card = sectionCard(u"deductionSection"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("مبلغ الخصم (اختياري)"),
        //: Stays Arabic in the Kurdish interface too.
        tr("إن تركته فارغاً يُخصم حسب (خصم الدقيقة × مدة المهلة) لكل موظف"), parent, &content);
    auto *field = new QWidget(card);
    field->setObjectName(u"deductionBox"_s);
    whiteBox(field);
    auto *line = new QHBoxLayout(field);
    line->setContentsMargins(px(12), px(4), px(12), px(4));
    line->setSpacing(px(8));
    line->addWidget(iconLabel(u"payments"_s, AppColors::bodyText(), px(20), field));
    auto *input = new QLineEdit(field);
    input->setObjectName(u"deductionField"_s);
    input->setFrame(false);
    input->setMinimumHeight(px(40));
    // This is a request to on-screen keyboards and does not restrict input by itself; the
    // validator below does that.
    input->setInputMethodHints(Qt::ImhDigitsOnly);
    // The validator is a child of the field and is destroyed with it.
    input->setValidator(new NumberFieldValidator(u"[0-9]"_s, NumberFieldValidator::Grouping::thousands, input));
    input->setPlaceholderText(
        //: A field's placeholder of the instant fingerprint page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مثال: 5000"));
    kit::makeField(input, {});
    kit::setTextFont(input, platform::pxFont(14));
    input->setText(_controller->deductionController.peek());
    // textEdited is emitted for the user's edits and not for setText(), so filling the field from
    // code does not come back as input.
    connect(input, &QLineEdit::textEdited, this,
        [this](const QString &text) { _controller->deductionController.set(text); });
    line->addWidget(input, 1);
    content->addWidget(field);
    return card;
}

// The bar itself is fixed, and only its button sits in a LiveSection, so the start and end of
// sending replace the button alone.
QWidget *InstantFingerprintPage::_bottomBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"bottomSubmitBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(px(16), px(10), px(16), px(14));
    column->addWidget(new LiveSection([this](QWidget *content) { _buildSubmitButton(content); }, bar));
    return bar;
}

// Builds the button for the current sending state: a bell with the send text when idle, a progress
// ring with the sending text while a request is under way.
void InstantFingerprintPage::_buildSubmitButton(QWidget *content)
{
    const bool sending = _controller->submitting.get();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(content);
    button->setObjectName(u"submitButton"_s);
    button->setFixedHeight(px(54));
    // Disabling the button while sending keeps a second press from submitting the same request
    // again.
    button->setEnabled(!sending);
    button->setCursor(Qt::PointingHandCursor);
    kit::makeFilled(button, AppColors::primary(), px(14), AppColors::neutralMuted());
    // The icon and the caption are child widgets, and the button's own text stays empty.
    // QPushButton's size hint does not count such children, which is why the height is fixed
    // above.
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(px(16), 0, px(16), 0);
    row->setSpacing(px(10));
    row->addStretch(1);
    if (sending) {
        auto *ring = new platform::ProgressRing(button);
        ring->setColor(Qt::white);
        ring->setFixedSize(px(20), px(20));
        row->addWidget(ring);
    } else {
        row->addWidget(iconLabel(u"bell_ring"_s, Qt::white, px(20), button), 0, Qt::AlignVCenter);
    }
    //: A text of the instant fingerprint page.
    //: Stays Arabic in the Kurdish interface too.
    const QString sendingText = tr("جاري الإرسال…");
    //: Stays Arabic in the Kurdish interface too.
    const QString sendText = tr("إرسال البصمة الفورية");
    auto *caption = label(sending ? sendingText : sendText, 16, Qt::white, QFont::Bold, button);
    // The caption lies on top of the button, so mouse events have to pass through it for a press
    // on the text to count.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(caption, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addWidget(button);
    // submit() is asynchronous and the click does not wait for it; the submitting observable
    // reports its progress by rebuilding this button.
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(_controller, _controller->submit()); });
}

} // namespace corvantile

#include "moc_instant_fingerprint_page.cpp"
