#include "platform/snackbar_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

const QColor kDefaultBackground(30, 41, 59);

QString cssColor(const QColor &color)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// A translucent colour as it looks laid over the surface: the card hides what lies under it (a bar's title, a bell).
QColor opaqueOver(const QColor &colour, const QColor &surface)
{
    if (colour.alpha() == 255)
        return colour;
    const double alpha = colour.alphaF();
    const auto mix = [alpha](double over, double under) { return over * alpha + under * (1 - alpha); };
    return QColor::fromRgbF(float(mix(colour.redF(), surface.redF())), float(mix(colour.greenF(), surface.greenF())),
        float(mix(colour.blueF(), surface.blueF())));
}

} // namespace

SnackbarWidget::SnackbarWidget(QWidget *parent)
    : QFrame(parent)
    , _title(new QLabel(this))
    , _message(new QLabel(this))
    , _action(new QPushButton(this))
{
    setObjectName(u"snackbar"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    _applyColors(kDefaultBackground, Qt::white);
    _title->setObjectName(u"snackbarTitle"_s);
    _message->setObjectName(u"snackbarMessage"_s);
    for (QLabel *label : {_title, _message}) {
        label->setWordWrap(true);
        // Absolute: a plain label swaps right and left for a text that reads right to left.
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    }
    _action->setObjectName(u"snackbarAction"_s);
    _action->setFlat(true);
    _action->setCursor(Qt::PointingHandCursor);
    _action->hide();
    connect(_action, &QPushButton::clicked, this, [this] {
        if (const std::function<void()> run = _onAction)
            run();
        Q_EMIT actionPressed();
    });
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    texts->addWidget(_title);
    texts->addWidget(_message);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(texts, 1);
    layout->addWidget(_action, 0, Qt::AlignVCenter);
    hide();
}

SnackbarWidget::~SnackbarWidget() = default;

void SnackbarWidget::showSnackbar(const Snackbar &snackbar)
{
    _title->setText(snackbar.title);
    _title->setVisible(!snackbar.title.trimmed().isEmpty());
    _message->setText(snackbar.message);
    _onAction = snackbar.action ? snackbar.action->onPressed : std::function<void()>();
    _action->setText(snackbar.action ? snackbar.action->label : QString());
    _action->setVisible(snackbar.action.has_value());
    _applyColors(opaqueOver(snackbar.background.value_or(kDefaultBackground), palette().color(QPalette::Window)),
        snackbar.textColor.value_or(QColor(Qt::white)));
    _margin = snackbar.margin;
    _position = snackbar.position;
    _followFont();
}

void SnackbarWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        _followFont();
}

// The texts take the card's own face as it is now (the interface language's), the title in bold: a label polished
// by the card's style sheet keeps the face it had then, and a face that cannot draw the language's letters draws
// them in another whose lines are taller than the label was measured for.
void SnackbarWidget::_followFont()
{
    _message->setFont(font());
    QFont bold = font();
    bold.setBold(true);
    _title->setFont(bold);
}

void SnackbarWidget::_applyColors(const QColor &background, const QColor &text)
{
    if (background == _background && text == _text)
        return;
    _background = background;
    _text = text;
    setStyleSheet(u"#snackbar { background: %1; border-radius: 12px; }"
                  u"#snackbar QLabel { color: %2; background: transparent; }"
                  u"#snackbarAction { color: %2; background: transparent; border: none; font-weight: bold; }"_s.arg(
                      cssColor(background), cssColor(text)));
}

} // namespace platform

#include "moc_snackbar_widget.cpp"
