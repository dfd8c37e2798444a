// The game's application object.
#include "app/game_application.h"

#include <new>

#include "state/fault_handler.h"
#include "ui/accessibility.h"

namespace kontio {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Screen readers hear the game's windows, pictures and gauges for what they are.
    ui::installAccessibility();
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Fault& fault) {
        if (!game_) throw;
        handleFault(*game_, fault);
        return true;
    } catch (const std::bad_alloc&) {
        // Whatever the handler had not done stays undone; the game goes on.
        if (game_) game_->host.message(kOutOfMemoryMessage);
        return true;
    } catch (const std::exception& e) {
        if (game_) game_->host.message(unexpectedFailureMessage(e.what()));
        return true;
    }
}

}  // namespace kontio
