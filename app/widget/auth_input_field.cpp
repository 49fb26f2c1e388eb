#include "widget/auth_input_field.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/keyboard_focus.h"
#include "widget/number_field_validator.h"
#include "widget/page_kit.h"

#include "platform/view_environment.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// An affix takes at least the box's affix size; one made smaller (a fixed icon) grows to it with its picture centred,
// so the row lays it out at the size it is drawn.
void fitAffix(QWidget *affix, QSize size)
{
    const bool grows = affix->maximumWidth() < size.width() || affix->maximumHeight() < size.height();
    affix->setMinimumSize(size);
    affix->setMaximumSize(affix->maximumSize().expandedTo(size));
    if (auto *label = qobject_cast<QLabel *>(affix); label && grows)
        label->setAlignment(Qt::AlignCenter);
}

} // namespace

AuthInputField::AuthInputField(
    platform::Observable<QString> &value, const QString &hint, Options options, QWidget *parent)
    : QWidget(parent)
    , _value(&value)
    , _onTap(std::move(options.onTap))
{
    const platform::DesignScale &scale = platform::ViewEnvironment::instance().scale();
    _textPixelSize = qMax(1, qRound(scale.sp(15)));
    _hintPixelSize = qMax(1, qRound(scale.sp(14)));
    setObjectName(u"authInputField"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this,
        options.bare ? kit::CardLook {QColor(Qt::transparent), {}, 0, 0}
                     : kit::CardLook {AppColors::surface(), fieldBorder(), qRound(scale.r(14)), 1});
    // The keyboard's focus mark rings the box, not the bare line inside it.
    setProperty(KeyboardFocus::kFocusBoxProperty, true);
    setProperty(kit::kCornerRadiusProperty, qRound(scale.r(14)));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.04)));
    shadow->setOffset(0, 3);
    shadow->setBlurRadius(10);
    setGraphicsEffect(shadow);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    const QSize affix(qRound(scale.w(48)), qRound(scale.h(48)));
    if (options.prefix) {
        fitAffix(options.prefix, affix);
        row->addWidget(options.prefix);
    }

    _edit = new QLineEdit(this);
    _edit->setObjectName(u"authInputEdit"_s);
    // Colours go through the palette, so the hint keeps its own.
    kit::makeField(_edit, {});
    _edit->setLayoutDirection(Qt::RightToLeft);
    _edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    _edit->setPlaceholderText(hint);
    const int padX = qRound(scale.w(16));
    const int padY = qRound(scale.h(16));
    _edit->setTextMargins(options.prefix ? 0 : padX, padY, options.suffix ? 0 : padX, padY);
    QPalette palette = _edit->palette();
    palette.setColor(QPalette::Text, AppColors::titleText());
    palette.setColor(QPalette::PlaceholderText, hintGrey());
    _edit->setPalette(palette);
    if (options.obscure)
        _edit->setEchoMode(QLineEdit::Password);
    _edit->setReadOnly(options.readOnly);
    _edit->setInputMethodHints(options.keyboardType);
    if (options.maxLength > 0)
        _edit->setMaxLength(options.maxLength);
    if (!options.validator && options.keyboardType & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly)) {
        const bool digitsOnly = options.keyboardType & Qt::ImhDigitsOnly;
        options.validator = new NumberFieldValidator(digitsOnly ? u"[0-9]"_s : u"[0-9.,]"_s,
            options.groupsThousands ? NumberFieldValidator::Grouping::thousands : NumberFieldValidator::Grouping::none);
    } else if (!options.validator && options.keyboardType & Qt::ImhDialableCharactersOnly) {
        // A phone number keeps every character it is typed with; only its digits are read.
        options.validator = new NumberFieldValidator(u"."_s);
    }
    if (options.validator) {
        options.validator->setParent(_edit);
        _edit->setValidator(options.validator);
    }
    _edit->installEventFilter(this);
    row->addWidget(_edit, 1);

    if (options.suffix) {
        fitAffix(options.suffix, affix);
        row->addWidget(options.suffix);
    }
    // Tab in reading order, whichever was made first.
    if (options.prefix && options.prefix->focusPolicy() & Qt::TabFocus)
        QWidget::setTabOrder(options.prefix, _edit);
    if (options.suffix && options.suffix->focusPolicy() & Qt::TabFocus)
        QWidget::setTabOrder(_edit, options.suffix);

    _showValue();
    connect(_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (_value)
            _value->set(text);
    });
    connect(_edit, &QLineEdit::textChanged, this, &AuthInputField::_applyFontSize);
    connect(&value, &platform::ObservableBase::changed, this, &AuthInputField::_showValue);
}

int AuthInputField::wholeHintWidth() const
{
    // Beside the line: the border and the affixes; inside it: its text margins and the two pixels that QLineEdit
    // keeps clear at each side.
    const int beside = layout()->sizeHint().width() - _edit->sizeHint().width();
    const QMargins margins = _edit->textMargins();
    const QString &hint = _edit->placeholderText();
    const double advance = QFontMetricsF(appFontFor(hint, _hintPixelSize)).horizontalAdvance(hint);
    return beside + margins.left() + margins.right() + 2 * 2 + qCeil(advance) + 1;
}

void AuthInputField::_showValue()
{
    if (!_value)
        return;
    const QString &text = _value->peek();
    if (_edit->text() != text)
        _edit->setText(text);
    _applyFontSize();
}

void AuthInputField::_applyFontSize()
{
    const bool empty = _edit->text().isEmpty();
    _edit->setFont(
        appFontFor(empty ? _edit->placeholderText() : _edit->text(), empty ? _hintPixelSize : _textPixelSize));
}

bool AuthInputField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _edit && event->type() == QEvent::MouseButtonRelease && _onTap)
        _onTap();
    // A read-only field that opens a picker opens it from the keyboard too.
    if (watched == _edit && event->type() == QEvent::KeyPress && _onTap && _edit->isReadOnly()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            _onTap();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvantile

#include "moc_auth_input_field.cpp"
