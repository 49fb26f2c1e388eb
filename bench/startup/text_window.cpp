// The start-up benchmark's second yardstick: a bare Qt Widgets window, linked to Qt Widgets alone, that draws what
// the client's first frame draws of text: its three lines in the same bundled face, weights and pixel sizes.
#include "first_paint.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace {

QLabel *line(const QString &text, int pixelSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("cairo"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    startup::mark("main");
    startup::FirstPaintApplication application(argc, argv);
    startup::mark("application");
    for (const char *weight : {"400", "500", "700"})
        QFontDatabase::addApplicationFont(
            QStringLiteral(CORVANTILE_FONT_DIR "/Cairo-%1.ttf").arg(QLatin1String(weight)));
    QMainWindow window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto *content = new QWidget(&window);
    auto *column = new QVBoxLayout(content);
    column->addStretch(3);
    column->addWidget(line(QStringLiteral("إدارة، كفاءة، نجاح"), 20, QFont::Bold, content));
    column->addStretch(4);
    column->addWidget(line(QStringLiteral("انتظر من فضلك"), 14, QFont::Medium, content));
    column->addWidget(line(QStringLiteral("V 2.0.1"), 12, QFont::Normal, content));
    window.setCentralWidget(content);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
