#include "widget/page_kit.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace corvantile::kit {

namespace {

// Watches the form for an Enter that nothing in it took, and presses the button.
class EnterSubmits final : public QObject
{
public:
    EnterSubmits(QWidget *form, QAbstractButton *submit)
        : QObject(submit)
        , _submit(submit)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !_submit || !isEnter(*static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        const QWidget *focused = QApplication::focusWidget();
        if (qobject_cast<const QTextEdit *>(focused) || qobject_cast<const QPlainTextEdit *>(focused))
            return QObject::eventFilter(watched, event);
        if (_submit->isEnabled() && _submit->isVisible()) {
            _submit->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isEnter(const QKeyEvent &key)
    {
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    QPointer<QAbstractButton> _submit;
};

} // namespace

void submitOnEnter(QWidget *form, QAbstractButton *submit)
{
    if (form && submit)
        new EnterSubmits(form, submit);
}

void makePrimary(QPushButton *button, double designRadius)
{
    button->setProperty(kKindProperty, u"primary"_s);
    button->setProperty("cornerRadius", platform::pxRadius(designRadius));
    button->setFlat(false);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, AppColors::surface());
    button->setPalette(palette);
}

QPushButton *primaryButton(const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    makePrimary(button);
    button->setMinimumHeight(platform::pxHeight(48));
    button->setFont(appFontFor(label, platform::pxFont(15), QFont::ExtraBold));
    return button;
}

} // namespace corvantile::kit
