/*
 * Shows the price of one reward point and lets a user with the right to edit change it. Creating
 * the page starts a load, and build() then draws one of three faces from the controller's state: a
 * spinner, an error with a retry button, or the form. The input field and the example line in the
 * hero card both work on the controller's valueText, so typing reaches the example through that
 * shared value and not through a redraw. Saving and retrying are calls back into the same
 * controller; the page itself holds no data.
 */
#include "view/settings/reward_points_settings_page.h"

#include "controller/settings/reward_points_settings_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/settings/attendance_settings_widgets.h"
#include "view/settings/settings_icon_label.h"
#include "view/settings/settings_text_label.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_form_section_card.h"
#include "widget/corvantile_info_banner.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Used for both the page and its bar, so the two run together as one surface.
const QColor kBackground = AppColors::workspaceBackground();
const QColor kPointsAccent = AppColors::violet();

// Adds word wrap to settingsTextLabel, so a long sentence or error message grows downwards instead
// of widening the page.
QLabel *label(const QString &text, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    QLabel *shown = settingsTextLabel(text, size, weight, colour, parent);
    shown->setWordWrap(true);
    return shown;
}

QWidget *iconSquare(QWidget *parent)
{
    auto *square = new QWidget(parent);
    square->setObjectName(u"rewardSectionIcon"_s);
    square->setFixedSize(platform::px(40), platform::px(40));
    // The invalid second colour goes with a border width of 0: the square is only a fill with
    // rounded corners.
    kit::paintCard(square, {AppColors::violetBackground(), QColor(), platform::pxRadius(12), 0});
    auto *layout = new QVBoxLayout(square);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(settingsIconLabel(u"payments"_s, kPointsAccent, 22, square), 0, Qt::AlignCenter);
    return square;
}

} // namespace

RewardPointsSettingsPage::RewardPointsSettingsPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new RewardPointsSettingsController(this))
{
    setObjectName(u"rewardPointsSettingsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The load starts with the page, so build() must cope with having no value yet.
    platform::detach(_controller, _controller->load());
}

RewardPointsSettingsPage::~RewardPointsSettingsPage() = default;

void RewardPointsSettingsPage::build(QWidget *content)
{
    RewardPointsSettingsController &c = *_controller;
    PageFrame::Options options;
    //: A title of the reward points settings page.
    options.title = tr("تخصيص النقاط");
    options.background = kBackground;
    options.barBackground = kBackground;
    const bool loading = c.loading.get();
    const std::optional<QString> &error = c.error.get();
    // The spinner and the error are centred in a plain column; only the form scrolls.
    // frame.scroll() and frame.body() are therefore used only after both early returns below.
    options.scrolls = !loading && !error;
    options.margins = QMargins(platform::px(16), platform::px(16), platform::px(16), platform::px(24));
    options.spacing = platform::px(14);
    const PageFrame frame(content, options);
    QVBoxLayout *column = frame.column();
    // Tested before the error, so the spinner shows while a load runs even if an earlier message
    // is still set.
    if (loading) {
        column->addStretch(1);
        column->addWidget(AttendanceSettingsWidgets::spinner(36, content), 0, Qt::AlignCenter);
        column->addStretch(1);
        return;
    }
    if (error) {
        column->addWidget(_errorState(*error, content), 1);
        return;
    }
    // Asked once per build and used for the lock banner, the read-only field and the save bar, so
    // the three agree.
    const bool canEdit = RewardPointsSettingsController::canEdit();
    frame.scroll()->setObjectName(u"rewardPointsScroll"_s);
    QWidget *body = frame.body();
    body->setObjectName(u"rewardPointsBody"_s);
    column->addWidget(_heroCard(body));
    // The banner states the rule amount = points × price: at a price of 1000, a reward of 5 points
    // comes to 5000 dinars.
    auto *info = new CorvantileInfoBanner(
        tr("حدد قيمة النقطة بالدينار. عند منح مكافأة بالنقاط يُحسب المبلغ تلقائياً (النقاط × سعر النقطة)."),
        u"lightbulb"_s, CorvantileInfoBannerVariant::points, body);
    info->setObjectName(u"pointsInfoBanner"_s);
    column->addWidget(info);
    if (!canEdit) {
        auto *lock = new CorvantileInfoBanner(
            tr("تعديل سعر النقطة متاح لمدير المؤسسة فقط."), u"lock"_s, CorvantileInfoBannerVariant::warning, body);
        lock->setObjectName(u"lockBanner"_s);
        column->addWidget(lock);
    }
    AuthInputField::Options field;
    field.readOnly = !canEdit;
    // In Qt this is a hint to the input method about which keys to offer; it does not by itself
    // reject other characters.
    field.keyboardType = Qt::ImhFormattedNumbersOnly;
    field.prefix = settingsIconLabel(u"sync"_s, kPointsAccent, 20, body);
    //: A text of the reward points settings page.
    const QString example = tr("مثال: 1000");
    // The field gets the observable itself, not a copy of its text, which is what lets the hero
    // card follow the typing.
    auto *input = new AuthInputField(c.valueText, example, field, body);
    input->lineEdit()->setObjectName(u"rewardPointValueField"_s);
    column->addWidget(new CorvantileFormSectionCard(input, tr("سعر النقطة (د.ع)"), example, iconSquare(body), body));
    column->addStretch(1);
    if (canEdit)
        frame.footer()->addWidget(_saveBar(content));
}

QWidget *RewardPointsSettingsPage::_heroCard(QWidget *parent) const
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"rewardHeroCard"_s);
    // Asks Qt to draw the style sheet's background on this bare QWidget.
    card->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name, so it does not cascade to the labels and the box
    // inside; renaming the card means changing the selector too. The first arg() fills %1 with the
    // radius, the second fills %2 and %3 with the two ends of the gradient.
    card->setStyleSheet(u"#rewardHeroCard { border-radius: %1px; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                        "stop:0 %2, stop:1 %3); }"_s.arg(platform::pxRadius(20))
                            .arg(AppColors::violet().name(), AppColors::purple().name()));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(platform::px(18), platform::px(18), platform::px(18), platform::px(18));
    column->setSpacing(platform::px(6));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(platform::px(10));
    titleRow->addWidget(settingsIconLabel(u"star"_s, Qt::white, 28, card));
    //: A title of the reward points settings page.
    const QString title = tr("تخصيص النقاط");
    titleRow->addWidget(label(title, 22, QFont::ExtraBold, Qt::white, card), 1);
    column->addLayout(titleRow);
    column->addWidget(label(title, 14, QFont::Medium, QColor(255, 255, 255, 210), card));

    auto *exampleBox = new QWidget(card);
    exampleBox->setObjectName(u"rewardExampleBox"_s);
    QColor veil = AppColors::surface();
    // 40 of 255 is about 16% opacity, so the gradient still shows through the box.
    veil.setAlpha(40);
    kit::paintCard(exampleBox, {veil, QColor(), platform::pxRadius(12), 0});
    auto *exampleRow = new QHBoxLayout(exampleBox);
    exampleRow->setContentsMargins(platform::px(12), platform::px(8), platform::px(12), platform::px(8));
    exampleRow->addWidget(settingsIconLabel(u"star"_s, Qt::white, 18, exampleBox));
    // Starts empty; follow() below sets the words and, because the face depends on them, the font
    // as well.
    QLabel *line = label({}, 15, QFont::Bold, Qt::white, exampleBox);
    line->setObjectName(u"rewardExampleLine"_s);
    exampleRow->addWidget(line, 1);
    column->addWidget(exampleBox);

    // Follows the typing without rebuilding the page, so the field keeps its focus. The line is Arabic in both
    // languages and keeps the Arabic face.
    const RewardPointsSettingsController *controller = _controller;
    // Without an example the whole box is hidden, not just its text, so no empty strip is left on
    // the card.
    const auto follow = [controller, exampleBox, line] {
        const std::optional<QString> example = controller->exampleLine();
        exampleBox->setVisible(example.has_value());
        line->setText(example.value_or(QString()));
        line->setFont(appFontFor(line->text(), QLocale(QLocale::Arabic), platform::pxFont(15), QFont::Bold));
    };
    // The signal reports only later changes, so this first run fills the line from the value
    // already there.
    follow();
    // The line is the connection's context: when the card is deleted the connection goes with it,
    // and follow() never runs on dead widgets.
    connect(&_controller->valueText, &platform::ObservableBase::changed, line, follow);
    return card;
}

// build() gives this widget all the free height, and the stretches at its top and bottom centre
// the icon, message and button in it.
QWidget *RewardPointsSettingsPage::_errorState(const QString &message, QWidget *parent)
{
    auto *state = new QWidget(parent);
    state->setObjectName(u"rewardErrorState"_s);
    auto *column = new QVBoxLayout(state);
    column->setContentsMargins(platform::px(24), 0, platform::px(24), 0);
    column->setSpacing(platform::px(12));
    column->addStretch(1);
    column->addWidget(settingsIconLabel(u"cloud_off"_s, AppColors::mutedText(), 48, state), 0, Qt::AlignHCenter);
    QLabel *text = label(message, 15, QFont::DemiBold, AppColors::secondaryText(), state);
    text->setObjectName(u"errorText"_s);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    //: A button of the reward points settings page.
    QPushButton *retry = AttendanceSettingsWidgets::busyButton(u"retryButton"_s, tr("إعادة المحاولة"), false, state);
    // The same call the constructor makes, so a failed first load can be repeated without leaving
    // the page.
    connect(retry, &QPushButton::clicked, this, [this] { platform::detach(_controller, _controller->load()); });
    column->addWidget(retry, 0, Qt::AlignCenter);
    column->addStretch(1);
    return state;
}

// The busy look is fixed from `saving` when the bar is built; the bar has no connection of its own
// that would update it later.
QWidget *RewardPointsSettingsPage::_saveBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"rewardSaveBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *row = new QVBoxLayout(bar);
    row->setContentsMargins(platform::px(16), platform::px(12), platform::px(16), platform::px(16));
    //: The button of the reward points settings page that saves them.
    QPushButton *save
        = AttendanceSettingsWidgets::busyButton(u"saveButton"_s, tr("حفظ الإعدادات"), _controller->saving.get(), bar);
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(_controller, _controller->save()); });
    row->addWidget(save);
    return bar;
}

} // namespace corvantile

#include "moc_reward_points_settings_page.cpp"
