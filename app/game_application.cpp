// The game's application object.
#include "app/game_application.h"

#include "state/fault_handler.h"

namespace kontio {

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Fault& fault) {
        if (!game_) throw;
        handleFault(*game_, fault);
        return true;
    }
}

}  // namespace kontio
