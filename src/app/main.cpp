#include "app/app.h"
#include "window/window1.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    // The settings must be read before the window opens: its open handler
    // places it from them.
    app.Event_Open();
    Window1 window;
    window.show();
    return app.exec();
}
