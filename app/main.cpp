#include "main.h"

#include <QMainWindow>
#include <QWidget>

namespace corvantile {

void startApp(QMainWindow &window)
{
    window.setWindowTitle(QStringLiteral("كورفانتيل — المؤسسة"));
    window.setLayoutDirection(Qt::RightToLeft);
    auto *root = new QWidget(&window);
    root->setObjectName(QStringLiteral("rootView"));
    root->setLayoutDirection(Qt::RightToLeft);
    window.setCentralWidget(root);
    window.resize(1280, 720);
    window.show();
}

} // namespace corvantile
