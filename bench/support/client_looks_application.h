#pragma once

#include <QApplication>

namespace bench {

// The application of a benchmark that builds the client's widgets: offscreen unless a display is there, with the
// client's fonts loaded and its locale controller registered, as the client has them before its first page.
class ClientLooksApplication final : public QApplication
{
public:
    ClientLooksApplication(int &argc, char **argv);
    // Ends the registered controllers while the application still exists.
    ~ClientLooksApplication() override;
    Q_DISABLE_COPY_MOVE(ClientLooksApplication)
};

// Loads the client's fonts and registers its locale controller, for an application of another class.
void useClientLooks();

// Chooses the offscreen platform when no display is set; returns argc so a constructor can call it first.
int &offscreenUnlessDisplayed(int &argc);

} // namespace bench
