#include "Program.h"

#include "Main.h"

namespace vocarium {

Program::Program() {
    nameApplication();
    window = Main(state, {boxes, random, pacing, dialogs});
    boxes.setParent(window.get());
    dialogs.setParent(window.get());
}

} // namespace vocarium
